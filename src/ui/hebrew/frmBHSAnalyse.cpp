#include "ui/hebrew/frmBHSAnalyse.h"

#include "core/catalogue/encodings.h"
#include "core/hebrew/strong_tools.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/hebrew/frmStrongWHM.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>

namespace orvanel::ui {

namespace {

QLabel* label(QWidget* parent, const char* family, double size, bool bold, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(size);
    f.setBold(bold);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

// The WHM window the last analysis left loaded, or null.
frmWHM* analysedWHM() { return Forms::isLoaded<frmWHM>() ? Forms::get<frmWHM>() : nullptr; }

}  // namespace

frmBHSAnalyse::frmBHSAnalyse(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Analyse morphologique..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixelsX(5400, this), twipsToPixelsY(3600, this));
    int top = 120;
    for (const char* caption : {"Mot :", "Vient de :", "Analyse :", "D\xE9" "finition :"}) {
        QLabel* l = label(this, "MS Sans Serif", 9.75, true, toQt(caption));
        placeInTwips(l, 120, top, 1215, 375);
        top += 720;
    }
    lblMot = label(this, "Bwhebb", 26.25, false);
    lblMot->setToolTip(QStringLiteral("Cliquez ici pour chercher ce terme dans la BHS"));
    placeInTwips(lblMot, 1440, 0, 3015, 615);
    lblVientde = label(this, "Bwhebb", 26.25, true);
    lblVientde->setToolTip(toQt("Cliquez ici pour ouvrir le Dictionnaire d'h\xE9" "breu"));
    placeInTwips(lblVientde, 1440, 720, 3015, 615);
    lblAnalyse = label(this, "Arial", 8.25, false);
    lblAnalyse->setToolTip(toQt("Cliquez ici pour acc\xE9" "der \xE0 l'Aide Grammaticale"));
    lblAnalyse->setCursor(Qt::CrossCursor);
    placeInTwips(lblAnalyse, 1440, 1440, 3015, 615);
    lblDefinition = label(this, "MS Sans Serif", 8.25, false);
    lblDefinition->setToolTip(toQt("Cliquez ici pour ouvrir le Dictionnaire d'h\xE9" "breu"));
    lblDefinition->setCursor(Qt::CrossCursor);
    placeInTwips(lblDefinition, 1440, 2160, 3015, 615);
    for (QLabel* l : {lblMot, lblVientde}) l->setCursor(Qt::PointingHandCursor);

    Image3 = pictureButton(this, QStyle::SP_FileDialogContentsView, QStringLiteral("D\u00E9finition + Concordance"));
    pctAideGrammaticale = pictureButton(this, QStyle::SP_DialogHelpButton, toQt("Acc\xE9" "der \xE0 l'Aide Grammaticale"));
    imgBDB = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Consulter le Brown-Driver-Briggs"));
    imgST = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Consulter le Sander et Trenel"));
    Picture1 = pictureButton(this, QStyle::SP_DriveNetIcon,
                             QStringLiteral("Consulter le Gesenius Hebrew and Chaldee Lexicon to the Old Testament*"));
    pctJastrow = pictureButton(this, QStyle::SP_DriveNetIcon, QStringLiteral("Consulter M. Jastrow - Dictionary of the Targumim..."));
    pctAideGrammaticale->setCursor(Qt::CrossCursor);
    int left = 120;
    for (QToolButton* b : {Image3, pctAideGrammaticale, imgBDB, imgST, Picture1, pctJastrow}) {
        placeInTwips(b, left, 3000, 375, 375);
        left += 480;
    }
    connect(Image3, &QToolButton::clicked, this, &frmBHSAnalyse::Image3_Click);
    connect(pctAideGrammaticale, &QToolButton::clicked, this, &frmBHSAnalyse::lblAnalyse_Click);
    connect(imgBDB, &QToolButton::clicked, this, &frmBHSAnalyse::imgBDB_Click);
    connect(imgST, &QToolButton::clicked, this, &frmBHSAnalyse::imgST_Click);
    connect(Picture1, &QToolButton::clicked, this, &frmBHSAnalyse::Picture1_Click);
    connect(pctJastrow, &QToolButton::clicked, this, &frmBHSAnalyse::pctJastrow_Click);

    Label2 = label(this, "MS Sans Serif", 13.5, true, QStringLiteral("X"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setToolTip(toQt("Fermer cette fen\xEAtre"));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setMouseTracking(true);
    placeInTwips(Label2, 4920, 3000, 375, 375);
    setMouseTracking(true);
    for (QLabel* l : {lblMot, lblVientde, lblAnalyse, lblDefinition, Label2}) l->installEventFilter(this);
}

bool frmBHSAnalyse::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblMot) lblMot_Click();
        else if (watched == lblVientde) lblVientde_Click();
        else if (watched == lblAnalyse) lblAnalyse_Click();
        else if (watched == lblDefinition) lblDefinition_Click();
        else if (watched == Label2) {
            Label2_Click();
            return true;
        }
    }
    // The "X" turns red under the mouse.
    if (watched == Label2 && event->type() == QEvent::Enter) Label2->setStyleSheet(QStringLiteral("color: red"));
    if (watched == Label2 && event->type() == QEvent::Leave) Label2->setStyleSheet({});
    return QWidget::eventFilter(watched, event);
}

void frmBHSAnalyse::lblMot_Click() { launch::frmVoruDurodu_Search(QStringLiteral("BHS"), lblMot->text()); }

void frmBHSAnalyse::lblVientde_Click() {
    auto* dictionary = Forms::get<frmDicoHebreu>();
    dictionary->txtRecherche->setText(toQt(fctBWtoOLB(fromQt(lblVientde->text()))));
    dictionary->Command2_Click();
    dictionary->show();
    dictionary->raise();
}

void frmBHSAnalyse::lblAnalyse_Click() {
    if (frmWHM* whm = analysedWHM()) whm->lblAnalyse_Click();
}

void frmBHSAnalyse::lblDefinition_Click() {
    if (frmWHM* whm = analysedWHM()) whm->lblDefinitionFr_Click();
}

void frmBHSAnalyse::Image3_Click() {
    frmWHM* whm = analysedWHM();
    if (!whm || whm->txtstrong.empty()) return;
    frmStrongWHM* entry = frmStrongWHM::openFor(whm->txtstrong);
    entry->Label2_Click();
    entry->show();
    entry->raise();
}

void frmBHSAnalyse::imgBDB_Click() {
    if (frmWHM* whm = analysedWHM()) whm->imgBDB_Click();
}
void frmBHSAnalyse::imgST_Click() {
    if (frmWHM* whm = analysedWHM()) whm->imgST_Click();
}
void frmBHSAnalyse::Picture1_Click() {
    if (frmWHM* whm = analysedWHM()) whm->Picture1_Click();
}
void frmBHSAnalyse::pctJastrow_Click() {
    if (frmWHM* whm = analysedWHM()) whm->pctJastrow_Click();
}

void frmBHSAnalyse::Label2_Click() {
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("BHS"));
    bible->btnGo_Click();
    Forms::unload<frmWHM>();
    close();
}

frmBHSChoix::frmBHSChoix(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Choisissez :"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixelsX(2400, this), twipsToPixelsY(2400, this));
    lstChoix = new QListWidget(this);
    QFont heb(QStringLiteral("Bwhebb"));
    heb.setPointSizeF(21.75);
    lstChoix->setFont(heb);
    placeInTwips(lstChoix, 0, 0, 2400, 2400);
    connect(lstChoix, &QListWidget::itemClicked, this, [this] { lstChoix_Click(); });
}

frmBHSChoix* frmBHSChoix::openFor(const std::string& joined) {
    frmBHSChoix* window = Forms::get<frmBHSChoix>();
    window->lstChoix->clear();
    for (const std::string& part : maqqefParts(joined)) window->lstChoix->addItem(toQt(part));
    window->show();
    window->raise();
    return window;
}

void frmBHSChoix::lstChoix_Click() {
    QListWidgetItem* item = lstChoix->currentItem();
    if (!item) return;
    std::string part = fromQt(item->text());
    fctDbleClickBHS(part);
    close();
}

void fctDbleClickBHS(std::string& word) {
    frmBHSAnalyse* popup = Forms::get<frmBHSAnalyse>();
    for (QLabel* l : {popup->lblAnalyse, popup->lblDefinition, popup->lblVientde}) l->clear();
    popup->lblMot->setText(toQt(word));

    const BhsWord w = classifyBhsWord(word);
    word = w.word;
    if (w.kind == BhsWordKind::Maqqef) {
        frmBHSChoix::openFor(word);
        return;
    }
    if (w.kind == BhsWordKind::LookUp) {
        // The WHM window decodes the verse the analysis window shows; it stays hidden on the word.
        frmBible* bible = Forms::get<frmBible>();
        bible->cboVersion->setEditText(QStringLiteral("WHM"));
        bible->btnGo_Click();
        frmWHM* whm = Forms::get<frmWHM>();
        whm->hide();
        if (const auto hit = findBhsWord(whm->verseLines, word)) {
            whm->selectWord(hit->index);
            popup->lblVientde->setText(whm->lblMotOriginal->text());
            popup->lblAnalyse->setText(whm->lblAnalyse->text());
            popup->lblDefinition->setText(whm->lblDefinitionFr->text());
        }
    } else {
        popup->lblVientde->setText(toQt(word));
        popup->lblAnalyse->setText(toQt(w.analysis));
        popup->lblDefinition->setText(toQt(w.definition));
    }
    Forms::unload<frmResultatStrong>();
    popup->show();
    popup->raise();
}

}  // namespace orvanel::ui
