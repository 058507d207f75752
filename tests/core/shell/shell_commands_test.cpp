// The dictionary box's options, the tools menus' decisions and the result list page.
#include "core/shell/dictionary_box.h"
#include "core/shell/result_list.h"
#include "core/shell/tools_menu.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace orvanel {
namespace {

using test::W;

TEST(DictionaryBox, OptionsInLookUpOrderWithTheirFonts) {
    const struct {
        DictionaryOption option;
        const char* name;
        const char* font;
    } expected[] = {{DictionaryOption::Grec, "optGrec", "SPIONIC"},
                    {DictionaryOption::Hebreu, "optHebreu", "OLBHEB"},
                    {DictionaryOption::Latin, "optLatin", "Times New Roman"},
                    {DictionaryOption::Zarudov, "optZarudov", "Bwgrkn"},
                    {DictionaryOption::Ency, "optEncy", "Times New Roman"}};
    ASSERT_EQ(kDictionaryOptions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(kDictionaryOptions[i].option, expected[i].option);
        EXPECT_EQ(kDictionaryOptions[i].name, expected[i].name);
        EXPECT_EQ(kDictionaryOptions[i].font, expected[i].font);
        EXPECT_EQ(&dictionaryOption(expected[i].option), &kDictionaryOptions[i]);
    }
    EXPECT_EQ(dictionaryOption(DictionaryOption::Latin).hover,
              W("Consulter le Dictionnaire Latin > Français + Analyse Morphologique"));
}

TEST(DictionaryBox, LeadingDotAsksForTheCompleteSearch) {
    const struct {
        const char* typed;
        const char* word;
        bool complete;
    } cases[] = {{"Abraham", "Abraham", false}, {".Abraham", "Abraham", true}, {".", "", true},
                 {"", "", false}, {" .Abraham", " .Abraham", false}, {"..x", ".x", true}};
    for (const auto& c : cases) {
        const EncyclopediaRequest r = encyclopediaRequest(c.typed);
        EXPECT_EQ(r.word, c.word) << c.typed;
        EXPECT_EQ(r.complete, c.complete) << c.typed;
    }
}

TEST(ToolsMenu, ApparatusCaptionTrimsOnlyTheVerse) {
    EXPECT_EQ(apparatusCaption(" Jean", "3 ", " 16 "), "Apparat critique pour  Jean 3 :16");
    EXPECT_EQ(apparatusCaption(W("Genèse"), "1", "1"), W("Apparat critique pour Genèse 1:1"));
}

TEST(ToolsMenu, CrossReferencesShowTheWindowFromTwoLines) {
    EXPECT_EQ(tskOutcome(0), TskOutcome::Message);
    EXPECT_EQ(tskOutcome(1), TskOutcome::Message);
    EXPECT_EQ(tskOutcome(2), TskOutcome::Window);
    EXPECT_EQ(tskOutcome(3), TskOutcome::Window);
}

TEST(ToolsMenu, ParallelGlossorFirstVersionByTestament) {
    EXPECT_EQ(parallelFirstVersion("Jean"), "NA27");
    EXPECT_EQ(parallelFirstVersion(W("Révélation")), "NA27");
    EXPECT_EQ(parallelFirstVersion(W("Genèse")), "BHS");
    EXPECT_EQ(parallelFirstVersion(" Jean"), "BHS");
}

TEST(ResultList, ChoiceByVersion) {
    const struct {
        const char* version;
        std::optional<Finder> finder;
        ResultForm form;
    } cases[] = {
        {"LSG", Finder::LSG, ResultForm::PlainText},   {"NA27", Finder::NA27, ResultForm::GreekPage},
        {"NA27*", Finder::NA27, ResultForm::GreekPage}, {"JOS", Finder::NA27, ResultForm::GreekPage},
        {"BHS", Finder::TM, ResultForm::HebrewPage},    {"TM", Finder::TM, ResultForm::HebrewPage},
        {"TM*", Finder::TM, ResultForm::HebrewPage},    {"LXX", Finder::LXX, ResultForm::GreekPage},
        {"TMN", Finder::TMNT, ResultForm::FinderPage},  {"PHIL", std::nullopt, {}},
        {"GRK", std::nullopt, {}},                      {"NET", std::nullopt, {}},
        {"VUL", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto choice = resultListChoice(c.version);
        ASSERT_EQ(choice.has_value(), c.finder.has_value()) << c.version;
        if (!choice) continue;
        EXPECT_EQ(choice->finder, *c.finder) << c.version;
        EXPECT_EQ(choice->form, c.form) << c.version;
    }
}

TEST(ResultList, PagesOfTheThreeKinds) {
    const FindResult found{W("Genèse 1:1, 1:26, Exode 3:2"), 3, 4, {}};
    // The plain text keeps the word as typed.
    EXPECT_EQ(resultListText("Dieu & <co>", found),
              W("Résultat pour \"Dieu & <co>\": 4 occurrences dans 3 versets : Genèse 1:1, 1:26, Exode 3:2."));
    EXPECT_EQ(resultListText("Dieu", found), W("Résultat pour \"Dieu\": 4 occurrences dans 3 versets : Genèse 1:1, "
                                                "1:26, Exode 3:2."));
    // How the find counted follows the counts, before the list.
    EXPECT_EQ(resultListPage("lo<goj&", ResultForm::GreekPage, {"Jean 1:1", 1, 2, {}, CountRule::AnywhereAccents}),
              "R\xE9sultat pour <font face = 'Bwgrkn'>lo&lt;goj&amp;</font>: 2 occurrences dans 1 verset (mot ou partie "
              "de mot, accents et capitales confondus) : Jean 1:1.");
    // Nothing found: the counts end the sentence.
    EXPECT_EQ(resultListPage("~r,a", ResultForm::HebrewPage, {"", 0, 0, {}}),
              "R\xE9sultat pour <font face = 'Bwhebb'>~r,a</font>: 0 occurrence dans 0 verset.");
    EXPECT_EQ(resultListText("rien", {}), "R\xE9sultat pour \"rien\": 0 occurrence dans 0 verset.");
    EXPECT_EQ(resultListText("rien", {"", 0, 0, {}, CountRule::AnywhereCase}),
              "R\xE9sultat pour \"rien\": 0 occurrence dans 0 verset (mot ou partie de mot, capitales confondues).");
}

}  // namespace
}  // namespace orvanel
