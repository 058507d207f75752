// The grammar help's keyword extraction: an analysis text (the French description of a word's
// form, as the word-analysis windows write it) becomes the grammatical keywords that the
// grammar keyword tables are asked about.
#pragma once

#include "core/text/chain.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The cleaning of an analysis, in order: every blank becomes a line break, person digits and
// the letters "personne", "ème", "ère" go, brackets go (the code letters become one-letter
// words), then the abbreviations are written out. Writing out comes last, so "pers." yields
// the keyword "personne" while a written-out "personne" is removed.
std::span<const ChainStep> analysisCleaning();

std::string cleanedAnalysis(std::string_view analysis);

// The fields of a text, in order: fields end at a comma or a line break (CR, LF or both);
// leading blanks of a field are skipped; a field that opens with a double quote runs to the
// closing quote (commas and line breaks included) and is taken without its quotes, anything
// after the closing quote up to the next separator being dropped. Empty fields are kept.
std::vector<std::string> analysisFields(std::string_view text);

struct GrammarKeywords {
    std::vector<std::string> keywords;  // in the order of the text, duplicates kept
    std::optional<std::size_t> selected;  // the keyword looked up at once; none: nothing is
};

// The keywords of an analysis. Exact mode: the whole text is the only keyword, and nothing is
// selected until the user picks it. Otherwise the cleaned text's fields longer than one
// character; the second is selected when there are several (the first is as a rule the part of
// speech), the only one when there is one.
GrammarKeywords extractKeywords(std::string_view analysis, bool exact);
// The same on UTF-8 text, as typed in any script: the keywords come back in UTF-8, and a field's
// length counts characters.
GrammarKeywords extractKeywordsUtf8(std::string_view analysis, bool exact);

}  // namespace orvanel
