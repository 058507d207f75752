// The French text search of the multi-criteria search window: the request every search
// procedure receives, what it hands back, and the twelve procedures over
// \modules\lsg\lsgfr.txt (all words / one of the words / exact phrase, by range).
#pragma once

#include "core/search/result_lines.h"
#include "core/text/datafolder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::search {

inline constexpr std::string_view kFrenchText = "\\modules\\lsg\\lsgfr.txt";

// One search, as the window hands it to a procedure.
struct SearchRequest {
    std::int64_t wordCount = 0;          // words of the trimmed words text
    std::string words;                   // the words text, trimmed
    std::string excluded;                // verses holding it are left out; may be empty
    bool partial = false;                // words may match inside longer words ("vrai")
    std::string range;                   // "bible", "at", "nt", or the book key of a one-book search
    std::vector<std::string> wordList;   // the words, one an item, none empty
};

// What a procedure found.
struct SearchResults {
    ResultLines lines;                // result lines, in file order
    ResultLines labels;               // the verse label of each hit
    std::int64_t passages = 0;
    std::int64_t occurrences = 0;     // counted by the whole-Bible all-words search only
    std::string summary;
    std::string message;              // why the text could not be searched; empty otherwise
    std::string wordsBox;             // the words box afterwards; empty: left as it was
};

// The words of a words text: cut at blanks, empty words dropped.
std::vector<std::string> searchWords(std::string_view wordsText);

// A request from the window's boxes: the words text trimmed, its words and their count.
SearchRequest makeRequest(std::string_view wordsBox, std::string_view excluded, bool partial, std::string range);

// The first 55 characters of a verse line followed by "...".
std::string resultLine(std::string_view rawLine);
// The line up to the first blank after its first ":", trimmed ("Gen 1:1").
std::string verseLabel(std::string_view rawLine);
// A summary that begins with "1 mots," begins with "1 mot," instead.
std::string singularSummary(std::string summary);

// The word of a phrase (case-folded) that the phrase search looks for first in `text`, the rest
// compared around it: the rarest in a sample of the text, on a tie the longer, then the first.
std::string phraseAnchor(std::string_view phrase, std::string_view text);

// All the words, in any order (whole Bible, Old Testament, New Testament, one book).
SearchResults fctRechLSG1(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG2(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG3(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG4(const DataFolder& data, const SearchRequest& request);
// Any one of the words.
SearchResults fctRechLSG5(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG6(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG7(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG8(const DataFolder& data, const SearchRequest& request);
// The exact phrase.
SearchResults fctRechLSG9(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG10(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG11(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechLSG12(const DataFolder& data, const SearchRequest& request);

}  // namespace orvanel::search
