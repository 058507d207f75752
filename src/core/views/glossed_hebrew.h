// The glossed verse page of the Hebrew text: one hover box per word of the tagged Hebrew verse
// (WHM), with its lemma, its decoded WHM code and its short French gloss; the boxes run from
// the last word to the first, so that the page reads from right to left.
#pragma once

#include "core/text/datafolder.h"
#include "core/views/glossed.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kHebrewGlossedPage = "\\modules\\TC\\txt.htm";
inline constexpr GlossStyle kHebrewStyle{"top: 3em;", "background: #FFFFCE;"};

// One word as the Hebrew morphology window describes it.
struct HebrewGlossWord {
    std::string form;        // Bwhebb, before the "@" of the word file's line
    std::string lemma;       // lblMotOriginal
    std::string analysis;    // fctDecoderWHM of the code
    std::string definition;  // lblDefinitionFr
};

std::string hebrewHoverBox(const HebrewGlossWord& word);
// The style block, then the boxes from the last word to the first, each followed by a blank.
std::string hebrewGlossedPage(const std::vector<HebrewGlossWord>& words);

// `fctLemmatiserBHS`: the page of a verse of the tagged Hebrew text (French book name, chapter,
// verse; `whmKey` deciphers its lines), written to \modules\TC\txt.htm. A verse the text lacks
// gives the style block alone; a missing text still writes the page, and names the file.
GlossedPage fctLemmatiserBHS(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse, std::string_view whmKey);

}  // namespace orvanel
