#include "core/text/counts.h"

namespace orvanel {

std::string agreeing(std::int64_t count, std::string_view singular, std::string_view plural) {
    if (count >= -1 && count <= 1) return std::string(singular);
    return plural.empty() ? std::string(singular) + 's' : std::string(plural);
}

std::string counted(std::int64_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + ' ' + agreeing(count, singular, plural);
}

}  // namespace orvanel
