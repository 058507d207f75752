// Counts written out in French: the noun (and a following participle) agrees with the number,
// singular for 0 and 1, plural from 2 ("0 verset", "1 occurrence", "2 versets trouvés").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanel {

// The word for `count`: `singular` for 0 and 1, else `plural` (`singular` + "s" when empty).
std::string agreeing(std::int64_t count, std::string_view singular, std::string_view plural = {});
// "<count> <word>", the word agreeing: counted(1, "verset") is "1 verset".
std::string counted(std::int64_t count, std::string_view singular, std::string_view plural = {});

}  // namespace orvanel
