// The analysis window's commands that open the interlinear and parallel windows.
#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/shell/tools_menu.h"
#include "ui/analysis/word_targets.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/views/frmBHSLXX.h"
#include "ui/views/frmParallel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace orvanel::ui {

void frmBible::mnuInterlinearGlossor_Click() {
    // Loading builds the page; a verse that gives no table has been said while loading, and
    // no empty window follows the message.
    const bool loaded = Forms::isLoaded<frmInterlinearGlossor>();
    frmInterlinearGlossor* window = Forms::get<frmInterlinearGlossor>();
    if (!loaded && window->tableEmpty()) {
        Forms::unload<frmInterlinearGlossor>();
        return;
    }
    if (isVisible()) cboLivre->setFocus();
    if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
}

void frmBible::mnuAutomatos_Click() {
    // A window already loaded keeps its page: it is only brought forward.
    frmInterlineaire* window = Forms::get<frmInterlineaire>();
    // A verse its text lacks has been said as the page was built: no empty window stays.
    if (!window->showsWords()) {
        Forms::unload<frmInterlineaire>();
        return;
    }
    window->show();
    window->raise();
}

void frmBible::mnuPP_Click() {
    // The Parallel Glossor reads its versions itself: this window stays on its verse.
    const QString book = cboLivre->currentText();
    frmParallel* window = Forms::get<frmParallel>();
    window->openOn(toQt(parallelFirstVersion(fromQt(book))));
    // A verse none of its versions holds has been said: no empty window follows the message.
    if (window->page().empty()) {
        Forms::unload<frmParallel>();
        return;
    }
    window->savePassage(cboVersion->currentText(), book, txtChapitre->text(), txtVerset->text());
    if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
}

void frmBible::mnuBHSLXX_Click() {
    // The Verse Glossor puts this window back on "BHS/LXX" at the end of its build, which runs
    // this again: the build under way goes on and shows its window, no second one starts.
    if (bhsLxxBuilding_) return;
    ++bhsLxxRuns_;
    bhsLxxShown_ = false;
    if (fctVerseGlossorFr(fromQt(cboLivre->currentText())) == "nt") {
        // The verse box says the same: no Verse Glossor shows this verse.
        const QString refusal = toQt("Le module BHS/LXX n'est disponible que pour l'Ancien Testament.");
        showVerseNotice(refusal);
        say(refusal, QStringLiteral("BHS/LXX"), QMessageBox::Information);
        return;
    }
    const QScopedValueRollback building(bhsLxxBuilding_, true);
    frmBHSLXX* aligned = Forms::get<frmBHSLXX>();
    aligned->cboLivre->setEditText(cboLivre->currentText());
    aligned->txtChapitre->setText(txtChapitre->text());
    aligned->txtverset->setText(txtVerset->text());
    aligned->btnGo_Click();
    // A verse the aligned text lacks gives no page: it is said, here and in a box, and no empty
    // Verse Glossor opens.
    if (aligned->lstHebreu->count() == 0 && aligned->lstGrec->count() == 0) {
        const std::string book = fromQt(cboLivre->currentText());
        const std::string chapter = fromQt(txtChapitre->text());
        const std::string verse = fromQt(txtVerset->text());
        // A range is no missing verse: the aligned text shows one verse at a time.
        if (isVerseRange(verse)) {
            const QString oneVerse = toQt(oneVerseAtATimeMessage("BHS/LXX", verse));
            showVerseNotice(QString(oneVerse).replace(QChar(0xA0), QLatin1Char(' ')));
            if (!typedDisplay_) notify(oneVerse, true);
            return;
        }
        showVerseNotice(toQt("Le verset " + verseHeading(book, chapter, verse) +
                             " n'existe pas dans la version \xAB BHS/LXX \xBB."));
        if (!typedDisplay_) notify(toQt(verseNotInTextMessage("BHS/LXX", book, chapter, verse)), true);
        return;
    }
    bhsLxxShown_ = true;
    // A Verse Glossor left open shows the verse asked now, as a fresh one would, and takes the
    // keys as a fresh one does: the analysis window's pane names this verse.
    const bool open = Forms::isLoaded<frmInterlineaire>();
    if (open) Forms::get<frmInterlineaire>()->Form_Load();
    targets::mnuAutomatos();
    if (open && Forms::isLoaded<frmInterlineaire>()) Forms::get<frmInterlineaire>()->activateWindow();
}

}  // namespace orvanel::ui
