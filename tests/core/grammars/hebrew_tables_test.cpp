#include "core/grammars/tables/hebrew.h"
#include "core/grammars/tables/hebrew_chains.h"

#include "chain_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace orvanel {
namespace {

using Table = std::string (*)(std::string_view);

TEST(HebrewTables, Answers) {
    const struct {
        const char* table;
        Table answer;
        std::string keyword;
        std::string page;
    } cases[] = {
        // Joüon: contained texts and pairs divide a word with the exact tests around them.
        {"Jouon", fctGrammaireJouon, "", ""},
        {"Jouon", fctGrammaireJouon, "waw", "265"},
        {"Jouon", fctGrammaireJouon, "waw conversif", "161"},
        {"Jouon", fctGrammaireJouon, "conversif", "160"},
        {"Jouon", fctGrammaireJouon, "qal conversif", "51"},
        {"Jouon", fctGrammaireJouon, "pr\xE9position", "201"},
        {"Jouon", fctGrammaireJouon, "pr\xE9positions", "137"},
        {"Jouon", fctGrammaireJouon, "construit", "111"},
        {"Jouon", fctGrammaireJouon, "\xE9tat construit", "193"},
        {"Jouon", fctGrammaireJouon, "infinitif construit", "180"},
        {"Jouon", fctGrammaireJouon, "qal", "48"},
        {"Jouon", fctGrammaireJouon, "parfait du qal", "50"},
        {"Jouon", fctGrammaireJouon, "parfait", "148"},
        {"Jouon", fctGrammaireJouon, "imparfait", "148"},
        {"Jouon", fctGrammaireJouon, "futur", "52"},
        {"Jouon", fctGrammaireJouon, "futur pass\xE9", "151"},
        {"Jouon", fctGrammaireJouon, "futur inverti", "161"},
        {"Jouon", fctGrammaireJouon, "verbe", "47"},
        {"Jouon", fctGrammaireJouon, "verbe et suffixes", "66"},
        {"Jouon", fctGrammaireJouon, "inaccompli et suffixes", "67"},
        {"Jouon", fctGrammaireJouon, "nom avec suffixe", "115"},
        {"Jouon", fctGrammaireJouon, "hatef", "18"},
        {"Jouon", fctGrammaireJouon, "hatef et gutturale", "32"},
        {"Jouon", fctGrammaireJouon, "nombres", "131"},
        {"Jouon", fctGrammaireJouon, "Nombres", "302"},
        {"Jouon", fctGrammaireJouon, "Gen\xE8se", "300"},
        {"Jouon", fctGrammaireJouon, "versets", "300"},
        {"Jouon", fctGrammaireJouon, "1 Jean", "312"},
        {"Jouon", fctGrammaireJouon, "Sophonie", ""},
        {"Jouon", fctGrammaireJouon, "Gesenius", "4"},
        {"Jouon", fctGrammaireJouon, "gesenius", ""},
        {"Jouon", fctGrammaireJouon, "verbe ", ""},
        // Joüon: keywords named by two tests take the first one's page.
        {"Jouon", fctGrammaireJouon, "participe", "170"},
        {"Jouon", fctGrammaireJouon, "nom", "205"},
        {"Jouon", fctGrammaireJouon, "pronom relatif", "224"},
        {"Jouon", fctGrammaireJouon, "accusatif indirect", "189"},
        {"Jouon", fctGrammaireJouon, "dagesh", "18"},
        {"Jouon", fctGrammaireJouon, "formes nominales", "234"},
        {"Jouon", fctGrammaireJouon, "mode volitif", "145"},
        {"Jouon", fctGrammaireJouon, "weqatalti", "51"},
        {"Jouon", fctGrammaireJouon, "le weqatalti", "148"},
        // An exact test answers before the contained "qal" (148) is tried.
        {"Jouon", fctGrammaireJouon, "passif du qal", "63"},

        {"Guide", fctGrammaireGuide, "BHS", "11"},
        {"Guide", fctGrammaireGuide, "massorah parva", "5"},
        {"Guide", fctGrammaireGuide, "nombres", "6"},
        {"Guide", fctGrammaireGuide, "k\xE9tib", "7"},
        {"Guide", fctGrammaireGuide, "latin", "23"},
        {"Guide", fctGrammaireGuide, "manuscrits", "26"},
        {"Guide", fctGrammaireGuide, "bhs", ""},
        {"Guide", fctGrammaireGuide, "Latin", ""},
        {"Guide", fctGrammaireGuide, "ketib", ""},
        {"Guide", fctGrammaireGuide, "qere", ""},
        {"Guide", fctGrammaireGuide, "apparat critique du Pentateuque", ""},

        {"Driver", fctGrammaireDriver, "qal", "1"},
        {"Driver", fctGrammaireDriver, "cantilation", "1"},
        {"Driver", fctGrammaireDriver, "cantillation", "1"},
        {"Driver", fctGrammaireDriver, "cons\xE9""cutif", "1"},
        {"Driver", fctGrammaireDriver, "waw conversif", ""},
        {"Driver", fctGrammaireDriver, "Qal", ""},

        {"Gesenius", fctGrammaireGesenius, "pronom d\xE9monstratif", "829"},
        {"Gesenius", fctGrammaireGesenius, "pronom d\xE9monstratif h\xE9""breu", "827"},
        {"Gesenius", fctGrammaireGesenius, "imparfait avec suffixe de pronom", "472"},
        {"Gesenius", fctGrammaireGesenius, "parfait avec suffixe de pronom", "833"},
        {"Gesenius", fctGrammaireGesenius, "verbe au parfait avec suffixe de pronom", "442"},
        {"Gesenius", fctGrammaireGesenius, "imparfait", "96"},
        {"Gesenius", fctGrammaireGesenius, "parfait du qal", "90"},
        {"Gesenius", fctGrammaireGesenius, "imparfait du qal", "90"},
        {"Gesenius", fctGrammaireGesenius, "voyelles", "436"},
        {"Gesenius", fctGrammaireGesenius, "demi-voyelle", "430"},
        {"Gesenius", fctGrammaireGesenius, "waw cons\xE9""cutif", "139"},
        {"Gesenius", fctGrammaireGesenius, "imparfait et waw cons\xE9""cutif", "132"},
        {"Gesenius", fctGrammaireGesenius, "waw adversatif", "881"},  // "waw" stands before "adversat"
        {"Gesenius", fctGrammaireGesenius, "waw copulatif", "881"},
        {"Gesenius", fctGrammaireGesenius, "g\xE9nitif", "557"},
        {"Gesenius", fctGrammaireGesenius, "COD", "260"},
        {"Gesenius", fctGrammaireGesenius, "cod", ""},
        {"Gesenius", fctGrammaireGesenius, "index des versets", "886"},
        {"Gesenius", fctGrammaireGesenius, "apocop\xE9", "21"},
        {"Gesenius", fctGrammaireGesenius, "qal parfait", "90"},
        {"Gesenius", fctGrammaireGesenius, "qal", "92"},
        // First match wins, also where a later test names the keyword.
        {"Gesenius", fctGrammaireGesenius, "pronom interrogatif", "854"},
        {"Gesenius", fctGrammaireGesenius, "pronom relatif", "230"},
        {"Gesenius", fctGrammaireGesenius, "infinitif construit", "557"},
        {"Gesenius", fctGrammaireGesenius, "construit", "557"},
        {"Gesenius", fctGrammaireGesenius, "aleph-p\xE9", "638"},
        {"Gesenius", fctGrammaireGesenius, "yod-pe", "515"},
        {"Gesenius", fctGrammaireGesenius, "apposition", "588"},

        {"Cellerier", fctGrammaireCellerier, "pronom personnel", " 174"},
        {"Cellerier", fctGrammaireCellerier, "nom", " 94"},
        {"Cellerier", fctGrammaireCellerier, "poual", " 40"},
        {"Cellerier", fctGrammaireCellerier, "accusatif", " 216"},
        {"Cellerier", fctGrammaireCellerier, "interjection", " 258"},
        {"Cellerier", fctGrammaireCellerier, "Nom", ""},
        {"Cellerier", fctGrammaireCellerier, "h\xE9""breu", ""},
        {"Cellerier", fctGrammaireCellerier, "qal", " 34"},

        {"Auvray", fctGrammaireAuvray, "suffixe verbal", "18"},
        {"Auvray", fctGrammaireAuvray, "construit", "12"},
        {"Auvray", fctGrammaireAuvray, "cons\xE9""cutif", "25"},
        {"Auvray", fctGrammaireAuvray, "Qal", ""},
        {"Auvray", fctGrammaireAuvray, "qal ", ""},

        {"Waltke", fctGrammaireWaltke, "adverbe", "403"},
        {"Waltke", fctGrammaireWaltke, "h\xE9""breu", "10"},
        {"Waltke", fctGrammaireWaltke, "h\xE9""breu biblique", "789"},
        {"Waltke", fctGrammaireWaltke, "pronom relatif", "391"},
        {"Waltke", fctGrammaireWaltke, "pronom personnel", ""},
        {"Waltke", fctGrammaireWaltke, "massor\xE9tique", "35"},
        {"Waltke", fctGrammaireWaltke, "Massor\xE8tes", "35"},
        {"Waltke", fctGrammaireWaltke, "massor\xE8tes", ""},
        {"Waltke", fctGrammaireWaltke, "interrogative", "781"},
        {"Waltke", fctGrammaireWaltke, "question", "781"},
        {"Waltke", fctGrammaireWaltke, "interrogatif", "375"},
        {"Waltke", fctGrammaireWaltke, "exclamatif", "768"},
        {"Waltke", fctGrammaireWaltke, "exclamative", "768"},
        {"Waltke", fctGrammaireWaltke, "exclamation", "768"},

        {"Weingreen", fctGrammaireWeingreen, "matres lectionis", "11"},
        {"Weingreen", fctGrammaireWeingreen, "mater", "11"},
        {"Weingreen", fctGrammaireWeingreen, "quiescente", "22"},
        {"Weingreen", fctGrammaireWeingreen, "quiescent", "22"},
        {"Weingreen", fctGrammaireWeingreen, "gutturales", "23"},
        {"Weingreen", fctGrammaireWeingreen, "pronom interrogatif", "27"},
        {"Weingreen", fctGrammaireWeingreen, "interrogatif", "84"},
        {"Weingreen", fctGrammaireWeingreen, "pr\xE9position ins\xE9parable", "30"},
        {"Weingreen", fctGrammaireWeingreen, "ins\xE9parable", "30"},
        {"Weingreen", fctGrammaireWeingreen, "waw cons\xE9""cutif", "94"},
        {"Weingreen", fctGrammaireWeingreen, "verbe \xE0 l'\xE9tat construit", "99"},
        {"Weingreen", fctGrammaireWeingreen, "faible", "143"},
        {"Weingreen", fctGrammaireWeingreen, "nombre", "21"},
        {"Weingreen", fctGrammaireWeingreen, "nombres", "246"},
        {"Weingreen", fctGrammaireWeingreen, "chiffres", "246"},

        {"Ingelaere", fctGrammaireIngelaere, "suffixe verbal", "4"},
        {"Ingelaere", fctGrammaireIngelaere, "adverbe", "6"},
        {"Ingelaere", fctGrammaireIngelaere, "imparfait", "6"},
        {"Ingelaere", fctGrammaireIngelaere, "inaccompli", "6"},
        {"Ingelaere", fctGrammaireIngelaere, "participe passif", "7"},
        {"Ingelaere", fctGrammaireIngelaere, "qattal", "6"},
        {"Ingelaere", fctGrammaireIngelaere, "Qal", ""},
        {"Ingelaere", fctGrammaireIngelaere, "pronom relatif", "4"},
        {"Ingelaere", fctGrammaireIngelaere, "temps", "6"},

        {"Scott", fctGrammaireScott, "tiqqune sopherim", "13"},
        {"Scott", fctGrammaireScott, "sopherim", "10"},
        {"Scott", fctGrammaireScott, "verset", "6"},
        {"Scott", fctGrammaireScott, "versets", ""},
        {"Scott", fctGrammaireScott, "accents", "18"},
        {"Scott", fctGrammaireScott, "cantilation", "23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ": " + c.keyword);
        EXPECT_EQ(c.answer(c.keyword), c.page);
    }
}

// One keyword through every Hebrew table, in the order the grammar help window lists them.
TEST(HebrewTables, ArticleInEveryTable) {
    EXPECT_EQ(fctGrammaireJouon("article"), "211");
    EXPECT_EQ(fctGrammaireWeingreen("article"), "27");
    EXPECT_EQ(fctGrammaireGesenius("article"), "280");
    EXPECT_EQ(fctGrammaireWaltke("article"), "306");
    EXPECT_EQ(fctGrammaireCellerier("article"), " 122");
    EXPECT_EQ(fctGrammaireAuvray("article"), "8");
    EXPECT_EQ(fctGrammaireScott("article"), "");
    EXPECT_EQ(fctGrammaireIngelaere("article"), "3");
    EXPECT_EQ(fctGrammaireGuide("article"), "");
    EXPECT_EQ(fctGrammaireDriver("article"), "");
}

using Figures = test::ChainFigures;
using test::figuresOf;

// The shape of each chain against the figures of the grammars' indexes, to catch a dropped,
// doubled or misfiled alternative.
TEST(HebrewTables, ChainFigures) {
    const Figures jouon = figuresOf(grammarChainJouon());
    EXPECT_EQ(jouon.tests, 147u);
    EXPECT_EQ(jouon.exact, 229u);
    EXPECT_EQ(jouon.contained, 44u);
    EXPECT_EQ(jouon.pairs, 13u);
    EXPECT_EQ(jouon.pages, 137u);

    const Figures guide = figuresOf(grammarChainGuide());
    EXPECT_EQ(guide.exact, 42u);
    EXPECT_EQ(guide.texts, 42u);
    EXPECT_EQ(guide.pages, 10u);

    const Figures driver = figuresOf(grammarChainDriver());
    EXPECT_EQ(driver.exact, 36u);
    EXPECT_EQ(driver.texts, 36u);

    const Figures gesenius = figuresOf(grammarChainGesenius());
    EXPECT_EQ(gesenius.tests, 104u);
    EXPECT_EQ(gesenius.texts, 136u);
    EXPECT_EQ(gesenius.pages, 99u);
    size_t looksInside = 0;
    for (const KeywordTest& test : grammarChainGesenius())
        for (const KeywordAlternative& a : test.alternatives)
            if (a.kind != KeywordMatch::Exact) {
                ++looksInside;
                break;
            }
    EXPECT_EQ(looksInside, 52u);

    const Figures cellerier = figuresOf(grammarChainCellerier());
    EXPECT_EQ(cellerier.tests, 47u);
    EXPECT_EQ(cellerier.exact, 49u);
    EXPECT_EQ(cellerier.texts, 49u);
    EXPECT_EQ(cellerier.pages, 44u);

    const Figures auvray = figuresOf(grammarChainAuvray());
    EXPECT_EQ(auvray.exact, 31u);
    EXPECT_EQ(auvray.texts, 31u);
    EXPECT_EQ(auvray.pages, 14u);

    const Figures waltke = figuresOf(grammarChainWaltke());
    EXPECT_EQ(waltke.tests, 68u);
    EXPECT_EQ(waltke.texts, 69u);
    EXPECT_EQ(waltke.pages, 55u);

    const Figures weingreen = figuresOf(grammarChainWeingreen());
    EXPECT_EQ(weingreen.tests, 66u);
    EXPECT_EQ(weingreen.texts, 103u);
    EXPECT_EQ(weingreen.pages, 49u);

    const Figures ingelaere = figuresOf(grammarChainIngelaere());
    EXPECT_EQ(ingelaere.tests, 33u);
    EXPECT_EQ(ingelaere.texts, 40u);
    EXPECT_EQ(ingelaere.pages, 11u);

    const Figures scott = figuresOf(grammarChainScott());
    EXPECT_EQ(scott.tests, 28u);
    EXPECT_EQ(scott.texts, 32u);
    EXPECT_EQ(scott.contained, 21u);
    EXPECT_EQ(scott.pages, 13u);

    EXPECT_EQ(scriptureIndexJouon().size(), 13u);
}

TEST(ScriptureIndexes, BookPages) {
    const struct {
        std::string text;
        std::optional<std::string> jouon, abel;
    } cases[] = {
        {"Gen\xE8se", "300", "424"},
        {"Gen\xE8se 12", "300", "424"},
        {"Nombres", "302", "425"},
        {"nombres", std::nullopt, std::nullopt},
        {"Cantique", "311", std::nullopt},
        {"Ezra", "311", std::nullopt},
        {"Lamentations", "311", "428"},
        {"Matthieu", "312", "429"},
        {"Jean", "312", "439"},
        {"1 Jean", "312", "451"},
        {"1 Jean 3", "312", "451"},
        {"2 Jean", "312", "451"},
        {"3 Jean", "312", "451"},
        {"Jude", std::nullopt, "451"},
        {"Judith", std::nullopt, "427"},
        {"Apocalypse", "312", std::nullopt},
        {"R\xE9v\xE9lation", "312", "452"},
        {"Job et Gen\xE8se", "300", "424"},
        {"Sophonie", std::nullopt, std::nullopt},
        {"Galates", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fctJouonVersets(c.text), c.jouon);
        EXPECT_EQ(fctAbelVersets(c.text), c.abel);
    }
}

}  // namespace
}  // namespace orvanel
