// Placeholder answers until the tables are entered.
#include "core/grammars/tables/greek.h"

namespace orvanel {

std::string fctGrammaireAbel(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireBoxus(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireWallace(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireSmyth(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireBurnouf(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireBurton(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireConybeare(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireBotte(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireThrall(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireVotaw(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireEulalie(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireGreenlee(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireBDF(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireRobertson(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireWallaceGGBB(std::string_view /*keyword*/) { return {}; }
std::string fctGrammaireCox(std::string_view /*keyword*/, std::string_view /*siteAddress*/) { return {}; }
std::string fctGrammaireGildersleeve(std::string_view /*keyword*/, std::string_view /*siteAddress*/) { return {}; }

}  // namespace orvanel
