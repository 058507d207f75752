#include "core/launchers/launch_table.h"

#include "core/shell/tools_menu.h"

namespace orvanel {

namespace {

using enum LaunchWindow;
using enum LaunchStep;
constexpr LaunchShow kModeless = LaunchShow::Modeless;
constexpr LaunchShow kModal = LaunchShow::Modal;
constexpr LaunchShow kNotShown = LaunchShow::NotShown;
constexpr LaunchDriver kOwn = LaunchDriver::Own;

}  // namespace

const std::array<LaunchRow, kLaunchRowCount> kLaunchRows = {{
    {"mnuNotesNET_Click", "mnuNotesNET", frmNotesNET, {}, kModeless, kOwn},
    {"mnuVocab_Click", "mnuVocab", frmVocabLearn, {Load}},
    {"mnuPP_Click", "mnuPP", frmParallel, {}, kModeless, kOwn},
    {"mnuRechercheDetaillees_Click", "mnuRechercheDetaillees", frmRecherche, {}, kModeless, kOwn},
    {"mnuImprimer_Click", "mnuImprimer", frmPrint, {RequirePrintVersion, Load, SetRangeEnd, RunGo}, kModal},
    {"mnuAutomatos_Click", "mnuAutomatos", frmInterlineaire, {}, kModeless, kOwn},
    {"mnuZG_Click", "mnuZG", frmConcord, {Load, CopyPassage, HideAnalysisWindow, NavigateStartPage}, kModal,
     LaunchDriver::Steps, kLinearGlossorStartPage},
    {"mnuAssistantMorph_Click", "mnuAssistantMorph", frmLinear, {}, kModal, kOwn},
    {"mnuInterlinearGlossor_Click", "mnuInterlinearGlossor", frmInterlinearGlossor, {}, kModeless, kOwn},
    {"mnuZetoG_Click", "mnuZetoG", frmVoruDurodu, {Load}, kModal},
    {"mnuBibliographie_Click", "mnuBibliographie", frmBiblio, {Load}},
    {"mnuCommentaires_Click", "mnuCommentaires", frmCommentaires, {}, kModeless, kOwn},
    {"mnuLexiqueHebFr_Click", "mnuLexiqueHebFr", frmDicoHebreu, {Load, ClearChoiceList}},
    {"mnuLexiqueNT_Click", "mnuLexiqueNT", frmDicoGrNT, {Load}},
    {"mnuDicoLat_Click", "mnuDicoLat", frmDicoLatFr, {Load}},
    {"mnuBibliotheque_Click", "mnuBibliotheque", frmBibliotheque, {Load}},
    {"mnuWestphal_Click", "mnuWestphal", frmWestphal, {Load, ShowTitlePage}},
    {"mnuFRMApparat_Click", "mnuFRMApparat", frmApparat, {TakeMainPassage, RequireNewTestament, Load}},
    {"mnuVine_Click", "mnuVine", frmDictionnaires, {Load, ChooseDictionary}, kModeless, LaunchDriver::Steps, "Vine"},
    {"mnuDicEaston_Click", "mnuDicEaston", frmDictionnaires, {Load, Show, ChooseDictionary}, kModeless,
     LaunchDriver::Steps, "Easton"},
    {"mnuDictSmith_Click", "mnuDictSmith", frmDictionnaires, {Load, Show, ChooseDictionary}, kModeless,
     LaunchDriver::Steps, "Smith"},
    {"mnuATSBD_Click", "mnuATSBD", frmDictionnaires, {Load, ChooseDictionary}, kModeless, LaunchDriver::Steps,
     "ATSBD"},
    {"mnuFBD_Click", "mnuFBD", frmFBD, {Load}},
    {"mnuAG_Click", "mnuAG", frmGrammaire, {Load}},
    {"mnuNewApparatCritique_Click", "mnuNewApparatCritique", frmApparat, {Load}},
    {"mnuRWPCont_Click", "mnuRWPCont", frmRWP, {}, kModeless, kOwn},
    {"mnuRWP_Click", "", frmRWP, {}, kModeless, kOwn},
    {"mnuExpositor_Click", "mnuExpositor", Expositor, {}, kNotShown, kOwn},
    {"mnuBHSLXX_Click", "", frmBHSLXX, {}, kNotShown, kOwn},
    {"mnuSepRWP2b_Click", "mnuSepRWP2b", Document, {}, kNotShown, kOwn},
    {"mnuwb_Click", "mnuwb", frmMAJ, {}, kModeless, kOwn},
    {"mnuAPropos_Click", "mnuAPropos", frmAbout, {}, kModeless, kOwn},
}};

const std::array<LaunchAlias, kLaunchAliasCount> kLaunchAliases = {{
    {"mnuCommentairesE_Click", "mnuCommentairesE", "mnuCommentaires_Click"},
    {"mnuCommentairesF_Click", "mnuCommentairesF", "mnuCommentaires_Click"},
    {"mnuCommentairesG_Click", "mnuCommentairesG", "mnuCommentaires_Click"},
    {"mnuCommentairesH_Click", "mnuCommentairesH", "mnuCommentaires_Click"},
    {"mnuVerseGlossor_Click", "mnuVerseGlossor", "mnuAutomatos_Click"},
    {"mnuVerseGlossorFr_Click", "mnuVerseGlossorFr", "mnuAutomatos_Click"},
    {"mnuVerseGlossorNA27_Click", "mnuVerseGlossorNA27", "mnuAutomatos_Click"},
}};

const LaunchRow* launchRow(std::string_view procedure) {
    for (const LaunchAlias& a : kLaunchAliases)
        if (a.procedure == procedure) {
            procedure = a.runs;
            break;
        }
    for (const LaunchRow& row : kLaunchRows)
        if (row.procedure == procedure) return &row;
    return nullptr;
}

}  // namespace orvanel
