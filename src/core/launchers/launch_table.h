// The analysis window's tool launchers as data: for each procedure the window it opens, the
// steps run before the window shows, and whether it shows modal. Rows marked Own have a
// procedure of their own (an algorithm of several windows, or one built with its window) and
// list no steps; the others are run step by step by the window's launch runner.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvanel {

enum class LaunchWindow : std::uint8_t {
    frmNotesNET,
    frmVocabLearn,
    frmParallel,
    frmRecherche,
    frmPrint,
    frmInterlineaire,
    frmConcord,
    frmLinear,
    frmInterlinearGlossor,
    frmVoruDurodu,
    frmBiblio,
    frmCommentaires,
    frmDicoHebreu,
    frmDicoGrNT,
    frmDicoLatFr,
    frmBibliotheque,
    frmWestphal,
    frmApparat,
    frmDictionnaires,
    frmFBD,
    frmGrammaire,
    frmRWP,
    Expositor,  // a document opened by the Expositor look-up itself
    frmBHSLXX,
    Document,   // a document opened through the desktop
    frmMAJ,
    frmAbout,
};

enum class LaunchStep : std::uint8_t {
    End,                 // no further step
    Load,                // the window loaded (its own load takes what it needs)
    RequirePrintVersion, // "LSG" or "NA27" on display, else refused
    SetRangeEnd,         // end of the range: the same chapter, the verse's leading number + 10
    RunGo,               // the window's go action
    CopyPassage,         // the window's book, chapter and verse := the analysis window's, verse last
    HideAnalysisWindow,
    NavigateStartPage,   // the window's view on the row's argument, a page of the program folder
    ClearChoiceList,
    ShowTitlePage,
    TakeMainPassage,     // the analysis window := the main window's book, chapter and verse
    RequireNewTestament, // a New Testament book in the analysis window, else refused
    Show,                // shown here already, before the steps that follow
    ChooseDictionary,    // the dictionary box := the row's argument
};

enum class LaunchShow : std::uint8_t { Modeless, Modal, NotShown };
enum class LaunchDriver : std::uint8_t { Steps, Own };

inline constexpr std::size_t kMaxLaunchSteps = 4;

struct LaunchRow {
    std::string_view procedure;  // "mnuVocab_Click"
    std::string_view item;       // the menu item that runs it; empty when only callers do
    LaunchWindow window;
    std::array<LaunchStep, kMaxLaunchSteps> steps = {};
    LaunchShow shown = LaunchShow::Modeless;
    LaunchDriver driver = LaunchDriver::Steps;
    std::string_view argument = {};  // the dictionary chosen, the start page
};

// An item of a word menu whose procedure runs another procedure of the table, and nothing else.
struct LaunchAlias {
    std::string_view procedure;
    std::string_view item;
    std::string_view runs;
};

inline constexpr std::size_t kLaunchRowCount = 32;
inline constexpr std::size_t kLaunchAliasCount = 7;
extern const std::array<LaunchRow, kLaunchRowCount> kLaunchRows;
extern const std::array<LaunchAlias, kLaunchAliasCount> kLaunchAliases;

// The row of a procedure, an alias resolved to the row it runs; none for an unknown name.
const LaunchRow* launchRow(std::string_view procedure);

}  // namespace orvanel
