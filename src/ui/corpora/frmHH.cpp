#include "ui/corpora/frmHH.h"

#include "core/corpora/homer_analysis.h"
#include "core/wordstudy/zarudov_searches.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>

namespace orvanel::ui {

frmHH::frmHH() {
    setWindowTitle(toQt("Hom\xE8re/ H\xE9siode - Analyse morphologique"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixelsX(5220 - 120, this), twipsToPixelsY(3105 - 420, this));

    lblMot = new QLabel(this);
    lblMot->setFont(fontOf("SPIonic", 15.75));
    placeInTwips(lblMot, 240, 120, 4700, 480);

    Label1 = new QLabel(QStringLiteral("Vient de :"), this);
    Label1->setFont(fontOf("MS Sans Serif", 8.25, true));
    placeInTwips(Label1, 240, 840, 1000, 300);
    lblVientde = new ClickLabel(this);
    lblVientde->setFont(fontOf("SPIonic", 15.75));
    lblVientde->setToolTip(QStringLiteral("Cliquer pour consulter le dictionnaire"));
    lblVientde->setCursor(Qt::PointingHandCursor);
    placeInTwips(lblVientde, 1320, 720, 3600, 480);
    lblVientde->onClick = [this] { lblVientde_Click(); };

    Label2 = new QLabel(QStringLiteral("Analyse :"), this);
    Label2->setFont(fontOf("MS Sans Serif", 8.25, true));
    placeInTwips(Label2, 240, 1440, 1000, 300);
    lblCode = new ClickLabel(this);
    lblCode->setWordWrap(true);
    lblCode->setToolTip(QStringLiteral("Cliquer pour consulter toutes les formes"));
    lblCode->setCursor(Qt::PointingHandCursor);
    placeInTwips(lblCode, 1320, 1440, 3600, 900);
    lblCode->onClick = [this] { lblCode_Click(); };

    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    placeInTwips(List1, 6000, 0, 1000, 1000);
    placeInTwips(List2, 6000, 1200, 1000, 1000);
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // Only a click on the background closes the window, not one on a caption.
    for (QWidget* label : {static_cast<QWidget*>(lblMot), static_cast<QWidget*>(Label1), static_cast<QWidget*>(lblVientde),
                           static_cast<QWidget*>(Label2), static_cast<QWidget*>(lblCode)})
        label->setAttribute(Qt::WA_NoMousePropagation);
}

void frmHH::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Form_Click();
}

void frmHH::Form_Click() { Forms::unload<frmHH>(); }

void frmHH::List1_Click() {
    if (List1->currentRow() < List2->count()) List2->setCurrentRow(List1->currentRow());
}

void frmHH::lblVientde_Click() {
    QString lemma = lblVientde->text();
    lemma.remove(QLatin1Char('+'));
    launch::frmDicoGrNT_Search(lemma);
}

void frmHH::lblCode_Click() {
    const std::string lemma = fromQt(lblVientde->text());
    const ZarudovList list = homerSpionicLemmaLines(dataFolder(), lemma);
    if (!list.message.empty()) {
        showMessage({toQt(list.message), QApplication::applicationName(), QMessageBox::Warning, {}, this});
        return;
    }
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    w->lstResultat->clear();
    w->cboVersion->setEditText(toQt("Hom\xE8re / H\xE9siode"));
    for (const std::string& reference : list.entries) w->lstResultat->addItem(toQt(reference));
    w->lstResultat->setVisible(true);
    QFont font = fontOf("SPIonic", 14);
    font.setItalic(true);
    w->txtRecherche->setFont(font);
    w->txtRecherche->setText(toQt(homerLabelLemma(lemma)));
    // Modal unless it is already on the screen, where it stays as it is with the new list.
    if (!w->isVisible()) w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
}

void fctMorphoHH(const std::string& selection, const std::string& title, const std::string& book,
                 const std::string& line, const std::string& verseText) {
    frmHH* w = Forms::get<frmHH>();
    w->lblMot->setText(toQt(selection));
    // Each analysis starts afresh: an earlier lemma never stands beside a new word.
    w->lblVientde->clear();
    w->lblCode->clear();
    const HomerWordAnalysis a = orvanel::fctMorphoHH(dataFolder(), title, book, line, verseText, selection);
    const auto say = [&](QMessageBox::Icon icon) {
        showMessage({toQt(a.message), QApplication::applicationName(), icon, {}, w->isVisible() ? w : nullptr});
    };
    if (!a.shown) {
        if (!a.message.empty()) say(QMessageBox::NoIcon);
        return;
    }
    w->List1->clear();
    w->List2->clear();
    for (const std::string& word : a.words) w->List1->addItem(toQt(word));
    for (const std::string& token : a.tokens) w->List2->addItem(toQt(token));
    w->show();
    w->raise();
    if (a.index < 0) {
        say(QMessageBox::Information);
        return;
    }
    w->List1->setCurrentRow(a.index);
    w->lblVientde->setText(toQt(a.lemma));
    w->lblCode->setText(toQt(a.analysis));
}

}  // namespace orvanel::ui
