// The analysis window's side of the library windows: the NET notes window's menu mark and the
// verse it follows, the "V" label, and Eusebius' History.
#include "ui/analysis/frmBible.h"
#include "ui/analysis/beside_analysis.h"
#include "ui/library/frmHE.h"
#include "ui/library/frmNotesNET.h"
#include "ui/shell/forms.h"
#include "ui/shell/owned_windows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace orvanel::ui {

void frmBible::setUpNotesMenu() {
    mnuNotesNET = new QAction(QStringLiteral("Notes Glossor"), this);
    mnuNotesNET->setObjectName(QStringLiteral("mnuNotesNET"));
    mnuNotesNET->setCheckable(true);
    mnuNotesNET->setChecked(false);
    mnuNotesNET->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuNotesNET->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuNotesNET);
    // The action's own check flips on a trigger; the window's state decides the mark instead.
    connect(mnuNotesNET, &QAction::triggered, this, [this] { mnuNotesNET_Click(); });
}

void frmBible::mnuNotesNET_Click() {
    if (notesWindowShown()) {
        Forms::unload<frmNotesNET>();
        mnuNotesNET->setChecked(false);
        return;
    }
    frmNotesNET* notes = Forms::get<frmNotesNET>();
    // Whatever closes the window (its "X", its close box, the main window's command) takes the
    // mark off.
    QPointer<QAction> mark = mnuNotesNET;
    connect(notes, &QObject::destroyed, mnuNotesNET, [mark] {
        if (mark) mark->setChecked(false);
    });
    notes->show();
    placeBesideAnalysisWindow(notes);
    notes->raise();
    mnuNotesNET->setChecked(true);
}

void frmBible::followNotes(bool withBook) {
    frmNotesNET* notes = Forms::get<frmNotesNET>();
    if (withBook) notes->cboLivre->setEditText(cboLivre->currentText());
    notes->txtChapitre->setText(txtChapitre->text());
    notes->txtVerset->setText(txtVerset->text());
    if (withBook || (!txtChapitre->text().isEmpty() && !txtVerset->text().isEmpty())) notes->btnGo_Click();
}

void frmBible::Label7_Click() {
    minimiseAlone(this);
    if (notesWindowShown()) minimiseAlone(Forms::get<frmNotesNET>());
}

void frmBible::Command2_Click() {
    frmHE* history = Forms::get<frmHE>();
    history->show();
    history->raise();
}

void frmBible::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    restoreMinimisedNotes();
}

void frmBible::restoreMinimisedNotes() {
    if (!isMinimized() && notesWindowShown() && Forms::get<frmNotesNET>()->isMinimized()) Forms::get<frmNotesNET>()->showNormal();
}

}  // namespace orvanel::ui
