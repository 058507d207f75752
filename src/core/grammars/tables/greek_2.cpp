// Keyword tables of seven Greek grammars: the two read online (Rydberg-Cox and Gildersleeve, whose
// tests answer the end of an address on the online library's site), Burton, Conybeare, Botte,
// Thrall and Votaw.
#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/greek_chains.h"

namespace orvanel {
namespace {

constexpr std::string_view kCoxPath = "/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter=";
constexpr std::string_view kGildersleevePath =
    "/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23";

// Each test answers the chapter and form code that follow kCoxPath.
const KeywordTest kCox[] = {
    {{exact("nominatif")}, "1:form=nom"},
    {{exact("vocatif")}, "1:form=voc"},
    {{exact("accusatif")}, "1:form=acc"},
    {{exact("datif")}, "1:form=dat"},
    {{exact("g\xE9nitif")}, "1:form=gen"},
    {{exact("indicatif")}, "4:form=ind"},
    {{exact("subjonctif")}, "4:form=subj"},
    {{exact("imp\xE9ratif")}, "4:form=imperat"},
    {{exact("optatif")}, "4:form=opt"},
    {{exact("infinitif")}, "4:form=infin"},
    {{exact("participe")}, "4:form=part"},
    {{exact("pr\xE9sent")}, "2:form=pres"},
    {{exact("imparfait")}, "2:form=imperf"},
    {{exact("futur")}, "2:form=fut"},
    {{exact("aoriste")}, "2:form=aor"},
    {{exact("parfait")}, "2:form=perf"},
    {{exact("plus que parfait")}, "2:form=plup"},
    {{exact("futur du parfait")}, "2:form=futperf"},
    {{both("futur", "parfait")}, "2:form=futperf"},
    {{exact("actif")}, "3:form=act"},
    {{exact("moyen")}, "3:form=mid"},
    {{exact("passif")}, "3:form=pass"},
};

// Each test answers the section number that follows kGildersleevePath. The most specific tests
// come first: the participles by tense, then the pairs on the adjective and the article, and
// "nominatif" with "vocatif" before either alone.
const KeywordTest kGildersleeve[] = {
    {{exact("participe pr\xE9sent")}, "276"},
    {{exact("participe aoriste")}, "286"},
    {{exact("participe parfait")}, "295"},
    {{both("adjectif", "accord")}, "427"},
    {{both("adjectif", "position")}, "441"},
    {{both("article", "omission")}, "529"},
    {{both("article", "position")}, "524"},
    {{exact("article")}, "448"},
    {{exact("nominatif pour vocatif")}, "12"},
    {{both("nominatif", "vocatif")}, "12"},
    {{exact("nominatif")}, "3"},
    {{exact("vocatif")}, "14"},
    {{exact("accusatif")}, "95"},
    {{exact("datif")}, "424"},
    {{exact("g\xE9nitif")}, "423"},
    {{exact("indicatif")}, "306"},
    {{exact("subjonctif")}, "314"},
    {{exact("imp\xE9ratif")}, "347"},
    {{exact("optatif")}, "333"},
    {{exact("infinitif")}, "267"},
    {{exact("participe")}, "274"},
    {{exact("adjectif")}, "27"},
    {{exact("adverbe")}, "426"},
    {{exact("nom")}, "36"},
    {{exact("pluriel")}, "40"},
    {{contains("copule")}, "40"},
    {{exact("duel")}, "103"},
    {{exact("pr\xE9sent")}, "163"},
    {{exact("imparfait")}, "179"},
    {{exact("futur")}, "225"},
    {{exact("aoriste")}, "207"},
    {{exact("parfait")}, "196"},
    {{exact("plus que parfait")}, "204"},
    {{exact("futur du parfait")}, "238"},
    {{both("futur", "parfait")}, "238"},
    {{exact("actif")}, "124"},
    {{exact("moyen")}, "130"},
    {{exact("passif")}, "141"},
};

// The pairs come first, so a participle with its tense, the present indicative and a negated
// verb are answered before any exact test ("imparfait" holds "parfait").
const KeywordTest kBurton[] = {
    {{both("indicatif", "pr\xE9sent")}, "20"},
    {{both("participe", "pr\xE9sent")}, "73"},
    {{both("participe", "aoriste")}, "80"},
    {{both("participe", "futur")}, "93"},
    {{both("participe", "parfait")}, "95"},
    {{both("n\xE9gation", "verbe")}, "165"},
    {{exact("indicatif")}, "98"},
    {{exact("subjonctif")}, "101"},
    {{exact("imp\xE9ratif")}, "110"},
    {{exact("optatif")}, "107"},
    {{exact("infinitif")}, "208"},
    {{exact("participe")}, "185"},
    {{exact("actif")}, "76"},
    {{exact("moyen")}, "101"},
    {{exact("passif")}, "76"},
    {{exact("pr\xE9sent")}, "20"},
    {{exact("aoriste")}, "29"},
    {{exact("futur")}, "45"},
    {{exact("plus que parfait")}, "60"},
    {{exact("imparfait")}, "23"},
    {{exact("parfait")}, "52"},
};

// "nom" is named twice; the first test answers it.
const KeywordTest kConybeare[] = {
    {{both("nominatif", "vocatif")}, "48"},
    {{exact("nominatif"), exact("vocatif")}, "49"},
    {{exact("accusatif")}, "16"},
    {{exact("datif")}, "52"},
    {{exact("g\xE9nitif")}, "51"},
    {{exact("optatif")}, "63"},
    {{exact("participe")}, "57"},
    {{exact("moyen"), exact("passif")}, "65"},
    {{exact("nom")}, "25"},
    {{exact("adjectif")}, "54"},
    {{exact("nom")}, "56"},
    {{exact("pr\xE9position"), exact("verbe")}, "59"},
    {{exact("article")}, "46"},
    {{exact("masculin"), exact("f\xE9minin")}, "47"},
    {{exact("singulier"), exact("pluriel")}, "48"},
    {{exact("conjonction")}, "76"},
    {{exact("pr\xE9sent")}, "59"},
    {{exact("aoriste")}, "50"},
    {{exact("futur")}, "59"},
    {{exact("plus que parfait"), exact("imparfait")}, "60"},
    {{exact("parfait")}, "59"},
    {{both("futur", "parfait")}, "60"},
};

// Contained texts follow the exact keywords of their topic; "mot" or "formation" closes the chain.
const KeywordTest kBotte[] = {
    {{exact("koin\xEA"), exact("grec"), exact("koin\xE8")}, "11"},
    {{exact("cas")}, "43"},
    {{exact("prononciation"), exact("orthographe"), exact("ponctuation"), exact("esprit"), exact("accent")},
     "17"},
    {{exact("iota souscrit")}, "18"},
    {{exact("hiatus")}, "18"},
    {{exact("nominatif")}, "44"},
    {{exact("vocatif")}, "44"},
    {{exact("g\xE9nitif")}, "46"},
    {{exact("datif")}, "47"},
    {{exact("accusatif")}, "44"},
    {{exact("article")}, "42"},
    {{exact("adjectif")}, "58"},
    {{exact("pronom")}, "61"},
    {{exact("pr\xE9position")}, "50"},
    {{contains("d\xE9" "clinaison")}, "19"},
    {{both("article", "omission")}, "42"},
    {{exact("voix")}, "64"},
    {{exact("actif")}, "64"},
    {{exact("moyen")}, "64"},
    {{exact("passif")}, "66"},
    {{exact("mode")}, "70"},
    {{exact("indicatif")}, "70"},
    {{exact("subjonctif")}, "71"},
    {{exact("optatif")}, "73"},
    {{exact("imp\xE9ratif")}, "73"},
    {{exact("temps")}, "67"},
    {{exact("aspect")}, "67"},
    {{exact("pr\xE9sent")}, "67"},
    {{exact("parfait")}, "70"},
    {{exact("aoriste")}, "67"},
    {{exact("infinitif")}, "82"},
    {{exact("participe")}, "85"},
    {{contains("proposition")}, "74"},
    {{exact("conjonction"), exact("particule"), exact("coordination")}, "37"},
    {{exact("syntaxe"), exact("accord")}, "41"},
    {{exact("anacoluthe")}, "97"},
    {{exact("adverbe")}, "35"},
    {{contains("mot"), contains("formation")}, "38"},
};

const KeywordTest kThrall[] = {
    {{exact("particule"), exact("particules")}, "11"},
};

const KeywordTest kVotaw[] = {
    {{exact("infinitif"), exact("infinitive")}, "1"},
};

std::string answer(std::span<const KeywordTest> chain, std::string_view keyword) {
    return std::string(firstKeywordMatch(chain, keyword).value_or(""));
}

// The site address and the grammar's path go in front of a found tail; "" stays "".
std::string onlineAnswer(std::span<const KeywordTest> chain, std::string_view path,
                         std::string_view keyword, std::string_view siteAddress) {
    const auto tail = firstKeywordMatch(chain, keyword);
    if (!tail || tail->empty()) return {};
    std::string address(siteAddress);
    address.append(path).append(*tail);
    return address;
}

}  // namespace

namespace greek_chains {
std::span<const KeywordTest> cox() { return kCox; }
std::span<const KeywordTest> gildersleeve() { return kGildersleeve; }
std::span<const KeywordTest> burton() { return kBurton; }
std::span<const KeywordTest> conybeare() { return kConybeare; }
std::span<const KeywordTest> botte() { return kBotte; }
std::span<const KeywordTest> thrall() { return kThrall; }
std::span<const KeywordTest> votaw() { return kVotaw; }
}  // namespace greek_chains

std::string fctGrammaireCox(std::string_view keyword, std::string_view siteAddress) {
    return onlineAnswer(kCox, kCoxPath, keyword, siteAddress);
}
std::string fctGrammaireGildersleeve(std::string_view keyword, std::string_view siteAddress) {
    return onlineAnswer(kGildersleeve, kGildersleevePath, keyword, siteAddress);
}
std::string fctGrammaireBurton(std::string_view keyword) { return answer(kBurton, keyword); }
std::string fctGrammaireConybeare(std::string_view keyword) { return answer(kConybeare, keyword); }
std::string fctGrammaireBotte(std::string_view keyword) { return answer(kBotte, keyword); }
std::string fctGrammaireThrall(std::string_view keyword) { return answer(kThrall, keyword); }
std::string fctGrammaireVotaw(std::string_view keyword) { return answer(kVotaw, keyword); }

}  // namespace orvanel
