// The analysis window's commands that open a study aid at its verse.
#include "core/commentaries/study_aids.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmRWP.h"
#include "ui/commentaries/openers.h"
#include "ui/display/messages.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvanel::ui {

void frmBible::mnuRWP_Click() {
    Forms::get<frmRWP>()->openAt(cboLivre->currentText(), txtChapitre->text(), txtVerset->text());
}

void frmBible::mnuRWPCont_Click() { mnuRWP_Click(); }

void frmBible::mnuExpositor_Click() { fctExpositor(); }

void frmBible::mnuCantillation_Click() { fctCantillation(); }

void frmBible::mnuOtmots_Click() {
    if (cboVersion->currentText() != QLatin1String("NA27")) {
        showMessage({toQt(kOpenTextVersionRefusal), {}, QMessageBox::Information, {}});
        return;
    }
    fctOpenText(cboLivre->currentText(), txtChapitre->text(), txtVerset->text(), QStringLiteral("mots"));
}

void frmBible::mnuOTphrase_Click() {
    if (cboVersion->currentText() != QLatin1String("NA27")) {
        showMessage({toQt(kOpenTextVersionRefusal), {}, QMessageBox::Information, {}});
        return;
    }
    fctOpenText(cboLivre->currentText(), txtChapitre->text(), txtVerset->text(), {});
}

void frmBible::mnuVincentNTWordStudies_Click() { fctLireVincentHTML(); }

}  // namespace orvanel::ui
