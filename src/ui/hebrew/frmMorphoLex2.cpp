#include "ui/hebrew/frmMorphoLex2.h"

#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/hebrew/strong_tools.h"
#include "ui/concordance/frmConcord.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace orvanel::ui {

namespace {

QLabel* closeLabel(QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("X"), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

frmMorphoLex2::frmMorphoLex2(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixelsX(3570, this), twipsToPixelsY(3060, this));
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignCenter);
    placeInTwips(Label2, 0, 0, 3570, 495);
    lstMots = new QListWidget(this);
    QFont olb(QStringLiteral("OLBHEB"));
    olb.setPointSizeF(13.5);
    lstMots->setFont(olb);
    lstMots->setToolTip(QStringLiteral("Cliquez sur un terme pour voir ses occurrences"));
    placeInTwips(lstMots, 0, 495, 3570, 2565);
    Label1 = closeLabel(this);
    Label1->setToolTip(toQt("Fermer cette fen\xEAtre"));
    placeInTwips(Label1, 3240, 0, 255, 375);
    Label3 = closeLabel(this);
    placeInTwips(Label3, 120, 0, 255, 375);
    for (QLabel* l : {Label1, Label3}) l->installEventFilter(this);
    connect(lstMots, &QListWidget::itemClicked, this, [this] { lstMots_Click(); });

    // Label2 shows the selected word in the WHM window's word font; that window is hidden.
    if (Forms::isLoaded<frmWHM>()) {
        frmWHM* whm = Forms::get<frmWHM>();
        Label2->setText(whm->lblMotOriginal->text());
        QFont f(whm->lblMotOriginal->font().family());
        f.setPointSize(18);
        f.setBold(true);
        Label2->setFont(f);
        whm->hide();
    }
}

bool frmMorphoLex2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label3)) Label1_Click();
    return QWidget::eventFilter(watched, event);
}

void frmMorphoLex2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Label1_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMorphoLex2::setForms(const std::vector<std::string>& forms) {
    lstMots->clear();
    for (const std::string& form : forms) lstMots->addItem(toQt(form));
    setWindowTitle(toQt(formsCaption(forms.size())));
}

void frmMorphoLex2::lstMots_Click() {
    QListWidgetItem* item = lstMots->currentItem();
    if (!item) return;
    frmConcord::openConcordance(toQt(olbFormToMasoretic(fromQt(item->text()))), QStringLiteral("TM*"));
}

void frmMorphoLex2::Label1_Click() { close(); }

void frmMorphoLex2::closeEvent(QCloseEvent* event) {
    if (Forms::isLoaded<frmWHM>()) Forms::get<frmWHM>()->show();
    QWidget::closeEvent(event);
}

void fctFormesBHS(const std::string& number) {
    const auto olb = dataFolder().read(kOlbText);
    const std::vector<std::string> forms =
        distinctForms(olb ? olbFormsOfStrong(*olb, number) : std::vector<std::string>());
    frmMorphoLex2* window = Forms::get<frmMorphoLex2>();
    window->setForms(forms);
    window->show();
    window->raise();
}

}  // namespace orvanel::ui
