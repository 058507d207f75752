// What the user does with the results of the multi-criteria search: the verse of a clicked
// result line, the scratch list for the chart, and the text copied for an editor.
#pragma once

#include "core/search/dispatch.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel::search {

// The verse a result line names: its book key, the French book name (empty for a key the
// book-key table does not hold), the chapter and the verse.
struct ClickedVerse {
    std::string key;
    std::string book;
    std::string chapter;
    std::string verse;
};
ClickedVerse parseResultLine(std::string_view line);

// "la totalité de la Bible", "l'Ancien Testament uniquement", … for the copy's request line.
std::string rangePhrase(RangeOption range, std::string_view bookName);

// The copied text: the request line, the summary, an empty line, then the results as one
// paragraph with the book name before each run of one book. Lines end with CR LF.
std::string copiedText(std::string_view words, std::string_view rangePhrase, std::string_view summary,
                       std::span<const std::string> lines);

// The scratch list file \tools\temp.txt: the result lines, each ended by CR LF (one empty line
// when there is none).
std::string scratchList(std::span<const std::string> lines);

}  // namespace orvanel::search
