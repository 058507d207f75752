// Services of other areas that the word commands call, standing in here until their areas
// build them: each keeps the answer its callers can live with meanwhile.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// Punctuation and a leading elided article stripped from a word of the analysis window's
// version. Stands in unchanged: the word comes back as it was.
std::string fctEnleverPonctuation(std::string_view word, std::string_view version);

}  // namespace orvanel
