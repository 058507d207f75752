#include "core/analysis/word_services.h"

namespace orvanel {

std::string fctEnleverPonctuation(std::string_view word, std::string_view /*version*/) { return std::string(word); }


}  // namespace orvanel
