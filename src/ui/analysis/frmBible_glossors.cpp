// The analysis window's commands that open the interlinear and parallel windows.
#include "core/shell/tools_menu.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/views/frmInterlineaire.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/views/frmParallel.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvanel::ui {

void frmBible::mnuInterlinearGlossor_Click() {
    frmInterlinearGlossor* window = Forms::get<frmInterlinearGlossor>();
    if (isVisible()) cboLivre->setFocus();
    if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
}

void frmBible::mnuAutomatos_Click() {
    // A window already loaded keeps its page: it is only brought forward.
    frmInterlineaire* window = Forms::get<frmInterlineaire>();
    window->show();
    window->raise();
}

void frmBible::mnuPP_Click() {
    // The passage is taken before the load, whose build leaves this window on another version:
    // "X" puts back what was shown.
    const QString version = cboVersion->currentText();
    const QString book = cboLivre->currentText();
    const QString chapter = txtChapitre->text();
    const QString verse = txtVerset->text();
    frmParallel* window = Forms::get<frmParallel>();
    window->cboV1->setEditText(toQt(parallelFirstVersion(fromQt(book))));
    window->savePassage(version, book, chapter, verse);
    if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
}

}  // namespace orvanel::ui
