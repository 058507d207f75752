#include "core/shell/search_box.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;
using Action = SearchDecision::Action;

TEST(SearchBox, HistoryPageTable) {
    const struct {
        const char* book;
        const char* page;
    } cases[] = {{"1", "968"}, {"3", "1003"}, {"10", "1150"}, {"11", "x"}, {"", "x"}, {" 3", "x"}, {"03", "x"}};
    for (const auto& c : cases) {
        std::string page = "x";
        HE(c.book, page);
        EXPECT_EQ(page, c.page) << c.book;
    }
}

TEST(SearchBox, DispatchOfTypedLines) {
    const struct {
        const char* typed;  // UTF-8
        const char* version;
        Action action;
        const char* text;
        const char* versionAfter;
        int page;
    } cases[] = {
        {"  jn 3:16 ", "LSG", Action::Reference, "jn 3:16", "LSG", 0},
        {"tmn shalom", "LSG", Action::Concordance, "shalom", "TMN", 0},
        {"tm gn 1:1", "LSG", Action::Reference, "gn 1:1", "TM*", 0},
        {"tm ~yhla", "LSG", Action::Concordance, "~yhla", "TM", 0},  // the Hebrew text's search
        {"na logos", "LSG", Action::Concordance, "logos", "NA27*", 0},
        {"TMN shalom", "LSG", Action::Concordance, "TMN shalom", "LSG", 0},  // prefixes keep their case
        {"he 3", "LSG", Action::History, "he 3", "LSG", 1003},
        {"HE 10", "LSG", Action::History, "HE 10", "LSG", 1150},
        {"he 11", "LSG", Action::VersionMessage, "he 11", "LSG", 0},  // the History has ten books
        {"he 99", "LSG", Action::VersionMessage, "he 99", "LSG", 0},
        {"he3", "LSG", Action::History, "he3", "LSG", 0},
        {"he", "LSG", Action::History, "he", "LSG", 0},
        {"HE", "LSG", Action::History, "HE", "LSG", 0},
        // Other words holding "he" are searched, as any word.
        {"the", "LSG", Action::Concordance, "the", "LSG", 0},
        {"!ahe", "LSG", Action::GreekAnalysis, "!ahe", "LSG", 0},
        {"theos", "NA27", Action::Concordance, "theos", "NA27", 0},
        {"lsg chef", "NA27", Action::Concordance, "chef", "LSG", 0},
        {"riche", "LSG", Action::Concordance, "riche", "LSG", 0},
        {"chez", "LSG", Action::Concordance, "chez", "LSG", 0},
        {"shema", "TAL", Action::Concordance, "shema", "TAL", 0},
        {"hey", "LSG", Action::Concordance, "hey", "LSG", 0},
        {"He 3", "LSG", Action::Concordance, "He 3", "LSG", 0},
        {"thème", "LSG", Action::Concordance, "thème", "LSG", 0},  // six bytes: no History
        {"!logos", "LSG", Action::GreekAnalysis, "!logos", "LSG", 0},
        {"!logos 1:1", "LSG", Action::GreekAnalysis, "!logos 1:1", "LSG", 0},
        {")logos", "LSG", Action::LemmaSearch, ")logos", "LSG", 0},
        {"lumière", "LSG", Action::Concordance, "lumière", "LSG", 0},
        {"logos", "JOS", Action::Concordance, "logos", "JOS", 0},
        {"Homere", "HH", Action::Concordance, "Homere", "HH", 0},
        {"lumière", "BFC", Action::VersionMessage, "lumière", "BFC", 0},
        {"lumière", "TM*", Action::VersionMessage, "lumière", "TM*", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string typed = W(c.typed);
        const SearchDecision d = searchDispatch({typed, W("État"), c.version});
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.text, W(c.text));
        EXPECT_EQ(d.version, c.versionAfter);
        EXPECT_TRUE(d.startsSearch);
        if (c.action == Action::History) {
            EXPECT_EQ(d.page, c.page);
        }
        if (c.action == Action::VersionMessage && d.text.rfind("he ", 0) == 0) {
            EXPECT_EQ(d.message, W("L'Histoire ecclésiastique n'a pas de livre " + d.text.substr(3) +
                                   " : tapez « he » suivi d'un numéro de livre de 1 à 10."));
        } else if (c.action == Action::VersionMessage) {
            EXPECT_EQ(d.message, "La recherche est possible pour les versions suivantes: NA27, TM, BHS, LXX, TMN, LSG, "
                                 "VUL, TAL, HH\n\nFonction non disponible.");
        }
    }
}

TEST(SearchBox, ConcordanceByVersionAndItsResultWindow) {
    const struct {
        const char* version;
        std::optional<Concordance> concordance;
    } cases[] = {
        {"LSG", Concordance::LSG}, {"NA27", Concordance::NA27}, {"NA27*", Concordance::NA27},
        {"JOS", Concordance::NA27}, {"LXX", Concordance::LXX}, {"BHS", Concordance::TM},
        {"TM", Concordance::TM},   {"VUL", Concordance::VUL},   {"TMN", Concordance::TMN},
        {"TAL", Concordance::TAL}, {"HH", Concordance::HH},     {"TM*", std::nullopt},
        {"BHS*", std::nullopt},    {"JOS-E", std::nullopt},     {"lsg", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(concordanceFor(c.version), c.concordance) << c.version;

    SearchDecision d = searchDispatch({"shalom", W("État"), "TMN"});
    EXPECT_EQ(d.resultPage, "\\modules\\TMN\\TMN.html");
    EXPECT_EQ(d.resultCaption, "shalom dans TMN");
    d = searchDispatch({"amour", "", "LSG"});
    EXPECT_EQ(d.resultPage, "\\modules\\TC\\temp.htm");
    EXPECT_EQ(d.resultCaption, "amour dans LSG");
    d = searchDispatch({"ode", "", "HH"});
    EXPECT_TRUE(d.resultPage.empty());  // the list window shows its own results
}

TEST(SearchBox, ReferencesAndTheJosephusRule) {
    const struct {
        const char* typed;
        const char* version;
        const char* book;  // UTF-8; empty: the reference message
        const char* chapter;
        const char* verse;
        const char* versionAfter;
    } cases[] = {
        {"jn 3:16", "LSG", "Jean", "3", "16", "LSG"},
        {"Jean 3:16", "LSG", "Jean", "3", "16", "LSG"},
        {"jean 3:16", "LSG", "Jean", "3", "16", "LSG"},
        {"GN 1:3", "LSG", "Genèse", "1", "3", "LSG"},
        {"gn  1 : 3 ", "TOB", "Genèse", "1", "3", "TOB"},
        {"éphésiens 2:8", "LSG", "Éphésiens", "2", "8", "LSG"},
        {"aj 1:1", "JOS-E", "Antiquités judaïques", "1", "1", "JOS"},
        {"Vita 4:2", "LSG", "Vita", "4", "2", "JOS"},
        {"apion 1:3", "LSG", "Apion", "1", "3", "JOS"},
        // The book's other French name, as some files spell it, reads as the name every reader knows.
        {"Apocalypse 22:21", "NBS", "Révélation", "22", "21", "NBS"},
        {"apocalypse 22:21", "LSG", "Révélation", "22", "21", "LSG"},
        {"Habakuk 1:1", "NBS", "Habaquq", "1", "1", "NBS"},
        {"1 Jean 2:1", "LSG", "", "", "", "LSG"},
        {"Gen1:1", "LSG", "", "", "", "LSG"},
        {"zz 1:1", "LSG", "", "", "", "LSG"},
        {"jn 3:16:2", "LSG", "Jean", "3", "16:2", "LSG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const SearchDecision d = searchDispatch({W(c.typed), "", c.version});
        if (*c.book) {
            ASSERT_EQ(d.action, Action::Reference);
            EXPECT_EQ(d.book, W(c.book));
            EXPECT_EQ(d.chapter, c.chapter);
            EXPECT_EQ(d.verse, c.verse);
        } else {
            ASSERT_EQ(d.action, Action::ReferenceMessage);
            EXPECT_EQ(d.message, W(std::string(c.typed) + ": référence non reconnue.\n\nReportez vous à l'Aide."));
        }
        EXPECT_EQ(d.version, c.versionAfter);
    }
}

TEST(SearchBox, ShortTextAsksFirst) {
    const struct {
        const char* typed;
        bool asks;
    } cases[] = {{"a", true}, {"ab", true}, {")a", true}, {"abc", false}, {"  ab  ", true}, {"ab:", false}};
    for (const auto& c : cases) EXPECT_EQ(searchDispatch({c.typed, "", "LSG"}).askShortText, c.asks) << c.typed;
}

TEST(SearchBox, AnEmptyBoxIsRefusedWithoutAQuestion) {
    for (const char* version : {"LXX", "LSG", "HH", "BFC"})
        for (const char* typed : {"", "   "}) {
            SCOPED_TRACE(std::string(version) + " [" + typed + "]");
            const SearchDecision d = searchDispatch({typed, "", version});
            EXPECT_EQ(d.action, Action::NothingToSearch);
            EXPECT_EQ(d.message, kNothingToSearchMessage);
            EXPECT_FALSE(d.askShortText);
            EXPECT_FALSE(d.startsSearch);
            EXPECT_EQ(d.version, version);
        }
}

// A version prefix with no word after it is said, the version left as it was; the same letters
// without their blank are a short word, asked about and searched.
TEST(SearchBox, APrefixWithoutItsWordIsSaid) {
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"na ", "Tapez apr\xE8s \xAB na \xBB le mot \xE0 rechercher dans NA27*."},
        {"  tm   ", "Tapez apr\xE8s \xAB tm \xBB le mot \xE0 rechercher dans TM."},
        {"tmn ", "Tapez apr\xE8s \xAB tmn \xBB le mot \xE0 rechercher dans TMN."},
        {"lxx  ", "Tapez apr\xE8s \xAB lxx \xBB le mot \xE0 rechercher dans LXX."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const SearchDecision d = searchDispatch({c.typed, "", "LSG"});
        EXPECT_EQ(d.action, Action::NothingToSearch);
        EXPECT_EQ(d.message, c.said);
        EXPECT_FALSE(d.askShortText);
        EXPECT_EQ(d.version, "LSG");
    }
    const SearchDecision word = searchDispatch({"na", "", "NA27*"});
    EXPECT_EQ(word.action, Action::Concordance);
    EXPECT_TRUE(word.askShortText);
    EXPECT_EQ(word.text, "na");
}

TEST(SearchBox, QueryModeTakesAnyText) {
    for (const char* typed : {"tmn shalom", "he 3", "!logos", "jn 3:16", " ab ", ""}) {
        SCOPED_TRACE(typed);
        const SearchDecision d = searchDispatch({typed, kQueryModeStatus, "LSG"});
        EXPECT_EQ(d.action, Action::Query);
        EXPECT_EQ(d.text, trim(typed));
        EXPECT_EQ(d.version, "LSG");
        EXPECT_FALSE(d.startsSearch);  // no window closed, status kept
        EXPECT_FALSE(d.askShortText);
    }
    // Only the exact status text.
    EXPECT_NE(searchDispatch({"he 3", std::string(kQueryModeStatus) + " ", "LSG"}).action, Action::Query);
}

TEST(SearchBox, BoxCommands) {
    const struct {
        const char* text;
        const char* versionAfter;
        const char* fontAfter;
        bool emptied;
    } cases[] = {
        {"tmn", "TMN", "Times New Roman", true},  {"bdl", "BDL", "Times New Roman", true},
        {"vul", "VUL", "Times New Roman", true},  {"*jos", "JOS", "Times New Roman", true},
        {"*joe", "JOS-E", "Times New Roman", true}, {"lsg", "LSG", "Times New Roman", true},
        {"tob", "TOB", "Times New Roman", true},  {"bfc", "BFC", "Times New Roman", true},
        {"gg", "NA27*", "SPIOnic", true},         {"**", "BFC", "Times New Roman", true},
        {"hh", "TM", "Bwhebb", true},             {"ee", "NET", "Times New Roman", true},
        {"lxx", "LXX", "SPIOnic", true},          {"LSG", "BFC", "Bwgrkn", false},
        {"tobi", "BFC", "Bwgrkn", false},         {"mpg", "BFC", "Bwgrkn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BoxKeyEffects e = boxKeyUp({c.text, "Bwgrkn", "BFC"}, BoxKey::Other, "");
        EXPECT_EQ(e.state.version, c.versionAfter);
        EXPECT_EQ(e.state.font, c.fontAfter);
        EXPECT_EQ(e.state.text.empty(), c.emptied);
        EXPECT_TRUE(e.hideKeyboards);
        EXPECT_EQ(e.showKeyboards, std::string(c.text) == "hh");
        EXPECT_EQ(e.status.has_value(), std::string(c.text) == "**");
    }
    EXPECT_EQ(*boxKeyUp({"**", "", "LSG"}, BoxKey::Other, "*").status, kQueryModeStatus);
}

TEST(SearchBox, KeysSwitchFontAndMode) {
    const struct {
        BoxKey key;
        const char* text;
        const char* version;
        const char* fontBefore;
        const char* textAfter;
        const char* fontAfter;
        const char* status;  // UTF-8; empty: unchanged
        bool hides;
    } cases[] = {
        {BoxKey::KeypadDecimal, "logos", "NA27", "SPIonic", "", "Times New Roman", "Recherche Verset Activée !", true},
        {BoxKey::Exclamation, "!", "LSG", "Times New Roman", "!", "SPIonic", "Recherche Sémantique Activée", true},
        {BoxKey::Parenthesis, ")", "LSG", "Bwhebb", ")", "SPIonic", "Recherche Lemmatique Activée", false},
        {BoxKey::Other, "ab", "HH", "Times New Roman", "ab", "SPIonic", "", true},
        {BoxKey::Other, "ab", "TM", "Bwhebb", "ab", "Bwhebb", "", false},
        {BoxKey::KeypadDecimal, "ab", "HH", "Bwhebb", "", "SPIonic", "Recherche Verset Activée !", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BoxKeyEffects e = boxKeyUp({c.text, c.fontBefore, c.version}, c.key, "");
        EXPECT_EQ(e.state.text, c.textAfter);
        EXPECT_EQ(e.state.font, c.fontAfter);
        EXPECT_EQ(e.status.value_or(""), W(c.status));
        EXPECT_EQ(e.hideKeyboards, c.hides);
    }
}

TEST(SearchBox, OutsideProgramOpensOnceWhenTheTextBecomesMpg) {
    EXPECT_TRUE(boxKeyUp({"mpg", "", "LSG"}, BoxKey::Other, "mp").openOutsideProgram);
    EXPECT_TRUE(boxKeyUp({"MPG", "", "LSG"}, BoxKey::Other, "").openOutsideProgram);
    EXPECT_FALSE(boxKeyUp({"mpg", "", "LSG"}, BoxKey::Other, "mpg").openOutsideProgram);  // an arrow key later
    EXPECT_FALSE(boxKeyUp({"Mpg", "", "LSG"}, BoxKey::Other, "Mp").openOutsideProgram);
    EXPECT_FALSE(boxKeyUp({"mpgx", "", "LSG"}, BoxKey::Other, "mpg").openOutsideProgram);
}

TEST(SearchBox, ClickFontAndStatisticsChoice) {
    const struct {
        const char* version;
        const char* font;
    } clicks[] = {{"NA27", "Bwgrkn"}, {"LXX", "Bwgrkn"}, {"NA27*", "Bwgrkn"}, {"GRK", "Bwgrkn"}, {"JOS", "Bwgrkn"},
                  {"PHIL", "Bwgrkn"}, {"BHS", "Bwhebb"}, {"TM", "Bwhebb"}, {"TM*", "Bwhebb"},
                  {"LSG", "Times New Roman"}, {"JOS-E", "Times New Roman"}, {"na27", "Times New Roman"}};
    for (const auto& c : clicks) EXPECT_EQ(clickFont(c.version), c.font) << c.version;

    const struct {
        const char* font;
        const char* version;
        StatsChoice::Range range;
    } stats[] = {{"SPIonic", "NA27", StatsChoice::Range::NT}, {"SPIOnic", "NA27", StatsChoice::Range::NT},
                 {"BWGRKN", "NA27", StatsChoice::Range::NT},  {"Bwhebb", "TM*", StatsChoice::Range::AT},
                 {"Times New Roman", "LSG", StatsChoice::Range::Bible}, {"OLBHEB", "LSG", StatsChoice::Range::Bible}};
    for (const auto& c : stats) {
        EXPECT_EQ(statsChoice(c.font).version, c.version) << c.font;
        EXPECT_EQ(statsChoice(c.font).range, c.range) << c.font;
    }
    EXPECT_TRUE(lemmaSearchAllowed("NA27"));
    EXPECT_TRUE(lemmaSearchAllowed("NA27*"));
    EXPECT_FALSE(lemmaSearchAllowed("LXX"));
}

// The box's font is a mode; what it holds is drawn in that font only when it is Greek or Hebrew
// of the mode.
TEST(SearchBox, DisplayFontFollowsWhatTheBoxHolds) {
    const struct {
        const char* typed;
        const char* version;
        const char* font;
    } cases[] = {
        {"lo,goj", "NA27", "Bwgrkn"},              // a Greek word in the Greek mode
        {"~yhla", "TM", "Bwhebb"},
        {"Jean 3:16", "NA27", "Times New Roman"},  // a reference
        {"Jean 3", "NA27", "Times New Roman"},     // a reference being typed
        {"lsg chef", "NA27", "Times New Roman"},   // a word of a French text
        {"vul deus", "NA27", "Times New Roman"},   // of the Latin text
        {"", "NA27", "Bwgrkn"},
        {"!u[datoj", "LSG", "SPIonic"},            // a form to analyse, whatever the version
    };
    for (const auto& c : cases) {
        const std::string typed = W(c.typed);
        const std::string_view mode = std::string_view(c.version) == "TM" ? "Bwhebb" : "Bwgrkn";
        EXPECT_EQ(searchBoxDisplayFont({typed, "", c.version}, mode), c.font) << c.typed;
    }
    // In the query mode every text is a query of the mode.
    EXPECT_EQ(searchBoxDisplayFont({"lsg chef", kQueryModeStatus, "NA27"}, "Bwgrkn"), "Bwgrkn");
    // The Masoretic text's Hebrew code, typed or left after "tm ", whatever the box's Greek mode.
    for (const std::string_view mode : {"Bwgrkn", "SPIonic"}) {
        EXPECT_EQ(searchBoxDisplayFont({"tm ~yhil{a/", "", "NA27"}, mode), "Bwhebb") << mode;
        EXPECT_EQ(searchBoxDisplayFont({"~yhil{a/", "", "TM"}, mode), "Bwhebb") << mode;
        // The Septuagint's Bwgrkn code, also after "lxx" or a Homer search left the box in SPIonic.
        EXPECT_EQ(searchBoxDisplayFont({"lxx qeo,j", "", "HH"}, mode), "Bwgrkn") << mode;
        EXPECT_EQ(searchBoxDisplayFont({"qeo,j", "", "LXX"}, mode), "Bwgrkn") << mode;
    }
    // The New Testament's Greek after a Masoretic search left the box in Hebrew.
    EXPECT_EQ(searchBoxDisplayFont({"na lo,goj", "", "TM*"}, "Bwhebb"), "Bwgrkn");
    EXPECT_EQ(searchBoxDisplayFont({"lo,goj", "", "NA27*"}, "Bwhebb"), "Bwgrkn");
    EXPECT_EQ(searchBoxDisplayFont({"lo,goj", "", "NA27"}, "SPIonic"), "SPIonic");
}

}  // namespace
}  // namespace orvanel
