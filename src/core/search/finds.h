// The main window's finds: every verse of a text whose verse text holds the search-box word,
// letter case ignored, as a compact reference list with the verse and occurrence counts; and
// the two pages of the headed TMN text.
#pragma once

#include "core/shell/result_list.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel::search {

inline constexpr std::string_view kJosephusText = "\\modules\\JOS\\jos.txt";
inline constexpr std::string_view kSeptuagintPlainText = "\\modules\\LXX\\lxxt.txt";
inline constexpr std::string_view kTmnText = "\\modules\\TMN\\TMN.txt";

// Each counts every occurrence of the word in a hit verse, letter case ignored.
FindResult fctFindLSG(const DataFolder& data, std::string_view word);
// The Greek New Testament, or the works of Josephus; lines and the word stripped of accents,
// breathings and punctuation, the word also of its SPIonic marks.
FindResult fctFindNA27(const DataFolder& data, std::string_view word, bool josephus = false);
// The Masoretic text, compared as stored; a word typed without points by the verses' letters,
// sin and shin as one letter.
FindResult fctFindTM(const DataFolder& data, std::string_view word);
// The Septuagint's plain text; lines and the word stripped as for the New Testament.
FindResult fctFindLXX(const DataFolder& data, std::string_view word);

// A TMN page and its counts.
struct TmnPage {
    std::string html;
    int verses = 0;
    int occurrences = 0;
    std::string message;  // why the text cannot be read; empty otherwise (a missing text finds nothing)
};
// Every verse holding the word, with its text (the word in red). `shownWord`, when given, is
// the word as the user typed it (UTF-8), shown in the heading in its place.
TmnPage fctFindTMN(const DataFolder& data, std::string_view word, std::string_view shownWord = {});
// The counts and a compact reference list; `shownWord` as for fctFindTMN.
TmnPage fctFindTMNT(const DataFolder& data, std::string_view word, std::string_view shownWord = {});

}  // namespace orvanel::search
