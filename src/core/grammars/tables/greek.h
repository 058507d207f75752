// The keyword tables of the Greek reference grammars. Each table takes a grammatical keyword
// (Windows-1252 bytes) and answers the page of its grammar's document as decimal text, or the
// empty text when the grammar does not treat the keyword.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

std::string fctGrammaireAbel(std::string_view keyword);
std::string fctGrammaireBoxus(std::string_view keyword);
std::string fctGrammaireWallace(std::string_view keyword);
std::string fctGrammaireSmyth(std::string_view keyword);
std::string fctGrammaireBurnouf(std::string_view keyword);
std::string fctGrammaireBurton(std::string_view keyword);
std::string fctGrammaireConybeare(std::string_view keyword);
std::string fctGrammaireBotte(std::string_view keyword);
std::string fctGrammaireThrall(std::string_view keyword);
std::string fctGrammaireVotaw(std::string_view keyword);
std::string fctGrammaireEulalie(std::string_view keyword);
std::string fctGrammaireGreenlee(std::string_view keyword);
std::string fctGrammaireBDF(std::string_view keyword);
std::string fctGrammaireRobertson(std::string_view keyword);
std::string fctGrammaireWallaceGGBB(std::string_view keyword);

// The two grammars read online answer a web address: the online library's site address
// (scheme and host, no trailing slash) followed by the table's path; "" when not treated.
std::string fctGrammaireCox(std::string_view keyword, std::string_view siteAddress);
std::string fctGrammaireGildersleeve(std::string_view keyword, std::string_view siteAddress);

}  // namespace orvanel
