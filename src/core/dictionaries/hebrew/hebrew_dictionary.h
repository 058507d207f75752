// The searches of the Hebrew dictionary window: a Hebrew word (OLB code) gives its Strong
// number, short definition and NEG occurrences; a French word gives the Strong numbers whose
// short definition holds it, each with its Hebrew head word. Results are values; the window
// shows them and writes the working files.
#pragma once

#include "core/text/datafolder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kOlbText = "\\modules\\bhs\\olb.txt";
inline constexpr std::string_view kHebrewDictionaryStartPage = "\\lex\\dicoheb.htm";
inline constexpr std::string_view kHebrewLexiconFile = "\\lex\\lexiqueheb.dic";

// The search box's text trimmed and cut before its first "-".
std::string hebrewDictionarySearchWord(std::string_view boxText);

struct HebrewSearchResult {
    std::string number;                   // without leading zeros; empty: word not found
    std::string definition;               // short definition or "pas de définition disponible"
    std::vector<std::string> references;  // occurrence references, NEG order, one a verse
    std::int64_t occurrences = 0;         // the word's tags in those verses
    std::string message;                  // a data file that cannot be read: its French message
};

// The Strong number of a Hebrew word in a tagged OLB verse line: the tag just before the word
// standing whole; "" when the line holds no such word.
std::string olbTagOfWord(std::string_view olbLine, std::string_view word);

// `fctHebreuFrancaisStrong`.
HebrewSearchResult fctHebreuFrancaisStrong(const DataFolder& data, std::string_view word);

// The page of a Hebrew search: "<strong>" then the definition (escaped), each "," opening a
// new item; the box texts "p" and "s" show the section notes instead.
std::string hebrewSearchPage(std::string_view boxText, std::string_view definition);

struct FrenchChoice {
    std::string number;    // Strong number
    std::string headWord;  // Hebrew head word, or the number when the entry list lacks it
};
struct FrenchSearchResult {
    std::vector<FrenchChoice> choices;
    std::string page;     // "<strong>N</strong> choix possibles."
    std::string message;  // the definition file cannot be read
};

// `fctFrancaisHebreuStrong`.
FrenchSearchResult fctFrancaisHebreuStrong(const DataFolder& data, std::string_view word);

// The choice click: definition page and occurrences of a chosen number.
struct ChoiceResult {
    std::string definition;
    std::string page;
    std::vector<std::string> references;
    std::int64_t occurrences = 0;
};
ChoiceResult hebrewChoice(const DataFolder& data, std::string_view number);

// The user's Hebrew lexicon.
struct HebrewLexiconEntry {
    std::string hebrew, pronunciation, french, notes;
};
// One record line: "word1/pron2/french3/notes" in double quotes, CR LF. A double quote in a
// field becomes "'", a line break one blank; commas of the French and the notes become "~".
std::string hebrewLexiconRecord(const HebrewLexiconEntry& entry);

struct AppendResult {
    bool ok = false;
    std::string message;  // French message when not ok
};
// Appends one record to the user's \lex\lexiqueheb.dic, all or nothing.
AppendResult appendHebrewLexiconRecord(const DataFolder& data, const HebrewLexiconEntry& entry);

// `Command1_Click`: the word reversed; a leading m, p, u, k, n takes its final form.
std::string reverseHebrewWord(std::string_view word);

}  // namespace orvanel
