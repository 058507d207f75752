// The double-click on a word of a plain-text chapter window: the tool chosen by the main
// window's version, the verse number of the clicked line, the look-up keys of a Greek word,
// its Strong number in the W/H word list and the verse of a BHS word.
#pragma once

#include "core/text/datafolder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kBhsChapterLinesFile = "\\tools\\bhstxt.txt";

enum class PlainTextTool {
    None,
    GreekAnalysis,      // "NA27*": the analysis window on the clicked verse
    MainDictionary,     // "TM*": the main window's dictionary box, Hebrew
    HebrewDictionary,   // "SG", "DLZ": the Hebrew dictionary window
    WtmMorphology,      // "BHS*": the Westminster morphology window on the clicked verse
};
PlainTextTool plainTextToolFor(std::string_view version);

// The verse number of the line holding a position of the text: the line's text from its
// start up to the first blank, line breaks removed.
std::string verseNumberOfLine(std::string_view text, std::size_t position);

// The Greek word's two keys: without accents and signs, trimmed, "j" as "v", "q" as "y",
// lower-cased; the second with "y" as "q".
struct WordKeys {
    std::string first;
    std::string second;
};
WordKeys wordLookUpKeys(std::string_view word);

// The Strong number of the first line of \tools\corrwh.txt that begins with either key (the
// line lower-cased and trimmed, a leading "[" and every "]" dropped): the text after the key
// and its blanks up to a blank or "{", cut to 4 characters; empty when the line has no "{".
// nullopt when no line matches, the list is missing or the key is empty.
std::optional<std::string> strongNumberFromWhList(const DataFolder& data, const WordKeys& keys);

// The verse of the first line of \tools\bhstxt.txt holding the word (exact): the text before
// the line's first blank, trimmed. nullopt when no line holds it, the file is missing or the
// word is empty.
std::optional<std::string> bhsVerseOfWord(const DataFolder& data, std::string_view word);

}  // namespace orvanel
