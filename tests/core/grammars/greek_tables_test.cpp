#include "core/grammars/tables/greek.h"
#include "core/grammars/tables/greek_chains.h"

#include "chain_figures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace orvanel {
namespace {

using Table = std::string (*)(std::string_view);

TEST(GreekTables, EdgeCasesOfTheChains) {
    const struct {
        const char* member;
        Table table;
        const char* keyword;
        const char* answer;
    } cases[] = {
        // Contained texts near the head take every keyword holding them, first match wins.
        {"Abel", fctGrammaireAbel, "pronoms", "88"},
        {"Abel", fctGrammaireAbel, "pronominal", "88"},
        {"Abel", fctGrammaireAbel, "pronom personnel", "88"},
        {"Abel", fctGrammaireAbel, "adverbes", "92"},
        {"Abel", fctGrammaireAbel, "adverbe", "82"},
        {"Abel", fctGrammaireAbel, "degr\xE9 de comparaison", "83"},
        {"Abel", fctGrammaireAbel, "degr\xE9", "186"},
        {"Abel", fctGrammaireAbel, "proposition finale", "324"},
        {"Abel", fctGrammaireAbel, "finale (proposition)", "324"},
        {"Abel", fctGrammaireAbel, "finale", ""},
        {"Abel", fctGrammaireAbel, "circonstancielle", "332"},
        {"Abel", fctGrammaireAbel, "adverbiale", ""},
        {"Abel", fctGrammaireAbel, "proposition adverbiale", "332"},
        {"Abel", fctGrammaireAbel, "plus que parfait", "297"},
        {"Abel", fctGrammaireAbel, "plus-que-parfait", "297"},
        // Its own exact test answers before the pairs.
        {"Abel", fctGrammaireAbel, "imparfait", "286"},
        {"Abel", fctGrammaireAbel, "indicatif", "262"},
        {"Abel", fctGrammaireAbel, "omission de l'article", "154"},
        {"Abel", fctGrammaireAbel, "ordre des mots", "400"},
        {"Abel", fctGrammaireAbel, "cas", "202"},
        {"Abel", fctGrammaireAbel, "Cas", ""},
        {"Abel", fctGrammaireAbel, "cas ", ""},
        {"Boxus", fctGrammaireBoxus, "indicatif", "140"},
        {"Boxus", fctGrammaireBoxus, "futur", "149"},
        {"Boxus", fctGrammaireBoxus, "parfait du futur", "173"},
        {"Boxus", fctGrammaireBoxus, "futur ant\xE9rieur (parfait)", "173"},
        {"Boxus", fctGrammaireBoxus, "plus que parfait", "167"},
        {"Wallace", fctGrammaireWallace, "imp\xE9ratif", "5"},
        {"Wallace", fctGrammaireWallace, "g\xE9nitif", "5"},
        {"Wallace", fctGrammaireWallace, "genitif", ""},
        {"Smyth", fctGrammaireSmyth, "participe", ""},
        {"Smyth", fctGrammaireSmyth, "adjectif", ""},
        {"Smyth", fctGrammaireSmyth, "verbe", "404"},
        {"Smyth", fctGrammaireSmyth, "pr\xE9sent", "436"},
        {"Burnouf", fctGrammaireBurnouf, "pr\xE9sent", ""},
        {"Burnouf", fctGrammaireBurnouf, "adjectif num\xE9ral", "63"},
        {"Burnouf", fctGrammaireBurnouf, "num\xE9ral", ""},
        {"Burnouf", fctGrammaireBurnouf, "g\xE9nitif", "246"},
        {"Burton", fctGrammaireBurton, "participe pr\xE9sent", "73"},
        {"Burton", fctGrammaireBurton, "participe", "185"},
        {"Burton", fctGrammaireBurton, "participe imparfait", "95"},
        {"Burton", fctGrammaireBurton, "participe plus que parfait", "95"},
        {"Burton", fctGrammaireBurton, "pr\xE9sent", "20"},
        {"Burton", fctGrammaireBurton, "pr\xE9sent de l'indicatif", "20"},
        {"Burton", fctGrammaireBurton, "verbe et n\xE9gation", "165"},
        {"Conybeare", fctGrammaireConybeare, "nominatif", "49"},
        {"Conybeare", fctGrammaireConybeare, "vocatif et nominatif", "48"},
        {"Conybeare", fctGrammaireConybeare, "futur", "59"},
        {"Conybeare", fctGrammaireConybeare, "futur parfait", "60"},
        {"Conybeare", fctGrammaireConybeare, "nom", "25"},
        {"Botte", fctGrammaireBotte, "koin\xEA", "11"},
        {"Botte", fctGrammaireBotte, "koin\xE8", "11"},
        {"Botte", fctGrammaireBotte, "premi\xE8re d\xE9" "clinaison", "19"},
        {"Botte", fctGrammaireBotte, "proposition relative", "74"},
        {"Botte", fctGrammaireBotte, "omission de l'article", "42"},
        {"Botte", fctGrammaireBotte, "ordre des mots", "38"},
        {"Botte", fctGrammaireBotte, "formation", "38"},
        {"Thrall", fctGrammaireThrall, "particules", "11"},
        {"Thrall", fctGrammaireThrall, "Particule", ""},
        {"Votaw", fctGrammaireVotaw, "infinitive", "1"},
        {"Votaw", fctGrammaireVotaw, "infinitif", "1"},
        {"Votaw", fctGrammaireVotaw, "Infinitif", ""},
        // "article" in five tables; "Article" in none.
        {"Eulalie", fctGrammaireEulalie, "article", "172"},
        {"Greenlee", fctGrammaireGreenlee, "article", "16"},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "article", "151"},
        {"BDF", fctGrammaireBDF, "article", "161"},
        {"Robertson", fctGrammaireRobertson, "article", "785"},
        {"Eulalie", fctGrammaireEulalie, "Article", ""},
        {"Greenlee", fctGrammaireGreenlee, "Article", ""},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "Article", ""},
        {"BDF", fctGrammaireBDF, "Article", ""},
        {"Robertson", fctGrammaireRobertson, "Article", ""},
        {"Eulalie", fctGrammaireEulalie, "pronom interrogatif", "59"},
        {"Greenlee", fctGrammaireGreenlee, "adjectifs", "10"},
        {"Greenlee", fctGrammaireGreenlee, "pronom", "11"},
        {"Greenlee", fctGrammaireGreenlee, "pronoms", "24"},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "imparfait", "373"},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "plus-que-parfait", "394"},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "parfait", "394"},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "r\xE8gle de Colwell", "186"},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "colwell", ""},
        {"WallaceGGBB", fctGrammaireWallaceGGBB, "absence d'article", "173"},
        {"BDF", fctGrammaireBDF, "latinisme", "34"},
        {"BDF", fctGrammaireBDF, "latinismes", "53"},
        {"BDF", fctGrammaireBDF, "article et kai", "174"},
        {"BDF", fctGrammaireBDF, "1\xE8re d\xE9" "clinaison", "55"},
        {"BDF", fctGrammaireBDF, "omission du verbe", "100"},
        {"BDF", fctGrammaireBDF, "omission du sujet", "102"},
        {"BDF", fctGrammaireBDF, "ordre des mots", "278"},
        {"BDF", fctGrammaireBDF, "style", "286"},
        {"BDF", fctGrammaireBDF, "de", "261"},
        {"BDF", fctGrammaireBDF, "participe", "87"},
        {"Robertson", fctGrammaireRobertson, "pr\xE9position", "606"},
        {"Robertson", fctGrammaireRobertson, "composition", "266"},
        {"Robertson", fctGrammaireRobertson, "ordre des mots", "491"},
        {"Robertson", fctGrammaireRobertson, "position de l'adverbe", "491"},
        {"Robertson", fctGrammaireRobertson, "Aktionsart", "427"},
        {"Robertson", fctGrammaireRobertson, "aktionsart", ""},
        {"Robertson", fctGrammaireRobertson, "ponctuation", "3332"},
        {"Robertson", fctGrammaireRobertson, "infinitif", "449"},
        {"Robertson", fctGrammaireRobertson, "indicatif", "960"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " / " + c.keyword);
        EXPECT_EQ(c.table(c.keyword), c.answer);
    }
}

TEST(GreekTables, OnlineGrammarsAnswerAnAddressOnTheSite) {
    const std::string site = "https://library.example.org";
    const std::string cox = site + "/hopper/text.jsp?doc=Perseus:text:1999.04.0052:chapter=";
    const std::string gild = site + "/cgi-bin/ptext?doc=Perseus%3Atext%3A1999.04.0074&query=head%3D%23";
    const struct {
        const char* keyword;
        std::string cox, gildersleeve;
    } cases[] = {
        {"nominatif", cox + "1:form=nom", gild + "3"},
        {"nominatif pour vocatif", "", gild + "12"},
        {"vocatif au lieu du nominatif", "", gild + "12"},
        {"futur", cox + "2:form=fut", gild + "225"},
        {"parfait", cox + "2:form=perf", gild + "196"},
        {"futur du parfait", cox + "2:form=futperf", gild + "238"},
        {"parfait futur", cox + "2:form=futperf", gild + "238"},
        {"position de l'adjectif et de l'article", "", gild + "441"},
        {"copule", "", gild + "40"},
        {"la copule", "", gild + "40"},
        {"participe pr\xE9sent", "", gild + "276"},
        {"moyen", cox + "3:form=mid", gild + "130"},
        {"Futur", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(fctGrammaireCox(c.keyword, site), c.cox);
        EXPECT_EQ(fctGrammaireGildersleeve(c.keyword, site), c.gildersleeve);
    }
}

TEST(GreekTables, EmptyKeywordIsTreatedByNoGrammar) {
    for (Table table : {fctGrammaireAbel, fctGrammaireBoxus, fctGrammaireWallace, fctGrammaireSmyth,
                        fctGrammaireBurnouf, fctGrammaireBurton, fctGrammaireConybeare, fctGrammaireBotte,
                        fctGrammaireThrall, fctGrammaireVotaw, fctGrammaireEulalie, fctGrammaireGreenlee,
                        fctGrammaireBDF, fctGrammaireRobertson, fctGrammaireWallaceGGBB})
        EXPECT_EQ(table(""), "");
}

// The figures each grammar's index is known by: chain length (where every test is listed), distinct
// exact keywords, contained texts and pairs, distinct answers. -1: not checked.
TEST(GreekTables, ChainsHaveTheirIndexFigures) {
    const struct {
        const char* member;
        std::span<const KeywordTest> chain;
        int tests, exacts, contained, pairs, answers;
        bool pages;  // answers are page numbers
    } members[] = {
        {"Abel", greek_chains::abel(), 68, 47, 13, 12, 54, true},
        {"Boxus", greek_chains::boxus(), 20, 19, 0, 1, 19, true},
        {"Wallace", greek_chains::wallace(), 24, 24, 0, 0, 23, true},
        {"Smyth", greek_chains::smyth(), 23, 25, 0, 0, 19, true},
        {"Burnouf", greek_chains::burnouf(), 21, 30, 0, 0, 16, true},
        {"Cox", greek_chains::cox(), 22, 21, 0, 1, 21, false},
        {"Gildersleeve", greek_chains::gildersleeve(), 38, 31, 1, 6, 35, true},
        {"Burton", greek_chains::burton(), 21, 15, 0, 6, 18, true},
        {"Conybeare", greek_chains::conybeare(), 22, 25, 0, 2, 17, true},
        {"Botte", greek_chains::botte(), 38, 43, 4, 1, 26, true},
        {"Thrall", greek_chains::thrall(), 1, 2, 0, 0, 1, true},
        {"Votaw", greek_chains::votaw(), 1, 2, 0, 0, 1, true},
        {"Eulalie", greek_chains::eulalie(), 24, 35, 0, 0, 24, true},
        {"Greenlee", greek_chains::greenlee(), -1, 34, 0, 0, 21, true},
        {"WallaceGGBB", greek_chains::wallaceGgbb(), 39, 40, 5, 2, 39, true},
        {"BDF", greek_chains::bdf(), -1, 96, 11, 3, 76, true},
        {"Robertson", greek_chains::robertson(), -1, 77, 1, 4, 77, true},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.member);
        for (const KeywordTest& test : m.chain) {
            EXPECT_NE(test.alternatives.size(), 0u);
            if (m.pages && !test.result.empty()) {
                EXPECT_NE(test.result.front(), '0') << test.result;
                EXPECT_EQ(test.result.find_first_not_of("0123456789"), std::string_view::npos) << test.result;
            }
        }
        const test::ChainFigures figures = test::figuresOf(m.chain);
        if (m.tests >= 0) {
            EXPECT_EQ(m.chain.size(), static_cast<std::size_t>(m.tests));
        }
        EXPECT_EQ(figures.exact, static_cast<std::size_t>(m.exacts));
        EXPECT_EQ(figures.contained, static_cast<std::size_t>(m.contained));
        EXPECT_EQ(figures.pairs, static_cast<std::size_t>(m.pairs));
        if (m.answers >= 0) {
            EXPECT_EQ(figures.pages, static_cast<std::size_t>(m.answers));
        }
    }
}

}  // namespace
}  // namespace orvanel
