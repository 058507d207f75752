#include "ui/launchers/launch_runner.h"

#include "core/analysis/menu_commands.h"
#include "core/catalogue/books.h"
#include "core/launchers/launch_table.h"
#include "core/launchers/menu_tree.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmApparat.h"
#include "ui/concordance/frmConcord.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmFBD.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/library/frmBiblio.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/studytools/frmPrint.h"
#include "ui/studytools/frmVocabLearn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace orvanel::ui {

namespace {

// The procedures with code of their own, reached through the table by their aliases.
struct OwnProcedure {
    std::string_view name;
    void (frmBible::*run)();
};

const OwnProcedure kOwnProcedures[] = {
    {"mnuNotesNET_Click", &frmBible::mnuNotesNET_Click},
    {"mnuPP_Click", &frmBible::mnuPP_Click},
    {"mnuRechercheDetaillees_Click", &frmBible::mnuRechercheDetaillees_Click},
    {"mnuAutomatos_Click", &frmBible::mnuAutomatos_Click},
    {"mnuAssistantMorph_Click", &frmBible::mnuAssistantMorph_Click},
    {"mnuInterlinearGlossor_Click", &frmBible::mnuInterlinearGlossor_Click},
    {"mnuCommentaires_Click", &frmBible::mnuCommentaires_Click},
    {"mnuRWPCont_Click", &frmBible::mnuRWPCont_Click},
    {"mnuRWP_Click", &frmBible::mnuRWP_Click},
    {"mnuExpositor_Click", &frmBible::mnuExpositor_Click},
    {"mnuBHSLXX_Click", &frmBible::mnuBHSLXX_Click},
    {"mnuSepRWP2b_Click", &frmBible::mnuSepRWP2b_Click},
    {"mnuwb_Click", &frmBible::mnuwb_Click},
    {"mnuAPropos_Click", &frmBible::mnuAPropos_Click},
};

template <class W>
QWidget* loaded() {
    return Forms::get<W>();
}

// The catalogues and the library open afresh each time, on their first page.
template <class W>
QWidget* reloaded() {
    Forms::unload<W>();
    return Forms::get<W>();
}

// How the runner reaches each window of the rows it runs. A window with an opener is loaded
// and shown by it at once (a window that may not be there yet answers through the launchers).
struct WindowBinding {
    LaunchWindow window;
    QWidget* (*load)() = nullptr;
    bool (*open)() = nullptr;
};

const WindowBinding kWindows[] = {
    {LaunchWindow::frmVocabLearn, &loaded<frmVocabLearn>},
    {LaunchWindow::frmPrint, &loaded<frmPrint>},
    {LaunchWindow::frmConcord, &loaded<frmConcord>},
    {LaunchWindow::frmVoruDurodu, &loaded<frmVoruDurodu>},
    {LaunchWindow::frmBiblio, &reloaded<frmBiblio>},
    {LaunchWindow::frmDicoHebreu, &loaded<frmDicoHebreu>},
    {LaunchWindow::frmDicoGrNT, &loaded<frmDicoGrNT>},
    {LaunchWindow::frmDicoLatFr, &loaded<frmDicoLatFr>},
    {LaunchWindow::frmBibliotheque, &reloaded<frmBibliotheque>},
    {LaunchWindow::frmWestphal, &loaded<frmWestphal>},
    {LaunchWindow::frmApparat, &loaded<frmApparat>},
    {LaunchWindow::frmDictionnaires, &loaded<frmDictionnaires>},
    {LaunchWindow::frmFBD, &loaded<frmFBD>},
    {LaunchWindow::frmGrammaire, nullptr, &launch::frmGrammaire_Open},
};

const WindowBinding* bindingOf(LaunchWindow window) {
    for (const WindowBinding& b : kWindows)
        if (b.window == window) return &b;
    return nullptr;
}

void showModeless(QWidget* window) {
    if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
    window->activateWindow();
}

// One run of a row: the window once loaded, and whether it shows already.
class Launch {
public:
    Launch(frmBible& bible, const LaunchRow& row, const WindowBinding& binding)
        : bible_(bible), row_(row), binding_(binding) {}

    void run() {
        for (LaunchStep step : row_.steps) {
            if (step == LaunchStep::End) break;
            if (!runStep(step)) return;
        }
        if (shown_ || !window_ || row_.shown == LaunchShow::NotShown) return;
        if (row_.shown == LaunchShow::Modal) frmMain::showModalWindow(window_);
        else showModeless(window_);
    }

private:
    template <class W>
    W* as() const {
        return dynamic_cast<W*>(window_);
    }

    // A refusal is captioned with the menu item the user chose: the box names what it is about,
    // not the window that happens to be in front.
    void refuse(const QString& text) const {
        const MenuTreeRow* item = menuTreeRow(row_.item);
        bible_.say(text, item ? toQt(item->caption) : QString(), QMessageBox::Information);
    }

    // False stops the launch: a refusal has been said.
    bool runStep(LaunchStep step) {
        switch (step) {
        case LaunchStep::End: break;
        case LaunchStep::Load:
            if (binding_.open) {
                binding_.open();
                shown_ = true;
            } else {
                window_ = binding_.load();
            }
            break;
        case LaunchStep::RequirePrintVersion: {
            const QString version = bible_.cboVersion->currentText();
            if (version != QLatin1String("LSG") && version != QLatin1String("NA27")) {
                refuse(QStringLiteral("Fonction non disponible pour cette version."));
                return false;
            }
            break;
        }
        case LaunchStep::SetRangeEnd:
            if (auto* print = as<frmPrint>()) {
                print->txtChapitre2->setText(bible_.txtChapitre->text());
                print->txtverset2->setText(toQt(contextEndVerse(fromQt(bible_.txtVerset->text()))));
                print->endRangeWithTheText();
            }
            break;
        case LaunchStep::RunGo:
            if (auto* print = as<frmPrint>()) print->btnGo_Click();
            break;
        case LaunchStep::CopyPassage:
            // Book, chapter, then the verse: writing the verse is what shows it.
            if (auto* concord = as<frmConcord>()) {
                concord->cboLivre->setEditText(bible_.cboLivre->currentText());
                concord->txtChapitre->setText(bible_.txtChapitre->text());
                concord->txtVerset->setText(bible_.txtVerset->text());
            }
            break;
        case LaunchStep::HideAnalysisWindow:
            bible_.hide();
            break;
        case LaunchStep::NavigateStartPage:
            if (auto* concord = as<frmConcord>()) {
                const auto page = dataFolder().find(row_.argument);
                concord->showStartPage(
                    QString::fromStdString((page ? *page : dataFolder().fullPath(row_.argument)).string()));
            }
            break;
        case LaunchStep::ClearChoiceList:
            // The window opens idle: no choice left over from a search.
            if (auto* hebrew = as<frmDicoHebreu>()) hebrew->clearChoices();
            break;
        case LaunchStep::ShowTitlePage:
            if (auto* westphal = as<frmWestphal>()) westphal->Label1_Click();
            break;
        case LaunchStep::TakeMainPassage: {
            const frmMain* main = Forms::frmMain();
            {
                // Shown once below, also when the verse number stays the same and its box
                // would not tell a change.
                const QSignalBlocker quiet(bible_.txtVerset);
                bible_.cboLivre->setCurrentText(main->cboLivre->currentText());
                bible_.txtChapitre->setText(main->cboChapitre->currentText());
                bible_.txtVerset->setText(main->cboverset->currentText());
            }
            bible_.btnGo_Click();
            break;
        }
        case LaunchStep::RequireNewTestament:
            if (fctVerseGlossorFr(fromQt(bible_.cboLivre->currentText())) != "nt") {
                refuse(toQt("Cet apparat n'est disponible que pour le Nouveau Testament."));
                return false;
            }
            break;
        case LaunchStep::Show:
            if (window_) showModeless(window_);
            shown_ = true;
            break;
        case LaunchStep::ChooseDictionary:
            if (auto* dictionaries = as<frmDictionnaires>())
                dictionaries->cboEncyclo->setCurrentText(toQt(row_.argument));
            break;
        }
        return true;
    }

    frmBible& bible_;
    const LaunchRow& row_;
    const WindowBinding& binding_;
    QWidget* window_ = nullptr;
    bool shown_ = false;
};

}  // namespace

void runLauncher(frmBible& bible, std::string_view procedure) {
    const LaunchRow* row = launchRow(procedure);
    if (!row) return;
    if (row->driver == LaunchDriver::Own) {
        for (const OwnProcedure& p : kOwnProcedures)
            if (p.name == row->procedure) (bible.*p.run)();
        return;
    }
    if (const WindowBinding* binding = bindingOf(row->window)) Launch(bible, *row, *binding).run();
}

}  // namespace orvanel::ui
