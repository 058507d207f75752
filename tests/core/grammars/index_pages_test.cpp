// Every keyword a grammar's index names offers that grammar: each exact keyword gets a page,
// and the pages of the index entries without a shared page are pages of their own.
#include "core/grammars/keyword_table.h"
#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/greek_chains.h"
#include "core/grammars/tables/hebrew.h"
#include "core/grammars/tables/hebrew_chains.h"

#include <gtest/gtest.h>

#include <charconv>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orvanel {
namespace {

struct Chain {
    const char* grammar;
    std::span<const KeywordTest> tests;
};

const Chain kChains[] = {
    {"Jouon", grammarChainJouon()},
    {"Guide", grammarChainGuide()},
    {"Driver", grammarChainDriver()},
    {"Gesenius", grammarChainGesenius()},
    {"Cellerier", grammarChainCellerier()},
    {"Auvray", grammarChainAuvray()},
    {"Waltke", grammarChainWaltke()},
    {"Weingreen", grammarChainWeingreen()},
    {"Ingelaere", grammarChainIngelaere()},
    {"Scott", grammarChainScott()},
    {"Abel", greek_chains::abel()},
    {"Boxus", greek_chains::boxus()},
    {"Wallace", greek_chains::wallace()},
    {"Smyth", greek_chains::smyth()},
    {"Burnouf", greek_chains::burnouf()},
    {"Cox", greek_chains::cox()},
    {"Gildersleeve", greek_chains::gildersleeve()},
    {"Burton", greek_chains::burton()},
    {"Conybeare", greek_chains::conybeare()},
    {"Botte", greek_chains::botte()},
    {"Thrall", greek_chains::thrall()},
    {"Votaw", greek_chains::votaw()},
    {"Eulalie", greek_chains::eulalie()},
    {"Greenlee", greek_chains::greenlee()},
    {"WallaceGGBB", greek_chains::wallaceGgbb()},
    {"BDF", greek_chains::bdf()},
    {"Robertson", greek_chains::robertson()},
};

// The only keywords an index lists while leaving its grammar out.
const std::set<std::pair<std::string_view, std::string_view>> kLeftOut = {
    {"Smyth", "participe"},     {"Smyth", "pronom"},
    {"Smyth", "article"},       {"Smyth", "adjectif"},
    {"Burnouf", "indicatif"},   {"Burnouf", "imp\xE9ratif"},
    {"Burnouf", "pr\xE9position"}, {"Burnouf", "pr\xE9sent"},
    {"Burnouf", "aoriste"},     {"Burnouf", "futur"},
    {"Burnouf", "plus que parfait"}, {"Burnouf", "imparfait"},
    {"Burnouf", "parfait"},
};

TEST(GrammarIndexes, EveryExactKeywordOffersItsGrammar) {
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.grammar);
        for (const KeywordTest& test : chain.tests)
            for (const KeywordAlternative& a : test.alternatives) {
                if (a.kind != KeywordMatch::Exact) continue;
                SCOPED_TRACE(std::string(a.first));
                const auto answer = firstKeywordMatch(chain.tests, a.first);
                ASSERT_TRUE(answer.has_value());
                EXPECT_EQ(answer->empty(), kLeftOut.contains({chain.grammar, a.first}));
            }
    }
}

// The index entries whose page is not shared with another entry: one keyword of each, in chain
// order, and the page range of the grammar's index (within the pages of its sample document).
struct OwnPages {
    const char* grammar;
    std::span<const KeywordTest> chain;
    int first, last;
    std::initializer_list<std::string_view> keywords;
};

const OwnPages kOwnPages[] = {
    {"Jouon", grammarChainJouon(), 1, 300,
     {"synd\xE8se", "pluralit\xE9", "casus pendens", "proposition verbale", "proposition n\xE9gative",
      "proposition interrogative", "proposition temporelle", "proposition finale",
      "proposition cons\xE9""cutive", "proposition concessive", "proposition comparative",
      "proposition conditionnelle", "proposition exclamative", "proposition optative",
      "proposition d'affirmation", "proposition relative", "proposition circonstancielle",
      "proposition substantivale", "comparatif", "accord", "neutre", "apposition",
      "accusatif attributif", "histoire", "alphabet", "palatale", "begadkefat", "sheva", "Naqdanim",
      "accents disjonctifs", "texte massor\xE9tique", "qer\xE9", "spiration", "alef", "syllabe",
      "changement de voyelles", "chute de voyelles", "ton", "pause", "hiatus", "imp\xE9ratif", "piel",
      "hitpael", "hifil", "passif", "poel", "pilpel", "verbe II-G", "verbe III-G", "verbes faibles",
      "P-A", "P-Y", "P-Y primitivement P-W", "P-Y primitif", "P-CY primitif", "L-A", "L-H", "E-W", "E-Y",
      "E-E", "flexion du nom", "flexion du masculin", "flexion du f\xE9minin", "nom irr\xE9gulier"}},
    {"Gesenius", grammarChainGesenius(), 21, 1006,
     {"d\xE9""fectif", "ayin-ayin", "qal", "alphabet", "daguesh", "ton", "article", "verbe", "fort",
      "infinitif", "imp\xE9ratif", "participe", "quadrilit\xE8re", "nom", "genre", "masculin",
      "f\xE9minin", "d\xE9nominatif", "pluriel", "duel", "particule", "adverbe", "pr\xE9position",
      "conjonction", "interjection", "cohortatif", "jussif"}},
    // Stored pages: the document's page is the next one, and the document ends at 258.
    {"Cellerier", grammarChainCellerier(), 8, 257,
     {"pronom relatif", "infinitif absolu", "alphabet", "voyelle", "signes", "syllabe", "pronom", "qal",
      "niphal", "piel", "hiphil", "hophal", "hitpael", "imparfait", "d\xE9""fectif", "particule",
      "pr\xE9""fixe", "suffixe", "article", "temps", "futur", "infinitif", "imp\xE9ratif", "participe",
      "optatif", "personne", "pr\xE9gnante", "nominatif", "g\xE9nitif", "datif", "adverbe",
      "n\xE9gation", "pr\xE9position", "conjonction"}},
    {"Waltke", grammarChainWaltke(), 10, 789,
     {"histoire", "mot", "phrase", "sujet", "pr\xE9""dicat", "pr\xE9""fixe", "suffixe", "nombre",
      "singulier", "pluriel", "duel", "g\xE9nitif", "construit", "accusatif", "COD", "directionnel",
      "pr\xE9position", "apposition", "adjectif", "num\xE9ral", "cardinal", "ordinal", "personnel",
      "qal", "niphal", "piel", "poual", "hithpael", "conjugaison", "jussif", "imp\xE9ratif",
      "cohortatif", "infinitif construit", "participe", "subordination", "coordination"}},
    {"Weingreen", grammarChainWeingreen(), 5, 246,
     {"phon\xE9tique", "daghes", "pause", "duel", "conjonction", "absolu", "suffixe", "d\xE9monstratif",
      "possession", "imp\xE9ratif", "infinitif", "participe passif", "piel", "suffixe verbal",
      "infinitif construit"}},
    {"Abel", greek_chains::abel(), 13, 405,
     {"accusatif", "datif", "g\xE9nitif", "premi\xE8re d\xE9" "clinaison",
      "deuxi\xE8me d\xE9" "clinaison", "troisi\xE8me d\xE9" "clinaison", "aoriste second",
      "aoriste premier", "parfait", "pr\xE9sent", "imparfait", "aoriste", "accord", "genre",
      "pr\xE9position", "actif", "moyen", "passif", "indicatif", "subjonctif", "imp\xE9ratif", "optatif",
      "infinitif", "participe", "conjonction", "rh\xE9torique", "koin\xEA"}},
    {"BDF", greek_chains::bdf(), 31, 286,
     {"esprit", "adverbe", "sol\xE9" "cisme", "genre", "vocatif", "accusatif", "double accusatif",
      "g\xE9nitif", "partitif", "datif", "pr\xE9position", "adjectif", "pronom r\xE9" "fl\xE9" "chi",
      "pronom possessif", "pronom relatif", "pronom interrogatif", "pronom ind\xE9" "fini",
      "adjectif pronominal", "passif", "moyen", "temps", "indicatif pr\xE9sent", "aoriste",
      "imp\xE9ratif pr\xE9sent", "imp\xE9ratif aoriste", "mode", "subjonctif", "optatif", "imp\xE9ratif",
      "n\xE9gation"}},
    {"Robertson", greek_chains::robertson(), 170, 1116,
     {"s\xE9mitisme", "latinisme", "suffixe", "hypocoristique", "voyelle", "consonne", "pr\xE9sent",
      "futur", "parfait", "augment", "phrase", "cas", "nominatif", "vocatif", "accusatif", "g\xE9nitif",
      "locatif", "instrumental", "datif", "positif", "comparatif", "superlatif", "pronom possessif",
      "pronom intensif", "pronom r\xE9" "fl\xE9" "chi", "pronom r\xE9" "ciproque",
      "pronom d\xE9monstratif", "pronom relatif", "pronom interrogatif", "pronom ind\xE9" "fini",
      "pronom de n\xE9gation", "actif", "moyen", "passif", "subjonctif", "optatif", "imp\xE9ratif",
      "indicatif", "indirect"}},
};

const KeywordTest* firstNaming(std::span<const KeywordTest> chain, std::string_view keyword) {
    for (const KeywordTest& test : chain)
        for (const KeywordAlternative& a : test.alternatives)
            if (a.kind == KeywordMatch::Exact && a.first == keyword) return &test;
    return nullptr;
}

TEST(GrammarIndexes, EntriesWithoutSharedPageHaveAPageOfTheirOwn) {
    for (const OwnPages& index : kOwnPages) {
        SCOPED_TRACE(index.grammar);
        for (std::string_view keyword : index.keywords) {
            SCOPED_TRACE(std::string(keyword));
            // The keyword's own test answers it, not an earlier one.
            const KeywordTest* own = firstNaming(index.chain, keyword);
            ASSERT_NE(own, nullptr);
            const auto answer = firstKeywordMatch(index.chain, keyword);
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(*answer, own->result);
            int page = 0;
            const auto [end, error] = std::from_chars(answer->data(), answer->data() + answer->size(), page);
            ASSERT_TRUE(error == std::errc() && end == answer->data() + answer->size()) << *answer;
            EXPECT_GE(page, index.first);
            EXPECT_LE(page, index.last);
            // No other test of the chain answers that page.
            for (const KeywordTest& test : index.chain) {
                if (&test != own) {
                    EXPECT_NE(test.result, *answer);
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvanel
