// The analysis of one Greek form (Bwgrkn, no signs) from the parsed NA27 text
// \modules\NA27\na27p.txt: the item of the first verse that holds the form as a word gives its
// lemma and parsing code; the code is decoded into French and the lemma glossed.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kParsedNa27 = "\\modules\\NA27\\na27p.txt";

struct GreekFormAnalysis {
    bool found = false;
    std::string formShown;   // the form of the item found, with its signs ("lo,goj" for "logoj")
    std::string lemmaShown;  // the lemma with its signs, as the text writes it
    std::string lemma;       // the same without its signs
    std::string code;        // the Greek parsing code ("nnmsc")
    std::string analysis;    // French analysis of the code
    std::string gloss;       // short French gloss of the lemma ("Pas de définition disponible" when none)
    std::string message;     // a data file that cannot be read: its French message
};

// `fctAnalyseGrec`: the form, its signs left out or not, is compared case-sensitively with the
// forms of the items, both stripped of their signs; an item is found wherever it stands in its verse.
GreekFormAnalysis fctAnalyseGrec(const DataFolder& data, std::string_view form);

}  // namespace orvanel
