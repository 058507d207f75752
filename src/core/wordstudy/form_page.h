// The analysis page of a Greek form typed in the search box after "!": the NT parsing list
// \tools\greeknt.txt gives code and lemma, the parsed W/H text the Strong number; a form the
// list lacks is looked up in the Septuagint (\tools\lxxmorph.txt, \modules\LXX\lxxm.dat).
#pragma once

#include "core/text/chain.h"
#include "core/text/datafolder.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kNtParsingList = "\\tools\\greeknt.txt";
inline constexpr std::string_view kLxxParsingList = "\\tools\\lxxmorph.txt";
inline constexpr std::string_view kAnalyticLxx = "\\modules\\LXX\\lxxm.dat";
inline constexpr std::string_view kParsedWhStrong = "\\modules\\WHpars\\whpar.txt";
inline constexpr std::string_view kFormPagePath = "\\tools\\temp.html";
inline constexpr std::string_view kFormPageHeader = "\\tools\\stylelien.txt";
inline constexpr std::string_view kFormSearchStatus = "Veuillez patienter. Recherche en cours...";
inline constexpr std::string_view kFormLxxStatus = "Pas de r\xE9sultat dans NA27. Recherche dans la LXX...";
inline constexpr std::string_view kFormDoneStatus = "Recherche termin\xE9" "e";
inline constexpr std::string_view kFormIdleStatus = "\xC9tat";
inline constexpr std::string_view kNoAnalysis = "Pas d'analyse.";

// The base addresses (scheme and host) of the three outside sites of the page.
struct FormPageSites {
    std::string lexicon;       // Greek lexicon: "/cgi-bin/lexindex?lookup=" is added
    std::string strongLookUp;  // Strong and Thayer: "/cgi-bin/words.pl?strongs=G" is added
    std::string strongPages;   // one page a number: "/greek/" number ".htm" is added
};

struct GreekFormPage {
    enum class Kind { NT, LXX, NotFound } kind = Kind::NotFound;
    std::string form;        // displayed form
    std::string lemma;
    std::string analysis;
    std::string definition;
    std::string strong;
    std::vector<std::string> forms;  // NT: the forms met of the lemma
    std::string page;                // the whole page file
    std::vector<std::string> statuses;  // the status line's texts, in order; the last stays
    std::string message;             // a data file that cannot be read: its French message
};

// The stored NT code rewritten into a Robinson parsing code ("V PAPNSM" -> "V-PAP-NSM").
std::string robinsonFromNtList(std::string_view stored);
// The stored LXX code rewritten ("N2 ASM" -> "N-ASM").
std::string robinsonFromLxxList(std::string_view stored);

// The look-up key of a search text ("!logoj" -> "LOGOS<") and the W/H key of a key
// ("LOGOS<" -> "} logov").
std::string formSearchKey(std::string_view searchText);
std::string whStrongKey(std::string_view key);

// The Strong number of the W/H key: the digits after the first occurrence of the key followed
// by a blank and a number; empty when no line has one.
std::string whStrongNumber(std::string_view whText, std::string_view whKey);

struct LxxMorph {
    bool found = false;  // a line of the LXX parsing list matched
    std::string form, lemma, analysis, definition, strong;
};
// `fctLXXMorph`: the key is the upper-case form (no "<").
LxxMorph fctLXXMorph(const DataFolder& data, std::string_view key);

// `fctMorphoGrec`: the search text is "!" and the form (SPIonic).
GreekFormPage fctMorphoGrec(const DataFolder& data, std::string_view searchText, const FormPageSites& sites);

namespace chains {
extern const std::span<const ChainStep> kNtCodeSpacing;  // blanks, then person-number pairs
}

}  // namespace orvanel
