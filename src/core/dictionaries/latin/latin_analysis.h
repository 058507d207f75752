// The French wording of a Latin analysis line: "x N 1 1 NOM S F" becomes
// "x Nom nominatif féminin singulier". An ordered chain of literal replacements over the whole
// line (no cutting into fields), then the blanks at both ends removed.
#pragma once

#include "core/text/chain.h"

#include <span>
#include <string>

namespace orvanel {

// The chain, in the order it runs (exposed for the tests of its order).
std::span<const ChainStep> latinAnalysisChain();

// `fctAnalyseMorphoLatin`: the line replaced by its wording. Codes it does not know stay in
// English; X, TACKON and PACK are worded "(?)".
void fctAnalyseMorphoLatin(std::string& line);
std::string latinAnalysisWording(std::string_view line);

}  // namespace orvanel
