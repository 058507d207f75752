// The short Liddell–Scott–Jones lexicon \lex\lsjs.csv: one entry a line, the head word
// (SPIonic, with its signs), ";" and a short English gloss.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kShortLsj = "\\lex\\lsjs.csv";
inline constexpr std::string_view kNoLsjEntry = "Aucune entr\xE9" "e.";

struct LsjGloss {
    std::string lemma;    // the head word as the file writes it, or the lemma without its signs
    std::string gloss;    // the gloss without its ";", or "Aucune entrée."
    bool found = false;   // a line matched (even one with an empty gloss)
    std::string message;  // the file cannot be read: its French message
};

// `fctSearchLSJSimpl`: the lemma (Bwgrkn or SPIonic, signs allowed) loses its Bwgrkn signs; a
// line matches when, without ")" "(" "/" "\" "=" "|", its head word is the lemma. The last
// matching line wins.
LsjGloss fctSearchLSJSimpl(const DataFolder& data, std::string_view lemma);

}  // namespace orvanel
