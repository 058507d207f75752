#include "ui/hebrew/frmStrongWHM.h"

#include "core/analysis/dispatch.h"
#include "core/hebrew/strong_tools.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/dictionaries/strong_windows.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace orvanel::ui {

namespace {

constexpr int kWidth = 4800;
constexpr int kCollapsed = 3825;
constexpr int kExpanded = 5265;
const char* const kSearchCaption = "Rechercher les occurrences de ce mot";

QLabel* linkLabel(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

frmStrongWHM::frmStrongWHM(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    txtStrong = new QTextEdit(this);
    txtStrong->setReadOnly(true);
    placeInTwips(txtStrong, 0, 0, 4695, 3015);
    Command3 = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Copie dans le Presse-Papiers"));
    placeInTwips(Command3, 120, 3060, 375, 375);
    Command4 = pictureButton(this, QStyle::SP_DialogCloseButton, QStringLiteral("Fermer"));
    Command4->setText(QStringLiteral("X"));
    placeInTwips(Command4, 600, 3060, 375, 375);
    Label2 = linkLabel(this, QString::fromLatin1(kSearchCaption));
    // Up to the "^" button, its text whole.
    placeInTwips(Label2, 1080, 3120, 3060, 255);
    fitTextToWidth(Label2, Label2->text(), 2);
    Command1 = new QPushButton(QStringLiteral("^"), this);
    Command1->setToolTip(toQt("R\xE9" "duire cet encart"));
    placeInTwips(Command1, 4200, 3060, 375, 375);
    lstResultat = new QListWidget(this);
    placeInTwips(lstResultat, 0, 3480, 2175, 1395);
    txtPassage = new LegacyTextBox(this);
    txtPassage->setReadOnly(true);
    placeInTwips(txtPassage, 2220, 3480, 2535, 1215);
    Label1 = linkLabel(this, QStringLiteral("Copier la liste"));
    placeInTwips(Label1, 2220, 4740, 2535, 255);

    for (QLabel* l : {Label1, Label2}) l->installEventFilter(this);
    connect(Command3, &QToolButton::clicked, this, &frmStrongWHM::Command3_Click);
    connect(Command4, &QToolButton::clicked, this, &frmStrongWHM::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmStrongWHM::Command1_Click);
    connect(lstResultat, &QListWidget::itemClicked, this, [this] { lstResultat_Click(); });
    setHeight(kCollapsed);
}

bool frmStrongWHM::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2) Label2_Click();
        else if (watched == Label1) Label1_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmStrongWHM::setHeight(int twips) { setFixedSize(twipsToPixelsX(kWidth, this), twipsToPixelsY(twips, this)); }

frmStrongWHM* frmStrongWHM::openFor(const std::string& number) {
    frmStrongWHM* window = Forms::get<frmStrongWHM>();
    window->setNumber(number);
    return window;
}

void frmStrongWHM::setNumber(const std::string& number) {
    // The entry follows the number at every showing, so caption and entry always agree.
    number_ = number;
    txtListe.clear();
    setHeight(kCollapsed);
    setWindowTitle(toQt("D\xE9" "finition pour Strong n\xB0" + number));
    const std::string plain = strongEntryNumber(number);
    if (!plain.empty()) showStrongNumber(plain, StrongLexicon::Hebrew);
    txtStrong->setPlainText(Forms::isLoaded<frmResultatStrong>()
                                ? Forms::get<frmResultatStrong>()->txtStrong->toPlainText()
                                : QString());
}

void frmStrongWHM::Label2_Click() {
    setHeight(kExpanded);
    lstResultat->clear();
    const auto lsg = dataFolder().read(kLsgStrongText);
    if (!lsg) {
        txtListe.clear();
        showMessage({toQt(dataFolder().notFoundMessage(kLsgStrongText)),
                     QStringLiteral("Orvanel"), QMessageBox::Warning});
        return;
    }
    const LsgOccurrences hits = lsgStrongOccurrences(*lsg, number_);
    for (const std::string& reference : hits.references) lstResultat->addItem(toQt(reference));
    Label2->setText(toQt(lsgOccurrenceCaption(hits.references.size())));
    txtListe = hits.list;
}

void frmStrongWHM::lstResultat_Click() {
    QListWidgetItem* item = lstResultat->currentItem();
    if (!item) return;
    const LsgVerse v = lsgHitVerse(fromQt(item->text()));
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("LSG"));
    bible->cboLivre->setEditText(toQt(v.book));
    bible->txtChapitre->setText(toQt(v.chapter));
    bible->txtVerset->setText(toQt(v.verse));
    bible->btnGo_Click();
    txtPassage->setPlainText(bible->txtPassage->toPlainText());
}

void frmStrongWHM::Command1_Click() {
    setHeight(kCollapsed);
    Label2->setText(QString::fromLatin1(kSearchCaption));
    lstResultat->clear();
}

void frmStrongWHM::Command3_Click() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(txtStrong->toPlainText());
}

void frmStrongWHM::Label1_Click() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQt(txtListe));
}

void frmStrongWHM::Command4_Click() { close(); }

void OuvrirStrongEnLigne(const std::string& number) {
    const QString site = webSetting("strong_lexicon_site");
    if (site.isEmpty()) {
        showMessage(
            {toQt(noSiteMessage("strong_lexicon_site")), QStringLiteral("Orvanel"), QMessageBox::Information, {}});
        return;
    }
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->setAddress(toQt(strongOnlineAddress(fromQt(site), number)));
    browser->show();
}

}  // namespace orvanel::ui
