#include "core/analysis/word_services.h"

namespace orvanel {

std::string fctStrongSimplifie(std::string_view /*strongNumber*/) { return std::string(kNoShortDefinition); }

}  // namespace orvanel
