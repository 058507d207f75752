// The local reference documents of the analysis window: the abridged Bailly at the first page of
// a Greek letter, Wordsworth's commentary at the first page of a New Testament book, and the
// recorded Hebrew reading of a chapter.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// ---- Bailly -------------------------------------------------------------------------------
inline constexpr std::string_view kBaillyFile = "\\ref\\bailly\\Bailly.pdf";
inline constexpr std::string_view kBaillyCaption = "Anatole Bailly - Abr\xE9g\xE9 du Dictionnaire grec-fran\xE7" "ais [984p.]";

struct BaillyLetter {
    std::string_view letter;     // "alpha"…
    std::string_view operation;  // "mnuAlpha_Click"… of the analysis window
    char key;                    // the letter in the SPIonic code ("c" xi, "x" chi)
    int page;                    // first page of the letter's section
};

// The 24 letters in the order of the alphabet.
std::span<const BaillyLetter> baillyLetters();
// The row of a SPIonic key; nullptr for any other character.
const BaillyLetter* findBaillyLetter(char key);

// ---- Wordsworth ---------------------------------------------------------------------------
enum class WordsworthDocument { Gospels, Acts, GeneralEpistles, Pauline };

inline constexpr std::string_view kWordsworthTitle =
    "Chr. Wordsworth, The New Testament of Our Lord and Savior Jesus Christ in the Original Greek : Notes and "
    "Introduction";
inline constexpr std::string_view kWordsworthRefusal = "Ce livre n'est pas disponible.";

// The document's data path ("\ref\djvu\Wordsworth\…").
std::string_view wordsworthFile(WordsworthDocument document);
inline bool isDjvu(WordsworthDocument document) { return document != WordsworthDocument::Pauline; }

struct WordsworthBook {
    std::string_view book;  // French name, compared exactly
    WordsworthDocument document;
    int page;
};

// The 27 books: the 13 of the DjVu documents, then the 14 of the Pauline volume in its order.
std::span<const WordsworthBook> wordsworthBooks();
// The row of a French book name; nullptr for a name in no row.
const WordsworthBook* findWordsworthBook(std::string_view book);

// ---- Hebrew chapter audio -------------------------------------------------------------------
inline constexpr std::string_view kAudioHebrewFolder = "\\ref\\heb\\Audio\\";
inline constexpr std::string_view kAudioHebrewPlay = "Lire ce chapitre en h\xE9" "breu";
inline constexpr std::string_view kAudioHebrewStop = "Arr\xEAter la lecture";
inline constexpr std::string_view kAudioBookRefusal =
    "La lecture n'est disponible que pour les livres de la Bible h\xE9" "bra\xEF" "que.";
inline constexpr std::string_view kAudioChapterRefusal = "Le num\xE9ro du chapitre n'est pas valide.";

// The data path of a chapter's recording ("\ref\heb\Audio\01-Gen_01.mp3"), or the message
// that refuses it: the book must be one of the 39 of the Hebrew Bible and the chapter a number.
struct AudioChapter {
    std::string path;
    std::string message;  // empty when path holds the answer
};
AudioChapter fctAudioHebrew(std::string_view book, std::string_view chapter);

}  // namespace orvanel
