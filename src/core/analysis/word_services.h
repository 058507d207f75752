// Services of other areas that the word commands call, standing in here until their areas
// build them: each keeps the answer its callers can live with meanwhile.
#pragma once

#include "core/dictionaries/french/word_cleanup.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kNoShortDefinition = "pas de d\xE9" "finition disponible";

// The short French definition of a Strong number. Stands in with "pas de définition disponible".
std::string fctStrongSimplifie(std::string_view strongNumber);

}  // namespace orvanel
