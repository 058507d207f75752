#include "ui/morphology/hebrew/bhs_word.h"

#include "ui/analysis/frmBible.h"
#include "ui/morphology/hebrew/frmWTM.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QComboBox>
#include <QLineEdit>

namespace orvanel::ui {

void fctDbleClickBHS2(const QString& word) {
    frmBible* bible = Forms::get<frmBible>();
    frmMain* main = Forms::frmMain();
    main->cboLivre->setEditText(bible->cboLivre->currentText());
    main->cboChapitre->setEditText(bible->txtChapitre->text());
    main->cboverset->setEditText(bible->txtVerset->text());
    main->Command11_Click();
    analyseWordInWtm(word);
}

void analyseWordInWtm(const QString& word) {
    frmWTM* wtm = Forms::get<frmWTM>();
    wtm->hide();
    // While the caption holds "*", selecting a word does not analyse it.
    wtm->setWindowTitle(wtm->windowTitle() + QStringLiteral("*"));
    wtm->txtMot = word;
    wtm->btnAnalyse_Click();
    wtm->show();
    wtm->raise();
}

}  // namespace orvanel::ui
