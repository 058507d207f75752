// Keyword tables of five Greek grammars: Eulalie, Greenlee, Wallace (Beyond the Basics),
// Blass/Debrunner/Funk and Robertson.
#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/greek_chains.h"

namespace orvanel {
namespace {

const KeywordTest kEulalie[] = {
    {{exact("dialectes"), exact("dialecte")}, "9"},
    {{exact("alphabet")}, "10"},
    {{exact("ponctuation")}, "14"},
    {{exact("esprits"), exact("accents")}, "15"},
    {{exact("prononciation")}, "16"},
    {{exact("d\xE9" "clinaison")}, "19"},
    {{exact("comparaison")}, "50"},
    {{exact("comparatif"), exact("superlatif")}, "51"},
    {{exact("pronom personnel")}, "54"},
    {{exact("pronom possessif")}, "56"},
    {{exact("pronom d\xE9monstratif"), exact("pronom interrogatif")}, "59"},
    {{exact("pronom relatif")}, "60"},
    {{exact("cardinaux")}, "62"},
    {{exact("ordinaux")}, "63"},
    {{exact("temps"), exact("modes")}, "67"},
    {{exact("optatif"), exact("aoriste")}, "68"},
    {{exact("augment"), exact("redoublement")}, "69"},
    {{exact("verbes contractes"), exact("contracte")}, "98"},
    {{exact("emi")}, "155"},
    {{exact("neutre"), exact("pluriel neutre")}, "167"},
    {{exact("article")}, "172"},
    {{exact("participe"), exact("n\xE9gation")}, "174"},
    {{exact("pr\xE9positions"), exact("pr\xE9position")}, "175"},
    {{exact("adverbe")}, "178"},
};

// "adjectif", "adjectifs" and "pronom" are named again later; their first tests answer them.
const KeywordTest kGreenlee[] = {
    {{exact("alphabet"), exact("diphtongue"), exact("voyelles"), exact("voyelle")}, "3"},
    {{exact("accents")}, "4"},
    {{exact("contraction")}, "5"},
    {{exact("nu"), exact("d\xE9" "clinaisons"), exact("d\xE9" "clinaison")}, "6"},
    {{exact("adjectif"), exact("adjectifs")}, "10"},
    {{exact("pronom")}, "11"},
    {{exact("num\xE9ral"), exact("num\xE9raux")}, "12"},
    {{exact("adverbe")}, "13"},
    {{exact("article")}, "16"},
    {{exact("cas"), exact("nominatif"), exact("vocatif")}, "18"},
    {{exact("g\xE9nitif")}, "19"},
    {{exact("datif")}, "20"},
    {{exact("accusatif")}, "21"},
    {{exact("pr\xE9position"), exact("pr\xE9positions")}, "22"},
    {{exact("adjectif"), exact("adjectifs")}, "23"},
    {{exact("pronoms"), exact("pronom")}, "24"},
    {{exact("verbe"), exact("mode"), exact("indicatif"), exact("imp\xE9ratif"), exact("subjonctif")}, "25"},
    {{exact("temps")}, "27"},
    {{exact("infinitif")}, "28"},
    {{exact("participe")}, "29"},
    {{exact("ex\xE9g\xE8se")}, "37"},
};

// In rising page order. The names are contained with their capital letter; "imparfait" stands
// before the contained "parfait".
const KeywordTest kWallaceGgbb[] = {
    {{exact("koin\xE8")}, "25"},
    {{exact("cas")}, "36"},
    {{exact("nominatif")}, "39"},
    {{exact("vocatif")}, "59"},
    {{exact("g\xE9nitif")}, "63"},
    {{exact("datif")}, "105"},
    {{exact("accusatif")}, "130"},
    {{exact("article")}, "151"},
    {{both("article", "omission"), both("article", "absence")}, "173"},
    {{contains("Colwell")}, "186"},
    {{contains("Harner"), contains("Dixon")}, "187"},
    {{contains("Sharp")}, "193"},
    {{exact("adjectif")}, "209"},
    {{exact("pronom")}, "225"},
    {{exact("pr\xE9position")}, "252"},
    {{exact("personne"), exact("nombre"), exact("masculin"), exact("f\xE9minin"), exact("neutre"),
      exact("singulier"), exact("pluriel")},
     "276"},
    {{exact("voix")}, "287"},
    {{exact("actif")}, "289"},
    {{exact("moyen")}, "291"},
    {{exact("passif")}, "304"},
    {{exact("mode")}, "311"},
    {{exact("indicatif")}, "314"},
    {{exact("subjonctif")}, "322"},
    {{exact("optatif")}, "332"},
    {{exact("imp\xE9ratif")}, "334"},
    {{exact("temps")}, "344"},
    {{exact("aspect")}, "346"},
    {{exact("pr\xE9sent")}, "356"},
    {{exact("imparfait")}, "373"},
    {{exact("aoriste")}, "382"},
    {{exact("futur")}, "390"},
    {{contains("parfait")}, "394"},
    {{exact("infinitif")}, "404"},
    {{exact("participe")}, "420"},
    {{exact("proposition")}, "449"},
    {{exact("conjonction")}, "456"},
    {{exact("conditionnel")}, "464"},
    {{exact("volitif")}, "485"},
    {{exact("syntaxe")}, "493"},
};

// Greek particles in Latin letters ("kai", "de"…) are exact keywords. "numéral", "pronom" and
// "participe" are named again later; their first tests answer them.
const KeywordTest kBdf[] = {
    // Language.
    {{exact("koin\xE8"), exact("grec")}, "31"},
    {{exact("septantisme"), exact("atticisme")}, "33"},
    {{exact("latinisme")}, "34"},
    {{exact("s\xE9mitisme")}, "50"},
    // Sounds and writing.
    {{exact("voyelles"), exact("consonnes"), exact("voyelle"), exact("consonne")}, "37"},
    {{exact("accents"), exact("accent")}, "38"},
    {{exact("esprit")}, "39"},
    {{exact("diacritique"), exact("signes diacritiques")}, "40"},
    {{exact("\xE9lision"), exact("crase"), exact("assimilation")}, "41"},
    {{exact("nu"), exact("sigma")}, "42"},
    {{exact("diphtongue"), exact("diphtongues"), contains("s\xE9mitique")}, "46"},
    {{contains("latin")}, "53"},
    // Forms and word formation.
    {{exact("d\xE9" "clinaison"), contains("d\xE9" "clinaison")}, "55"},
    {{exact("num\xE9ral")}, "64"},
    {{exact("pronom")}, "65"},
    {{exact("conjugaison"), exact("augment"), exact("redoublement")}, "66"},
    {{exact("adverbe")}, "71"},
    {{exact("participe")}, "87"},
    {{exact("mot"), exact("formation"), exact("suffixe"), exact("pr\xE9" "fixe")}, "88"},
    // The sentence.
    {{exact("sujet"), exact("pr\xE9" "dicat"), exact("omission du verbe"), both("omission", "verbe")}, "100"},
    {{both("omission", "sujet"), exact("accord")}, "102"},
    {{contains("sensum")}, "104"},
    {{exact("sol\xE9" "cisme")}, "105"},
    // Nouns.
    {{exact("genre")}, "106"},
    {{exact("nombre"), exact("singulier"), exact("pluriel")}, "107"},
    {{exact("duel"), exact("nominatif")}, "109"},
    {{exact("vocatif")}, "110"},
    {{exact("accusatif")}, "118"},
    {{exact("double accusatif")}, "121"},
    {{exact("g\xE9nitif")}, "125"},
    {{exact("partitif")}, "130"},
    {{exact("datif")}, "135"},
    {{exact("pr\xE9position")}, "143"},
    {{exact("adjectif")}, "152"},
    {{exact("num\xE9ral")}, "159"},
    {{exact("article")}, "161"},
    {{both("article", "kai")}, "174"},
    // Pronouns.
    {{exact("pronom personnel"), exact("pronom")}, "175"},
    {{exact("pronom r\xE9" "fl\xE9" "chi")}, "176"},
    {{exact("pronom possessif")}, "178"},
    {{exact("pronom r\xE9" "ciproque"), exact("pronom d\xE9monstratif")}, "180"},
    {{exact("pronom relatif")}, "182"},
    {{exact("pronom interrogatif")}, "184"},
    {{exact("pronom ind\xE9" "fini")}, "186"},
    {{exact("adjectif pronominal")}, "188"},
    // The verb.
    {{exact("voix"), exact("actif")}, "191"},
    {{exact("passif")}, "193"},
    {{exact("moyen")}, "195"},
    {{exact("temps")}, "197"},
    {{exact("indicatif pr\xE9sent")}, "198"},
    {{exact("indicatif imparfait"), exact("indicatif aoriste"), exact("imparfait")}, "199"},
    {{exact("aoriste")}, "200"},
    {{exact("imp\xE9ratif pr\xE9sent")}, "201"},
    {{exact("imp\xE9ratif aoriste")}, "203"},
    {{exact("infinitif pr\xE9sent"), exact("infinitif aoriste"), exact("participe pr\xE9sent"),
      exact("participe aoriste")},
     "204"},
    {{exact("parfait")}, "205"},
    {{contains("plus")}, "207"},
    {{exact("futur")}, "208"},
    {{contains("p\xE9riphrastique")}, "209"},
    {{exact("mode")}, "210"},
    {{exact("subjonctif")}, "214"},
    {{exact("optatif")}, "217"},
    {{exact("imp\xE9ratif")}, "220"},
    {{exact("infinitif")}, "226"},
    {{exact("participe")}, "242"},
    // Particles.
    {{exact("n\xE9gation")}, "250"},
    {{exact("particule"), exact("conjonction")}, "255"},
    {{exact("kai")}, "257"},
    {{exact("te")}, "259"},
    {{exact("de"), exact("men")}, "261"},
    {{exact("alla")}, "262"},
    {{exact("oun")}, "264"},
    {{exact("gar")}, "265"},
    // Sentence and style.
    {{contains("phrase")}, "269"},
    {{contains("ordre")}, "278"},
    {{contains("figure"), contains("rh\xE9torique"), contains("style")}, "286"},
};

// Words, sounds and forms first, then syntax from "syntaxe" on; the syntax part names several
// form keywords again, and their first tests answer them. "ponctuation" keeps its stored page.
const KeywordTest kRobertson[] = {
    // Language and word formation.
    {{exact("koin\xE8")}, "170"},
    {{exact("s\xE9mitisme")}, "184"},
    {{exact("latinisme")}, "190"},
    {{exact("mot"), exact("formation"), both("formation", "mot")}, "251"},
    {{exact("racine")}, "252"},
    {{exact("\xE9tymologie")}, "251"},
    {{exact("suffixe")}, "255"},
    {{exact("composition")}, "266"},
    {{exact("hypocoristique")}, "271"},
    // Sounds and writing.
    {{exact("voyelle")}, "298"},
    {{exact("consonne")}, "309"},
    {{exact("esprit"), exact("esprits")}, "319"},
    {{exact("accent"), exact("accents")}, "324"},
    {{exact("ponctuation")}, "3332"},
    {{exact("d\xE9" "clinaison")}, "339"},
    // Forms.
    {{exact("adjectif")}, "362"},
    {{exact("num\xE9ral")}, "371"},
    {{exact("pronom")}, "374"},
    {{exact("adverbe")}, "382"},
    {{exact("mode"), exact("modes")}, "406"},
    {{exact("voix")}, "415"},
    {{exact("transifif"), exact("intransifif")}, "415"},
    {{exact("d\xE9ponent"), exact("d\xE9ponents")}, "417"},
    {{exact("temps")}, "426"},
    {{exact("Aktionsart")}, "427"},
    {{exact("aoriste")}, "428"},
    {{exact("pr\xE9sent")}, "431"},
    {{exact("futur")}, "434"},
    {{exact("parfait")}, "437"},
    {{exact("augment")}, "439"},
    {{exact("infinitif")}, "449"},
    {{exact("participe")}, "442"},
    // The sentence. "préposition" holds "position": its exact test stands before the contained
    // text so that it keeps its own page.
    {{exact("syntaxe")}, "456"},
    {{exact("phrase")}, "460"},
    {{exact("accord")}, "480"},
    {{exact("pr\xE9position")}, "606"},
    {{contains("position"), both("ordre", "mot")}, "491"},
    // Cases and the other parts of speech.
    {{exact("cas")}, "498"},
    {{exact("nominatif")}, "501"},
    {{exact("vocatif")}, "506"},
    {{exact("accusatif")}, "512"},
    {{exact("g\xE9nitif")}, "527"},
    {{exact("locatif")}, "543"},
    {{exact("instrumental")}, "556"},
    {{exact("datif")}, "575"},
    {{exact("adverbe")}, "599"},
    {{exact("positif")}, "657"},
    {{exact("comparatif")}, "661"},
    {{exact("superlatif")}, "669"},
    {{exact("adjectif")}, "692"},
    {{exact("num\xE9ral")}, "710"},
    // Pronouns and the article.
    {{exact("pronom personnel"), exact("pronom")}, "715"},
    {{exact("pronom possessif")}, "720"},
    {{exact("pronom intensif")}, "726"},
    {{exact("pronom r\xE9" "fl\xE9" "chi")}, "730"},
    {{exact("pronom r\xE9" "ciproque")}, "735"},
    {{exact("pronom d\xE9monstratif")}, "744"},
    {{exact("pronom relatif")}, "749"},
    {{exact("pronom interrogatif")}, "761"},
    {{exact("pronom ind\xE9" "fini")}, "770"},
    {{exact("pronom distributif"), exact("pronom alternatif")}, "777"},
    {{exact("pronom de n\xE9gation")}, "781"},
    {{exact("article")}, "785"},
    {{both("omission", "article"), both("absence", "article")}, "817"},
    // The verb in the sentence.
    {{exact("voix")}, "822"},
    {{exact("actif")}, "830"},
    {{exact("moyen")}, "834"},
    {{exact("passif")}, "838"},
    {{exact("temps")}, "843"},
    {{exact("aoriste")}, "852"},
    {{exact("infinitif"), exact("participe")}, "904"},
    {{exact("subjonctif")}, "924"},
    {{exact("optatif")}, "936"},
    {{exact("imp\xE9ratif")}, "946"},
    {{exact("indicatif")}, "960"},
    {{exact("souhait"), exact("conditionnel")}, "1004"},
    {{exact("infinitif")}, "1043"},
    {{exact("indirect")}, "1060"},
    {{exact("particule")}, "1116"},
};

std::string answer(std::span<const KeywordTest> chain, std::string_view keyword) {
    return std::string(firstKeywordMatch(chain, keyword).value_or(""));
}

}  // namespace

namespace greek_chains {
std::span<const KeywordTest> eulalie() { return kEulalie; }
std::span<const KeywordTest> greenlee() { return kGreenlee; }
std::span<const KeywordTest> wallaceGgbb() { return kWallaceGgbb; }
std::span<const KeywordTest> bdf() { return kBdf; }
std::span<const KeywordTest> robertson() { return kRobertson; }
}  // namespace greek_chains

std::string fctGrammaireEulalie(std::string_view keyword) { return answer(kEulalie, keyword); }
std::string fctGrammaireGreenlee(std::string_view keyword) { return answer(kGreenlee, keyword); }
std::string fctGrammaireWallaceGGBB(std::string_view keyword) { return answer(kWallaceGgbb, keyword); }
std::string fctGrammaireBDF(std::string_view keyword) { return answer(kBdf, keyword); }
std::string fctGrammaireRobertson(std::string_view keyword) { return answer(kRobertson, keyword); }

}  // namespace orvanel
