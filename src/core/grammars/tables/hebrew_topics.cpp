// The two Hebrew works that are not full grammars: the guide to the printed Hebrew Bible
// (textual topics) and the treatise on the tenses, which only says whether it is worth offering.
#include "core/grammars/tables/hebrew.h"
#include "core/grammars/tables/hebrew_chains.h"

namespace orvanel {
namespace {

const KeywordTest kGuide[] = {
    {{exact("critique textuelle"), exact("critique"), exact("BHS"), exact("BHK"), exact("apparat"),
      exact("apparat critique")},
     "11"},
    {{exact("massorah"), exact("massora"), exact("massor\xE8tes"), exact("massorah parva"),
      exact("massorah magna"), exact("massora parva")},
     "5"},
    {{exact("valeur num\xE9rique"), exact("nombre"), exact("nombres"), exact("chiffre"), exact("chiffres"),
      exact("g\xE9matrie"), exact("gematria")},
     "6"},
    {{exact("qer\xE9"), exact("q\xE9r\xE9"), exact("ketiv"), exact("k\xE9tiv"), exact("k\xE9tib")}, "7"},
    {{exact("traduction"), exact("traductions")}, "13"},
    {{exact("notation"), exact("notes"), exact("note")}, "14"},
    {{exact("variante"), exact("variantes")}, "15"},
    {{exact("sigle"), exact("signe"), exact("abr\xE9viation"), exact("sigles"), exact("signes"),
      exact("abr\xE9viations")},
     "21"},
    {{exact("latin")}, "23"},
    {{exact("t\xE9moin"), exact("t\xE9moins"), exact("manuscrit"), exact("manuscrits")}, "26"},
};

// "1" is a plain yes: the treatise is opened as a whole, never at a page.
const KeywordTest kDriver[] = {
    {{exact("qal"), exact("conjugaison"), exact("verbe"), exact("aspect"), exact("temps"),
      exact("hifil"), exact("nifal"), exact("inaccompli"), exact("accompli"), exact("wayyiqtol"),
      exact("weqatal"), exact("waw"), exact("conversif"), exact("hitpael"), exact("hofal"),
      exact("poual"), exact("qatal"), exact("mode"), exact("infinitif"), exact("imparfait"),
      exact("parfait"), exact("cohortatif"), exact("jussif"), exact("accent"), exact("accents"),
      exact("massorah"), exact("signe massor\xE9tique"), exact("signes massor\xE9tiques"),
      exact("cantilation"), exact("cantillation"), exact("apposition"), exact("participe"),
      exact("casus pendens"), exact("ordre"), exact("ordre des mots"), exact("cons\xE9""cutif")},
     "1"},
};

std::string answer(std::span<const KeywordTest> chain, std::string_view keyword) {
    return std::string(firstKeywordMatch(chain, keyword).value_or(std::string_view()));
}

}  // namespace

std::span<const KeywordTest> grammarChainGuide() { return kGuide; }
std::span<const KeywordTest> grammarChainDriver() { return kDriver; }

std::string fctGrammaireGuide(std::string_view keyword) { return answer(kGuide, keyword); }
std::string fctGrammaireDriver(std::string_view keyword) { return answer(kDriver, keyword); }

}  // namespace orvanel
