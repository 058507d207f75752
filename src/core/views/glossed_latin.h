// The Latin glossed verse: each word of a Vulgate verse a link whose title tooltip gives its
// analyses worded in French and the French meaning of its dictionary form, from \lex\LVD.raw.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::size_t kLatinMeaningCut = 150;

// `fctMorphoLat`: the analysis of one form, looked up as written ("*" + the form, capitals and
// punctuation included): each analysis line worded in French, one a line, then the first 150
// characters of the meaning of the first dictionary line (which ends the reading). Empty when
// the form has no entry.
std::string fctMorphoLat(const DataFolder& data, std::string_view word);

struct LatinGlossLinks {
    std::string links;  // one link per word, nothing between them
    std::vector<std::string> messages;
};
// The words of a verse text: split at every blank and line break (two blanks give an empty
// word); an empty text has none.
std::vector<std::string_view> vulgateWords(std::string_view text);
// `fctLemmatiserVulgate`: the word links of a verse text; writes the words, one a line, to
// \tools\temp.txt.
LatinGlossLinks fctLemmatiserVulgate(const DataFolder& data, std::string_view text);

}  // namespace orvanel
