#include "ui/corpora/frmMorphoAPFG.h"

#include "core/analysis/double_click.h"
#include "core/catalogue/encodings.h"
#include "core/corpora/fathers_analysis.h"
#include "ui/analysis/frmBible.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

// The verse box's selection, a paragraph break read as a line break.
std::string selectedText() {
    QString s = Forms::get<frmBible>()->txtPassage->textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return fromQt(s);
}

}  // namespace

frmMorphoAPFG::frmMorphoAPFG() {
    mnuMenu = new QMenu(QStringLiteral("Menu"), this);
    mnuDefinir = mnuMenu->addAction(toQt("D\xE9""finir"));
    mnuAnalyse = mnuMenu->addAction(QStringLiteral("Analyse morphologique"));
    mnuConcordance = mnuMenu->addAction(QStringLiteral("Rechercher forme exacte"));
    mnuLemmatique = mnuMenu->addAction(QStringLiteral("Rechercher toutes les formes"));
    connect(mnuDefinir, &QAction::triggered, this, [this] { mnuDefinir_Click(); });
    connect(mnuAnalyse, &QAction::triggered, this, [this] { mnuAnalyse_Click(); });
    connect(mnuConcordance, &QAction::triggered, this, [this] { mnuConcordance_Click(); });
    connect(mnuLemmatique, &QAction::triggered, this, [this] { mnuLemmatique_Click(); });
}

void frmMorphoAPFG::mnuDefinir_Click() {
    launch::frmDicoGrNT_Search(toQt(fctEnleveAccentsNA27(selectedText())));
}

void frmMorphoAPFG::mnuAnalyse_Click() { Forms::get<frmBible>()->txtPassage_DblClick(); }

void frmMorphoAPFG::mnuConcordance_Click() {
    launch::frmVoruDurodu_Search(QStringLiteral("APF-G"), toQt(selectedText()));
}

void frmMorphoAPFG::mnuLemmatique_Click() {
    frmBible* bible = Forms::get<frmBible>();
    // The word as the double-click takes it; a failed analysis ends the command, so an earlier
    // lemma is never searched.
    const std::string word = takeDoubleClickWord("APF-G", selectedText(), fromQt(bible->txtSel->text()));
    if (!fctRechercheMorphAPFG(word)) return;
    frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
    popup->hide();
    const std::string lemma = fromQt(popup->lblVientde->text());
    const FathersLemmaLines found = fathersLemmaLines(dataFolder(), lemma);
    if (!found.message.empty()) {
        showMessage({toQt(found.message), QApplication::applicationName(), QMessageBox::Warning, {}, nullptr});
        return;
    }
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    w->cboVersion->setEditText(QStringLiteral("APF-G"));
    w->lstResultat->clear();
    for (const std::string& reference : found.references) w->lstResultat->addItem(toQt(reference));
    w->lstResultat->setVisible(true);
    w->txtRecherche->setText(toQt(lemma));
    w->lblResultat->setText(toQt(found.label));
    QFont font = fontOf("Bwgrkn", 14);
    font.setItalic(true);
    w->txtRecherche->setFont(font);
    w->show();
    w->raise();
    w->activateWindow();
}

bool fctRechercheMorphAPFG(const std::string& word) {
    frmBible* bible = Forms::get<frmBible>();
    const FathersWordAnalysis a =
        orvanel::fctRechercheMorphAPFG(dataFolder(), fromQt(bible->cboLivre->currentText()), fromQt(bible->txtChapitre->text()),
                                       fromQt(bible->txtVerset->text()), fromQt(bible->txtPassage->toPlainText()), word);
    if (!a.popup.trouve) {
        if (!a.message.empty()) {
            const QMessageBox::Icon icon = a.message == "Pas d'analyse" ? QMessageBox::Information : QMessageBox::NoIcon;
            showMessage({toQt(a.message), QApplication::applicationName(), icon, {}, bible});
        }
        return false;
    }
    frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
    popup->remplir(a.popup);
    popup->setWindowState(Qt::WindowNoState);
    popup->show();
    popup->raise();
    return true;
}

void fctContextuelAPFG() {
    frmMorphoAPFG* menuOwner = Forms::get<frmMorphoAPFG>();
    menuOwner->mnuMenu->popup(QCursor::pos());
}

}  // namespace orvanel::ui
