// The French wording of a Latin analysis line: "x N 1 1 NOM S F" becomes
// "x Nom nominatif féminin singulier". An ordered chain of literal replacements over the whole
// line (no cutting into fields), then the blanks at both ends removed.
#pragma once

#include <string>

namespace orvanel {

// `fctAnalyseMorphoLatin`: the line replaced by its wording. Codes it does not know stay in
// English; X, TACKON and PACK are worded "(?)".
void fctAnalyseMorphoLatin(std::string& line);
std::string latinAnalysisWording(std::string_view line);

}  // namespace orvanel
