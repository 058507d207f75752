// The word picked in a French text, made bare for a dictionary or concordance search.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// Punctuation removed and a leading elided article or pronoun ("l'", "d'", "s'", in both
// cases and with either apostrophe) dropped, unless the analysis window's version is one of
// the Greek and Hebrew texts, whose words come back unchanged.
std::string fctEnleverPonctuation(std::string_view word, std::string_view version);

}  // namespace orvanel
