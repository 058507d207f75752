// Conversions between the legacy text codes of the data files (Bwgrkn and SPIonic Greek,
// Bwhebb, WHM and OLB Hebrew) and the strippers that remove their accents, breathings,
// cantillation and punctuation before a comparison. Every conversion is an ordered chain
// of replacements kept as a table below; the order is part of the behaviour.
#pragma once

#include "core/text/chain.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// Bwgrkn Greek: deletes the accent, breathing and punctuation signs (and "v", "V", "<").
// Letter case, blanks, digits, ":", "(" and ")" stay.
std::string fctEnleveAccentsNA27(std::string_view text);

// Bwgrkn Greek to SPIonic Greek.
std::string fctBWtoSPIonic(std::string_view text);

// The chain tables, exposed so that callers and tests can see the order.
extern const std::span<const ChainStep> kChainEnleveAccentsNA27;
extern const std::span<const ChainStep> kChainBWtoSPIonic;

}  // namespace orvanel
