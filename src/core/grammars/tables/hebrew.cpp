// Placeholder answers until the tables are entered.
#include "core/grammars/tables/hebrew.h"

namespace orvanel {

std::string fctGrammaireJouon(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireGuide(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireDriver(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireGesenius(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireCellerier(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireAuvray(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireWaltke(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireWeingreen(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireIngelaere(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireScott(std::string_view /*keyword*/) { return {}; }
std::optional<std::string> fctJouonVersets(std::string_view /*text*/) { return {}; }
std::optional<std::string> fctAbelVersets(std::string_view /*text*/) { return {}; }

}  // namespace orvanel
