// The analysis window's tool launchers: each loads its window, writes what the window needs
// from the analysis window's passage, and shows it.
#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/shell/tools_menu.h"
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/commentaries/apparatus.h"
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
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/studytools/frmPrint.h"
#include "ui/studytools/frmVocabLearn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace orvanel::ui {

namespace {

void bringUp(QWidget* window) {
    if (!window->isVisible()) window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
}

// The number a text begins with; 0 when it begins with none.
int leadingNumber(const QString& text) {
    int n = 0;
    for (QChar c : text) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

}  // namespace

void frmBible::mnuVocab_Click() { frmVocabLearn::showModeless(); }

void frmBible::mnuImprimer_Click() {
    const QString version = cboVersion->currentText();
    if (version != QLatin1String("LSG") && version != QLatin1String("NA27")) {
        say(QStringLiteral("Fonction non disponible pour cette version."), {}, QMessageBox::Information);
        return;
    }
    frmPrint* window = Forms::get<frmPrint>();
    window->txtChapitre2->setText(txtChapitre->text());
    window->txtverset2->setText(QString::number(leadingNumber(txtVerset->text()) + 10));
    window->btnGo_Click();
    frmMain::showModalWindow(window);
}

void frmBible::mnuZG_Click() {
    frmConcord* window = Forms::get<frmConcord>();
    window->cboLivre->setEditText(cboLivre->currentText());
    window->txtChapitre->setText(txtChapitre->text());
    window->txtVerset->setText(txtVerset->text());
    hide();
    const auto page = dataFolder().find(kLinearGlossorStartPage);
    window->ctlResultat->Navigate(page ? *page : dataFolder().fullPath(kLinearGlossorStartPage));
    frmMain::showModalWindow(window);
}

void frmBible::mnuZetoG_Click() { frmMain::showModalWindow(Forms::get<frmVoruDurodu>()); }

void frmBible::mnuBibliographie_Click() { frmBiblio::showCatalogues(false); }

void frmBible::mnuCommentaires_Click() { targets::mnuCommentaires(); }

void frmBible::mnuLexiqueHebFr_Click() {
    frmDicoHebreu* window = Forms::get<frmDicoHebreu>();
    // The window opens idle: no choice left over from a search.
    window->lstChoix->clear();
    bringUp(window);
}

void frmBible::mnuLexiqueNT_Click() { bringUp(Forms::get<frmDicoGrNT>()); }

void frmBible::mnuDicoLat_Click() { bringUp(Forms::get<frmDicoLatFr>()); }

void frmBible::mnuBibliotheque_Click() { frmBibliotheque::showLibrary(false); }

void frmBible::mnuWestphal_Click() {
    frmWestphal* window = Forms::get<frmWestphal>();
    window->Label1_Click();
    bringUp(window);
}

void frmBible::mnuFRMApparat_Click() {
    const frmMain* main = Forms::frmMain();
    cboLivre->setCurrentText(main->cboLivre->currentText());
    txtChapitre->setText(main->cboChapitre->currentText());
    txtVerset->setText(main->cboverset->currentText());
    if (fctVerseGlossorFr(fromQt(cboLivre->currentText())) != "nt") {
        say(toQt("Cet apparat n'est disponible que pour le Nouveau Testament."), {}, QMessageBox::Information);
        return;
    }
    showApparatusWindow();
}

void frmBible::mnuNewApparatCritique_Click() { showApparatusWindow(); }

namespace {

// The English dictionaries window on a dictionary, chosen before or after the window shows.
void englishDictionary(const char* name, bool afterShow) {
    frmDictionnaires* window = Forms::get<frmDictionnaires>();
    if (!afterShow) window->cboEncyclo->setCurrentText(QString::fromLatin1(name));
    bringUp(window);
    if (afterShow) window->cboEncyclo->setCurrentText(QString::fromLatin1(name));
}

}  // namespace

void frmBible::mnuVine_Click() { englishDictionary("Vine", false); }
void frmBible::mnuDicEaston_Click() { englishDictionary("Easton", true); }
void frmBible::mnuDictSmith_Click() { englishDictionary("Smith", true); }
void frmBible::mnuATSBD_Click() { englishDictionary("ATSBD", false); }

void frmBible::mnuFBD_Click() { bringUp(Forms::get<frmFBD>()); }

void frmBible::mnuAG_Click() { launch::frmGrammaire_Open(); }

void frmBible::mnuSepRWP2b_Click() {
    const QString text = toQt("Vous pouvez consulter les r\xE9" "f\xE9rences suivantes:\r\n\r\n"
                              "* Gough - The New Testament Quotations [oui]\r\n\r\n"
                              "* Toy - Quotations in the New Testament [non]");
    const QMessageBox::StandardButton answer =
        askQuestion({text, QStringLiteral("Citations du Nouveau Testament"), QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, this});
    const char* document = nullptr;
    if (answer == QMessageBox::Yes) document = "\\ref\\bibli\\gough.pdf";
    else if (answer == QMessageBox::No) document = "\\ref\\grk\\toy.djvu";
    else return;
    // A missing document, or one the desktop cannot open, is said rather than ignored.
    const std::optional<std::filesystem::path> file = dataFolder().find(document);
    if (!file || !openDocument(*file))
        say(toQt("Impossible d'ouvrir le document ") + toQt(document) + QLatin1Char('.'), {},
            QMessageBox::Warning);
}

}  // namespace orvanel::ui
