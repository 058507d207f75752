#include "core/text/counts.h"

namespace orvanel {

std::string agreeing(std::int64_t count, std::string_view singular, std::string_view plural) {
    if (count >= -1 && count <= 1) return std::string(singular);
    return plural.empty() ? std::string(singular) + 's' : std::string(plural);
}

std::string counted(std::int64_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + ' ' + agreeing(count, singular, plural);
}

std::string_view countRuleNote(CountRule rule) {
    switch (rule) {
    case CountRule::WholeWord: break;
    case CountRule::WordStart: return " (d\xE9" "but de mot)";
    case CountRule::WordStartCase: return " (d\xE9" "but de mot, capitales confondues)";
    case CountRule::WordStartAccents: return " (d\xE9" "but de mot, accents confondus)";
    case CountRule::WordStartLetters: return " (d\xE9" "but de mot, consonnes seules)";
    case CountRule::Anywhere: return " (mot ou partie de mot)";
    case CountRule::AnywhereCase: return " (mot ou partie de mot, capitales confondues)";
    case CountRule::AnywhereAccents: return " (mot ou partie de mot, accents et capitales confondus)";
    case CountRule::AnywhereLetters: return " (mot ou partie de mot, consonnes seules)";
    case CountRule::WholeWordSaid: return " (mot entier)";
    }
    return {};
}

}  // namespace orvanel
