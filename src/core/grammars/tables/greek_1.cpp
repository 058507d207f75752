// Keyword tables of five Greek grammars: Abel, Boxus, Wallace/Mounce, Smyth and Burnouf.
// A test answering "" lists a keyword its grammar leaves out; it still stops the chain.
#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/greek_chains.h"

namespace orvanel {
namespace {

// Abel leans on contained texts: near the head they take every keyword holding them, so the
// later exact tests of the same words ("adverbe", the seven pronouns) are never reached.
const KeywordTest kAbel[] = {
    {{exact("nominatif"), exact("vocatif")}, "202"},
    {{exact("accusatif")}, "211"},
    {{exact("datif")}, "223"},
    {{exact("g\xE9nitif")}, "205"},
    {{exact("premi\xE8re d\xE9" "clinaison")}, "56"},
    {{exact("deuxi\xE8me d\xE9" "clinaison")}, "61"},
    {{exact("troisi\xE8me d\xE9" "clinaison")}, "66"},
    {{exact("adjectif")}, "186"},
    {{exact("adverbe")}, "82"},
    {{contains("comparaison")}, "83"},
    {{contains("nombre")}, "85"},
    {{contains("pronom")}, "88"},
    {{contains("verbe")}, "92"},
    {{contains("augment")}, "92"},
    {{contains("redoublement")}, "92"},
    {{exact("aoriste second")}, "112"},
    {{exact("aoriste premier")}, "107"},
    {{exact("futur")}, "297"},
    {{exact("parfait")}, "294"},
    {{exact("pr\xE9sent")}, "282"},
    {{exact("imparfait")}, "286"},
    {{exact("aoriste")}, "289"},
    {{both("parfait", "plus")}, "297"},
    {{both("parfait", "temps")}, "297"},
    {{exact("pr\xE9" "dicat"), exact("sujet")}, "92"},
    {{exact("accord")}, "96"},
    {{exact("genre")}, "99"},
    {{both("proposition", "compl\xE9tive")}, "314"},
    {{both("proposition", "subordonn\xE9" "e")}, "314"},
    {{both("proposition", "interrogative")}, "319"},
    {{both("proposition", "finale")}, "324"},
    {{both("proposition", "cons\xE9" "cutive")}, "324"},
    {{both("proposition", "conditionnelle")}, "325"},
    {{both("proposition", "relative")}, "328"},
    {{contains("circonstancielle"), both("proposition", "adverbiale")}, "332"},
    {{contains("irr\xE9gulier")}, "134"},
    {{exact("article")}, "154"},
    {{both("article", "omission")}, "154"},
    {{exact("pronom")}, "168"},
    {{exact("pronom personnel")}, "168"},
    {{exact("pronom r\xE9" "fl\xE9" "chi")}, "168"},
    {{exact("pronom d\xE9monstratif")}, "175"},
    {{exact("pronom relatif")}, "177"},
    {{exact("pronom interrogatif")}, "177"},
    {{exact("pronom ind\xE9" "fini")}, "182"},
    {{contains("comparaison"), contains("degr\xE9")}, "186"},
    {{exact("pr\xE9position")}, "194"},
    {{exact("actif")}, "232"},
    {{exact("moyen")}, "236"},
    {{exact("passif")}, "240"},
    {{exact("indicatif")}, "262"},
    {{exact("subjonctif")}, "268"},
    {{exact("imp\xE9ratif")}, "273"},
    {{exact("optatif")}, "276"},
    {{exact("infinitif")}, "302"},
    {{exact("participe")}, "340"},
    {{exact("particule")}, "369"},
    {{contains("n\xE9gation")}, "369"},
    {{exact("adverbe")}, "376"},
    {{exact("conjonction")}, "377"},
    {{contains("coordination")}, "378"},
    {{contains("subordination")}, "386"},
    {{contains("style")}, "395"},
    {{both("mot", "ordre")}, "400"},
    {{exact("rh\xE9torique")}, "405"},
    {{exact("koin\xEA")}, "13"},
    {{exact("h\xE9" "breu"), exact("s\xE9mitisme"), exact("s\xE9mitismes")}, "21"},
    {{exact("cas")}, "202"},
};

const KeywordTest kBoxus[] = {
    {{exact("nominatif")}, "435"},
    {{exact("vocatif")}, "436"},
    {{exact("accusatif")}, "226"},
    {{exact("datif")}, "449"},
    {{exact("g\xE9nitif")}, "437"},
    {{exact("indicatif")}, "140"},
    {{exact("subjonctif")}, "180"},
    {{exact("imp\xE9ratif")}, "190"},
    {{exact("optatif")}, "185"},
    {{exact("infinitif")}, "195"},
    {{exact("participe")}, "201"},
    {{exact("adjectif verbal")}, "494"},
    {{exact("pr\xE9sent")}, "142"},
    {{exact("imparfait")}, "146"},
    {{exact("futur")}, "149"},
    {{exact("aoriste")}, "153"},
    {{exact("parfait")}, "162"},
    {{exact("plus que parfait")}, "167"},
    {{exact("futur du parfait")}, "173"},
    {{both("futur", "parfait")}, "173"},
};

const KeywordTest kWallace[] = {
    {{exact("nominatif")}, "2"},
    {{exact("vocatif")}, "4"},
    {{exact("accusatif")}, "16"},
    {{exact("datif")}, "12"},
    {{exact("g\xE9nitif")}, "5"},
    {{exact("indicatif")}, "37"},
    {{exact("subjonctif")}, "38"},
    {{exact("imp\xE9ratif")}, "5"},
    {{exact("optatif")}, "41"},
    {{exact("infinitif")}, "54"},
    {{exact("participe")}, "57"},
    {{exact("pr\xE9position")}, "63"},
    {{exact("pronom")}, "29"},
    {{exact("article")}, "20"},
    {{exact("adjectif")}, "27"},
    {{exact("actif")}, "32"},
    {{exact("moyen")}, "33"},
    {{exact("passif")}, "35"},
    {{exact("pr\xE9sent")}, "44"},
    {{exact("aoriste")}, "50"},
    {{exact("futur")}, "49"},
    {{exact("plus que parfait")}, "52"},
    {{exact("imparfait")}, "47"},
    {{exact("parfait")}, "51"},
};

// Four listed keywords answer "": the grammar is not offered for them.
const KeywordTest kSmyth[] = {
    {{exact("nominatif")}, "276"},
    {{exact("vocatif")}, "327"},
    {{exact("accusatif")}, "368"},
    {{exact("datif")}, "352"},
    {{exact("g\xE9nitif")}, "328"},
    {{exact("indicatif")}, "415"},
    {{exact("subjonctif")}, "418"},
    {{exact("imp\xE9ratif")}, "424"},
    {{exact("optatif")}, "421"},
    {{exact("infinitif")}, "426"},
    {{exact("participe")}, ""},
    {{exact("pr\xE9position")}, "436"},
    {{exact("pronom"), exact("article"), exact("adjectif")}, ""},
    {{exact("actif")}, "404"},
    {{exact("moyen")}, "405"},
    {{exact("passif")}, "409"},
    {{exact("pr\xE9sent")}, "436"},
    {{exact("aoriste")}, "444"},
    {{exact("futur")}, "442"},
    {{exact("plus que parfait")}, "450"},
    {{exact("imparfait")}, "438"},
    {{exact("parfait")}, "449"},
    {{exact("verbe")}, "404"},
};

// Nine listed keywords (the indicative, the imperative, the preposition and the tenses) answer "".
const KeywordTest kBurnouf[] = {
    {{exact("nominatif")}, "243"},
    {{exact("vocatif")}, "248"},
    {{exact("accusatif")}, "247"},
    {{exact("datif"), exact("g\xE9nitif")}, "246"},
    {{exact("indicatif")}, ""},
    {{exact("subjonctif")}, "90"},
    {{exact("imp\xE9ratif")}, ""},
    {{exact("optatif"), exact("infinitif")}, "90"},
    {{exact("participe")}, "77"},
    {{exact("pr\xE9position")}, ""},
    {{exact("singulier"), exact("pluriel")}, "74"},
    {{exact("pronom")}, "69"},
    {{exact("article")}, "34"},
    {{exact("adjectif")}, "54"},
    {{exact("adjectif num\xE9ral")}, "63"},
    {{exact("adjectif d\xE9monstratif")}, "65"},
    {{exact("actif"), exact("passif")}, "76"},
    {{exact("moyen")}, "101"},
    {{exact("pr\xE9sent"), exact("aoriste"), exact("futur"), exact("plus que parfait"), exact("imparfait"),
      exact("parfait")},
     ""},
    {{exact("verbe")}, "73"},
    {{exact("nom")}, "35"},
};

std::string answer(std::span<const KeywordTest> chain, std::string_view keyword) {
    return std::string(firstKeywordMatch(chain, keyword).value_or(""));
}

}  // namespace

namespace greek_chains {
std::span<const KeywordTest> abel() { return kAbel; }
std::span<const KeywordTest> boxus() { return kBoxus; }
std::span<const KeywordTest> wallace() { return kWallace; }
std::span<const KeywordTest> smyth() { return kSmyth; }
std::span<const KeywordTest> burnouf() { return kBurnouf; }
}  // namespace greek_chains

std::string fctGrammaireAbel(std::string_view keyword) { return answer(kAbel, keyword); }
std::string fctGrammaireBoxus(std::string_view keyword) { return answer(kBoxus, keyword); }
std::string fctGrammaireWallace(std::string_view keyword) { return answer(kWallace, keyword); }
std::string fctGrammaireSmyth(std::string_view keyword) { return answer(kSmyth, keyword); }
std::string fctGrammaireBurnouf(std::string_view keyword) { return answer(kBurnouf, keyword); }

}  // namespace orvanel
