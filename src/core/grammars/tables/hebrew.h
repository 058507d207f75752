// The keyword tables of the Hebrew reference grammars and Joüon's scripture index. Each table
// takes a grammatical keyword (Windows-1252 bytes) and answers the page of its grammar's
// document as decimal text, or the empty text when the grammar does not treat the keyword.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

std::string fctGrammaireJouon(std::string_view keyword);  // falls back on fctJouonVersets
std::string fctGrammaireGuide(std::string_view keyword);
std::string fctGrammaireDriver(std::string_view keyword);     // "1" (a plain yes) or ""
std::string fctGrammaireGesenius(std::string_view keyword);
std::string fctGrammaireCellerier(std::string_view keyword);  // " " + (stored page + 1), or ""
std::string fctGrammaireAuvray(std::string_view keyword);
std::string fctGrammaireWaltke(std::string_view keyword);
std::string fctGrammaireWeingreen(std::string_view keyword);
std::string fctGrammaireIngelaere(std::string_view keyword);
std::string fctGrammaireScott(std::string_view keyword);

// Scripture-index look-ups: the index page of the first book whose name the text contains;
// nullopt when it contains none.
std::optional<std::string> fctJouonVersets(std::string_view text);
std::optional<std::string> fctAbelVersets(std::string_view text);

}  // namespace orvanel
