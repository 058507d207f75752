// The Strong look-ups: the short definition of a number, its full entry (for the Strong result
// window), its Thayer entry, and the number of a word clicked in a Strong-tagged verse. Each
// returns what it found; the window and the working files are its caller's.
#pragma once

#include "core/dictionaries/strong/strong_keys.h"
#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kStrongScratchPage = "\\modules\\TC\\temp.htm";
inline constexpr std::string_view kStrongEntryTextFile = "\\tools\\temp2.txt";
inline constexpr std::string_view kNoStrongDefinition = "pas de d\xE9" "finition disponible";

// The lexicon a short definition is read in when the caller names none: the testament of the
// book, overridden by a filled Greek dictionary search box, then a filled Hebrew one, then a
// "!" in the main search box (each override replaces the choice so far).
StrongLexicon strongLexiconForSearchBoxes(std::string_view testament, std::string_view greekDictionaryBox,
                                          std::string_view hebrewDictionaryBox, std::string_view mainSearchBox);

struct StrongDefinition {
    std::string number;      // up to three leading "0" removed, as the caller's variable was left
    std::string definition;  // the definition, or "pas de définition disponible"
    std::string message;     // the file cannot be read: its French message; definition empty
};

// Short French definition of a number in the named lexicon: the line whose number field is the
// number (leading zeros ignored); the text after its first ";", trimmed, digits and ";"
// deleted, "'" made a blank. An empty number has no definition.
StrongDefinition fctStrongSimplifie(const DataFolder& data, std::string_view number, StrongLexicon lexicon);

// The full entry of a number, as the Strong result window shows it.
struct StrongEntry {
    StrongLexicon lexicon = StrongLexicon::Greek;
    bool found = false;         // the dictionary has a record for the number
    std::string key;            // the zero-padded key searched
    std::string number;         // without leading zeros: "Strong : " follows it in the window
    std::string word;           // the lexicon word (Greek: capitals, final "j"), or the key
    std::string wordCaption;    // the head word label (Greek lower-cased)
    std::string wordFont;       // "SPIonic", "Gideon-Medium", or empty: unchanged
    int wordFontSize = 0;       // 0: unchanged
    std::string windowFont;     // "Bwgrkn" / "Bwhebb"
    int windowFontSize = 0;
    std::string page;           // the scratch page (HTML, text escaped)
    std::string text;           // the plain entry text
    std::optional<std::string> caption;  // Hebrew: the grammar label of the reference line
    std::string message;        // the dictionary cannot be read: its French message
};

// The label "Strong : " and the number, as the result window shows it.
std::string strongNumberLabel(std::string_view number);

// Full entry in the named lexicon (`fctLireStrongFrN` for a Greek caller; Hebrew goes to
// `fctLireATFrN`). A number with leading zeros finds its record.
StrongEntry fctLireStrongFrN(const DataFolder& data, std::string_view number, StrongLexicon lexicon);
StrongEntry fctLireATFrN(const DataFolder& data, std::string_view number);

// Writes the entry's working files: the scratch page and \tools\temp2.txt (the entry text
// followed by a line break). False when a write failed.
bool writeStrongEntryFiles(const DataFolder& data, const StrongEntry& entry);

struct ThayerResult {
    std::string number;  // the number with every "0" written "O"
    std::string key;     // the O-padded key (empty for 5 characters or more, or none)
    std::string text;    // the entry from its key on, or empty
    std::string message; // the lexicon cannot be read: its French message
};
ThayerResult fctLireThayer(const DataFolder& data, std::string_view number);

// The number of a clicked word, found in the word list of the last displayed verse (the list
// the verse reader returned, not a file that entries overwrite).
struct ClickedStrong {
    std::string number;   // as the tag writes it (leading zeros kept); empty: none
    std::string message;  // "Mot inconnu", or empty
    StrongLexicon lexicon = StrongLexicon::Hebrew;  // where the look-up goes
};

// The Strong-tagged word list of the last displayed verse (what the verse reader wrote to
// \tools\temp2.txt), kept apart from that file, which the entry look-ups overwrite.
std::string& lastStrongWordList();

// "LSG & Strong": the word (last "," ":" "!" ";" "." cut once each in this order, a leading
// "-" cut) is matched as a whole word in the first line holding it; the number is the tag of
// that line. A number starting "0" is Hebrew; another is Greek in a New Testament book
// (`testament` "nt") and Hebrew otherwise. No line, no tag or a malformed one: "Mot inconnu".
ClickedStrong fctLireStrongLSG2(std::string_view wordList, std::string_view word, std::string_view testament);

// "BHS+": the first line holding the word as a whole word; the number is its leading tag.
// Always Hebrew; no line gives no number and no message; a malformed tag "Mot inconnu".
ClickedStrong fctStrongBHSPlus(std::string_view wordList, std::string_view word);

// "LSG & Strong", context menu: the number fctLireStrongLSG2 gives the word (a tag numbers
// every word of its line); empty when none (or malformed).
std::string fctLireStrongC(std::string_view wordList, std::string_view word);

}  // namespace orvanel
