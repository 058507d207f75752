// The analysis window's commands that open a study aid at its verse.
#include "core/commentaries/study_aids.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmRWP.h"
#include "ui/commentaries/openers.h"
#include "ui/display/messages.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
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

void frmBible::addStudyAidItems() {
    // After "Consulter tous les commentaires" of the Greek word menu.
    QAction* before = wordMenuItem(QStringLiteral("mnuSepRWP2"));
    mnuVincentNTWordStudies = new QAction(QStringLiteral("Vincent - NT Word Studies"), this);
    mnuVincentNTWordStudies->setObjectName(QStringLiteral("mnuVincentNTWordStudies"));
    connect(mnuVincentNTWordStudies, &QAction::triggered, this, &frmBible::mnuVincentNTWordStudies_Click);
    mnuRecherche->insertAction(before, mnuVincentNTWordStudies);

    mnuOpenText = new QMenu(QStringLiteral("OpenText"), mnuRecherche);
    mnuOpenText->setObjectName(QStringLiteral("mnuOpenText"));
    mnuOpenText->menuAction()->setObjectName(QStringLiteral("mnuOpenText"));
    mnuOtmots = mnuOpenText->addAction(QStringLiteral("ordre des mots"));
    mnuOtmots->setObjectName(QStringLiteral("mnuOtmots"));
    connect(mnuOtmots, &QAction::triggered, this, &frmBible::mnuOtmots_Click);
    mnuOTphrase = mnuOpenText->addAction(QStringLiteral("structure de la phrase"));
    mnuOTphrase->setObjectName(QStringLiteral("mnuOTphrase"));
    connect(mnuOTphrase, &QAction::triggered, this, &frmBible::mnuOTphrase_Click);
    mnuRecherche->insertMenu(before, mnuOpenText);
}

}  // namespace orvanel::ui
