// Strong-number tools of the Hebrew word windows: the LSG verses that carry a number, the number
// of a word of the tagged French text, the forms that bear a number in the tagged Hebrew text,
// the number of a Hebrew word found in its chapter, and the matching of a BHS word against the
// word lines of its verse. Results are values; nothing here writes a file.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kLsgStrongText = "\\modules\\LSG\\lsg.txt";

// ---- LSG verses of a Strong number ---------------------------------------------------------

// The verse label of a line of lsg.txt: up to the first blank after its first "-", trimmed,
// "-" turned into ":" ("Gen 1-1 text" -> "Gen 1:1").
std::string lsgVerseReference(std::string_view line);

struct LsgOccurrences {
    std::vector<std::string> references;  // one per verse holding the tag, file order
    std::string list;                     // the references joined by "," (no blank)
};
// The verses of lsg.txt holding "<" + number + ">" (the number as given, leading "0" included).
LsgOccurrences lsgStrongOccurrences(std::string_view lsgText, std::string_view number);
// The count caption of a search, naming the text counted: "N versets trouvés (LSG)".
std::string lsgOccurrenceCaption(std::size_t count);

// A listed verse label cut for the analysis window: French book name (empty for an unknown
// key), chapter, verse.
struct LsgVerse {
    std::string book;
    std::string chapter;
    std::string verse;
};
LsgVerse lsgHitVerse(std::string_view item);

// The Strong number of the entry window: the number box's text without "<" and ">".
std::string strongEntryNumber(std::string_view numberBox);
// The online lexicon page of a number: a five-character number loses its first character,
// then a leading "0"; the number is percent-encoded into the query.
std::string strongOnlineAddress(std::string_view site, std::string_view numberBox);

// ---- Number of a word of the tagged French text ---------------------------------------------

// The number after `word` in the word-tag list (one tagged piece a line, "words <N>"): a line
// matches when it holds the word, standing whole (at the line's start, after a blank or an
// elided article's apostrophe),
// followed by " <"; the number lies between the line's first "<" and first ">". The last
// matching line wins; empty when none matches.
std::string strongOfTaggedWord(std::string_view wordTagList, std::string_view word);

// ---- Forms of a Hebrew Strong number --------------------------------------------------------

// The form after the first "<" + number + ">" of each line of olb.txt holding it, file order:
// the rest of the line cut before its first "(" (else before its first "<"), trimmed, then
// cut before its first blank.
std::vector<std::string> olbFormsOfStrong(std::string_view olbText, std::string_view number);
// The distinct non-empty forms, sorted.
std::vector<std::string> distinctForms(std::vector<std::string> forms);
// An OLB form in the Bwhebb code of the Masoretic concordance (final letters and the letters
// the two codes write differently).
std::string olbFormToMasoretic(std::string_view form);
// The caption of the forms window: " N formes".
std::string formsCaption(std::size_t count);

// ---- Number of a Hebrew word in its chapter -------------------------------------------------

// The English name that heads a book's chapters in olb.txt; empty for a book outside the 39.
std::string_view olbEnglishBook(std::string_view frenchBook);

// The number of the word in the chapter: the tag before the first token of the chapter that
// equals the word (after ">" and a blank, followed by a blank or the line's end). The chapter
// runs from the line "English name" + " " + chapter up to the next chapter heading of any
// book or the end of the text. Empty when the chapter lacks the word.
std::string strongInChapter(std::string_view olbText, std::string_view englishBook, std::string_view chapter,
                            std::string_view word);

// The word as the Hebrew dictionary is asked for it: a first "m" becomes "M".
std::string dictionaryWord(std::string_view word);
// A dictionary answer (leading zeros dropped) as the tagged text writes a Hebrew number: "0"
// in front; empty stays empty.
std::string hebrewTagNumber(std::string_view answer);

// `fctMotHebreuStrong`: nullopt (number unchanged) for a book outside the 39 or an unreadable
// olb.txt; otherwise the number from the chapter, else from the Hebrew dictionary's search
// (Hebrew to French), in which case `word` becomes the word sent to the dictionary.
std::optional<std::string> fctMotHebreuStrong(const DataFolder& data, std::string_view frenchBook,
                                              std::string_view chapter, std::string& word);

// ---- BHS word analysis ----------------------------------------------------------------------

enum class BhsWordKind { Maqqef, Selah, Paragraph, LookUp };
struct BhsWord {
    BhsWordKind kind = BhsWordKind::LookUp;
    std::string word;        // the word without cantillation
    std::string analysis;    // fixed texts of Selah and the paragraph marks
    std::string definition;
};
// What a received word (Bwhebb, cantillation included) calls for.
BhsWord classifyBhsWord(std::string_view received);

// The non-empty parts of a maqqef-joined word, in stored order.
std::vector<std::string> maqqefParts(std::string_view joined);

struct BhsWordHit {
    int index = -1;    // the word's line among the non-empty lines of the verse
    std::string code;  // the text after the line's first "@"
};
// Finds a word (stripped, lower case) among the verse's word lines ("form@code", one a line):
// whole, then without one prefix letter, then by the candidates built after a second prefix
// letter is removed. nullopt when no pass matches.
std::optional<BhsWordHit> findBhsWord(std::string_view verseLines, std::string_view word);

}  // namespace orvanel
