#include "core/launchers/launch_table.h"

#include "core/analysis/word_menus.h"
#include "core/launchers/menu_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvanel {
namespace {

using enum LaunchStep;

std::vector<LaunchStep> stepsOf(const LaunchRow& row) {
    std::vector<LaunchStep> out;
    for (LaunchStep s : row.steps)
        if (s != End) out.push_back(s);
    return out;
}

struct Expected {
    std::string_view procedure;
    std::string_view runs;  // the row's own procedure, or the target of an alias
    LaunchWindow window;
    std::vector<LaunchStep> steps;
    LaunchShow shown;
    std::string_view argument;
};

TEST(LaunchTable, RowsAndAliasesAsLaunched) {
    const std::vector<Expected> cases = {
        {"mnuImprimer_Click", "mnuImprimer_Click", LaunchWindow::frmPrint,
         {RequirePrintVersion, Load, SetRangeEnd, RunGo}, LaunchShow::Modal, ""},
        {"mnuZG_Click", "mnuZG_Click", LaunchWindow::frmConcord,
         {Load, CopyPassage, HideAnalysisWindow, NavigateStartPage}, LaunchShow::Modal, "\\modules\\TC\\accueil.htm"},
        {"mnuZetoG_Click", "mnuZetoG_Click", LaunchWindow::frmVoruDurodu, {Load}, LaunchShow::Modal, ""},
        // Vine is chosen before the window shows, Easton after.
        {"mnuVine_Click", "mnuVine_Click", LaunchWindow::frmDictionnaires, {Load, ChooseDictionary},
         LaunchShow::Modeless, "Vine"},
        {"mnuDicEaston_Click", "mnuDicEaston_Click", LaunchWindow::frmDictionnaires, {Load, Show, ChooseDictionary},
         LaunchShow::Modeless, "Easton"},
        {"mnuFRMApparat_Click", "mnuFRMApparat_Click", LaunchWindow::frmApparat,
         {TakeMainPassage, RequireNewTestament, Load}, LaunchShow::Modeless, ""},
        {"mnuAG_Click", "mnuAG_Click", LaunchWindow::frmGrammaire, {Load}, LaunchShow::Modeless, ""},
        {"mnuCommentairesH_Click", "mnuCommentaires_Click", LaunchWindow::frmCommentaires, {}, LaunchShow::Modeless,
         ""},
        {"mnuVerseGlossorNA27_Click", "mnuAutomatos_Click", LaunchWindow::frmInterlineaire, {},
         LaunchShow::Modeless, ""},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(std::string(e.procedure));
        const LaunchRow* row = launchRow(e.procedure);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->procedure, e.runs);
        EXPECT_EQ(row->window, e.window);
        EXPECT_EQ(stepsOf(*row), e.steps);
        EXPECT_EQ(row->shown, e.shown);
        EXPECT_EQ(row->argument, e.argument);
    }
    EXPECT_EQ(launchRow("mnuCalmet_Click"), nullptr);
}

TEST(LaunchTable, EveryItemIsAnItemOfTheMenusAndModalOnlyWhereTheToolWaits) {
    std::set<std::string_view> procedures;
    std::set<std::string_view> modal;
    for (const LaunchRow& row : kLaunchRows) {
        SCOPED_TRACE(std::string(row.procedure));
        EXPECT_TRUE(procedures.insert(row.procedure).second);
        if (!row.item.empty()) {
            EXPECT_EQ(row.procedure, std::string(row.item) + "_Click");
            EXPECT_TRUE(menuTreeRow(row.item) || wordMenuItemIndex(row.item) >= 0);
        }
        // Own procedures keep their steps in their code; the others have steps to run.
        EXPECT_EQ(row.driver == LaunchDriver::Own, stepsOf(row).empty());
        if (row.shown == LaunchShow::Modal) modal.insert(row.procedure);
    }
    EXPECT_EQ(modal, (std::set<std::string_view>{"mnuImprimer_Click", "mnuZG_Click", "mnuAssistantMorph_Click",
                                                 "mnuZetoG_Click"}));
    for (const LaunchAlias& a : kLaunchAliases) {
        EXPECT_GE(wordMenuItemIndex(a.item), 0) << a.item;
        EXPECT_TRUE(procedures.contains(a.runs)) << a.runs;
    }
}

}  // namespace
}  // namespace orvanel
