#include "ui/wordstudy/frmRoot.h"
#include "ui/platform/fonts.h"

#include "core/catalogue/encodings.h"
#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/shell/search_box.h"
#include "core/wordstudy/root_finder.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/studytools/keyboards.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace orvanel::ui {

namespace {


constexpr double kHeight = 3165;
constexpr const char* kCaption = "Root Finder";
constexpr const char* kBusyCaption = "Recherche en cours...";
constexpr const char* kCopyCaption = "Root Finder*";

}  // namespace

frmRoot::frmRoot(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmRoot"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    const QFont bold = fontOf("MS Sans Serif", 8.25, true);
    const QString pale = QStringLiteral("background-color: #FFE0C0");

    optGrec = new QRadioButton(this);
    placeInTwips(optGrec, 120, 120, 255, 255);
    Label1 = new ClickLabel(QStringLiteral("Grec"), this);
    placeInTwips(Label1, 400, 120, 700, 255);
    Option1 = new QRadioButton(this);
    placeInTwips(Option1, 1200, 120, 255, 255);
    auto* Label2 = new ClickLabel(QString::fromUtf8("Hébreu"), this);
    placeInTwips(Label2, 1480, 120, 800, 255);
    optLSJ = new QCheckBox(QStringLiteral("LSJ"), this);
    placeInTwips(optLSJ, 2400, 120, 700, 255);
    for (QWidget* w : std::initializer_list<QWidget*>{optGrec, Option1, optLSJ}) w->setStyleSheet(pale);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2}) w->setFont(bold);
    Command2 = new ClickLabel(QStringLiteral("\u2328"), this);
    placeInTwips(Command2, 3000, 480, 315, 315);
    Command2->setToolTip(QString::fromUtf8("Claviers grec/hébreu"));
    Command2->onClick = [this] { Command2_Click(); };
    Label3 = new QLabel(this);
    Label3->setFont(bold);
    placeInTwips(Label3, 120, 480, 2800, 255);
    lstChoix = new QListWidget(this);
    placeInTwips(lstChoix, 120, 780, 3120, 780);
    txtMot = new QLineEdit(this);
    txtMot->setFont(fontOf("Bwgrkn", 15.75));
    placeInTwips(txtMot, 120, 1680, 2640, 495);
    txtMot->installEventFilter(this);
    btnGo = new QPushButton(QStringLiteral("\u25B6"), this);
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    placeInTwips(btnGo, 2820, 1680, 420, 495);
    Label4 = new ClickLabel(QString::fromUtf8("Copier les résultats"), this);
    placeInTwips(Label4, 120, 2400, 2400, 255);
    Label4->setCursor(Qt::PointingHandCursor);
    lstRoot = new QListWidget(this);
    placeInTwips(lstRoot, 3450, 120, 2700, 2280);
    lblOcc = new QLabel(this);
    lblOcc->setFont(bold);
    placeInTwips(lblOcc, 3450, 2460, 2700, 255);
    lstRoot2 = new QListWidget(this);
    lstRoot2->setFont(fontOf("SPIonic", 12));
    placeInTwips(lstRoot2, 6300, 120, 2820, 2280);
    auto* Label5 = new QLabel(QStringLiteral("LSJ"), this);
    Label5->setFont(bold);
    placeInTwips(Label5, 6300, 2460, 2000, 255);
    auto* Frame1 = new QGroupBox(this);
    Frame1->setStyleSheet(pale);
    placeInTwips(Frame1, 120, 3720, 3000, 400);
    optOcc = new QRadioButton(QStringLiteral("occ"), Frame1);
    optOcc->setGeometry(4, 4, 80, 20);
    optNbr = new QRadioButton(QStringLiteral("nbr occ"), Frame1);
    optNbr->setGeometry(90, 4, 90, 20);
    optOcc->setChecked(true);
    // The two scripts are one choice: a click on the chosen one keeps it. Left to the buttons'
    // own exclusivity, the « occ » button of the frame below counted among them, so that a click
    // on the chosen script unchecked it.
    auto* scripts = new QButtonGroup(this);
    scripts->addButton(optGrec);
    scripts->addButton(Option1);

    connect(optGrec, &QRadioButton::clicked, this, &frmRoot::optGrec_Click);
    connect(Option1, &QRadioButton::clicked, this, &frmRoot::Option1_Click);
    Label1->onClick = [this] { Label1_Click(); };
    Label4->onClick = [this] { Label4_Click(); };
    connect(btnGo, &QPushButton::clicked, this, &frmRoot::btnGo_Click);
    connect(txtMot, &QLineEdit::returnPressed, this, &frmRoot::btnGo_Click);
    connect(lstRoot, &QListWidget::itemClicked, this, &frmRoot::lstRoot_Click);
    connect(lstRoot2, &QListWidget::itemClicked, this, &frmRoot::lstRoot2_Click);
    Form_Load();
}

void frmRoot::Form_Load() {
    setWidthTwips(3450);
    for (std::string_view caption : kRootModeCaptions) lstChoix->addItem(toQt(caption));
    lstChoix->setCurrentRow(0);
    optGrec->setChecked(true);
    optLSJ->setEnabled(true);
    Label3->setText(QStringLiteral("Chercher un mot grec qui..."));
    lstRoot->setFont(fontOf("Bwgrkn", 16));
}

void frmRoot::setWidthTwips(double twips) { setFixedSize(twipsToPixelsX(twips, this), twipsToPixelsY(kHeight, this)); }

frmRoot* frmRoot::open() {
    auto* window = Forms::get<frmRoot>();
    if (!window->isVisible()) {
        if (const QScreen* screen = window->screen())
            window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

namespace {

// The search the list's chosen line asks for (none chosen: the word itself).
RootMode chosenMode(const QListWidget* list) {
    return list->currentItem() ? rootModeFromCaption(fromQt(list->currentItem()->text())) : RootMode::None;
}

}  // namespace

void frmRoot::reportMessages(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& m : messages) text += (text.empty() ? "" : "\n") + m;
    if (!text.empty()) showMessage({toQt(text), QString::fromLatin1(kCaption), QMessageBox::Warning, {}, this});
}

void frmRoot::btnGo_Click() {
    // Hebrew letters for the Greek lists, or Greek ones for the Hebrew list, are said, as the
    // other boxes say them, rather than read in the other script's code.
    const bool greek = optGrec->isChecked();
    if (refusedForScript(txtMot->text(), greek ? TypedScript::Greek : TypedScript::Hebrew,
                         greek ? QStringLiteral("NA27") : QStringLiteral("BHS"), this))
        return;
    std::optional<std::string> typed = readTypedBox(txtMot, this);
    if (!typed) return;
    // A sigma typed in Latin letters at the end of a word is the final one, as Greek typed in
    // Unicode reads it: the box shows it so and the search looks for it ("os" is ος). Where the
    // letters typed are a word's beginning or any part of it, their end is no word's end
    // ("pes" inside apestalmenoj).
    const RootMode mode = chosenMode(lstChoix);
    const bool endsAWord = mode == RootMode::None || mode == RootMode::EndsWith;
    if (greek && endsAWord && withFinalSigma(*typed) != *typed) {
        typed = withFinalSigma(*typed);
        txtMot->setText(toQt(*typed));
    }
    setWindowTitle(QString::fromLatin1(kBusyCaption));
    lstRoot->clear();
    lstRoot2->clear();
    if (optGrec->isChecked()) fctRootGrec(toQt(*typed));
    else fctRootHebreu(toQt(*typed));
    setWidthTwips(optLSJ->isChecked() && optGrec->isChecked() ? 9285 : 6300);
    setWindowTitle(QString::fromLatin1(kCaption));
}

void frmRoot::fctRootGrec(const QString& s) {
    const RootMode mode = chosenMode(lstChoix);
    const RootResult r = orvanel::fctRootGrec(dataFolder(), fromQt(s), mode, optLSJ->isChecked());
    lstRoot->clear();
    for (const std::string& w : r.words) lstRoot->addItem(toQt(w));
    if (optLSJ->isChecked()) {
        lstRoot2->clear();
        for (const std::string& w : r.lsjWords) lstRoot2->addItem(toQt(w));
    }
    lstRoot->setFont(fontOf("Bwgrkn", 16));
    lblOcc->setText(toQt(r.summary));
    reportMessages(r.messages);
}

void frmRoot::fctRootHebreu(const QString& s) {
    const RootMode mode = chosenMode(lstChoix);
    const RootResult r = orvanel::fctRootHebreu(dataFolder(), fromQt(s), mode);
    lstRoot->clear();
    for (const std::string& w : r.words) lstRoot->addItem(toQt(w));
    lstRoot->setFont(fontOf("Bwhebb", 18));
    lblOcc->setText(toQt(r.summary));
    reportMessages(r.messages);
}

void frmRoot::fctRootNbr(const QString& word) {
    lblOcc->setText(toQt(orvanel::fctRootNbr(dataFolder(), fromQt(word), optGrec->isChecked())));
}

void frmRoot::lstRoot_Click() {
    if (windowTitle() == QString::fromLatin1(kCopyCaption) || !lstRoot->currentItem()) return;
    const QString v = lstRoot->currentItem()->text();
    if (optNbr->isChecked()) {
        fctRootNbr(v);
        return;
    }
    frmMain* main = Forms::frmMain();
    if (!main) return;
    const bool greek = optGrec->isChecked();
    const std::string word = greek ? fctEnleveAccentsNA27(fromQt(v)) : fctEnleverCantillation(fromQt(v));
    // The word goes to the box in its script's font, so that the box draws it in Greek or Hebrew.
    main->searchFor(greek ? QStringLiteral("NA27*") : QStringLiteral("BHS"), toQt(word),
                    toQt(greek ? kGreekBoxFont : kHebrewBoxFont));
    show();
    raise();
    activateWindow();
}

void frmRoot::lstRoot2_Click() {
    if (!lstRoot2->currentItem()) return;
    // The head word goes to the dictionary as the same word typed there (in the texts' code,
    // the window shown), so that both roads give the word one answer: its LSJ gloss among it.
    Forms::get<frmDicoGrNT>()->show();
    launch::frmDicoGrNT_Search(toQt(lsjHeadWordInTextCode(fromQt(lstRoot2->currentItem()->text()))));
}

void frmRoot::Label4_Click() {
    setWindowTitle(QString::fromLatin1(kCopyCaption));
    std::vector<std::string> lines;
    for (int i = 0; i < lstRoot->count(); ++i) {
        lstRoot->setCurrentRow(i);
        lines.push_back(fromQt(lstRoot->item(i)->text()));
    }
    const std::string text = rootCopyText(lines);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(toQt(text));
    setWindowTitle(QString::fromLatin1(kCaption));
    // Instead of pasting into a new Notepad: a file of the user layer in the text editor.
    launch::showCopyInEditor(this, QString::fromLatin1(kCaption), kCopyFile, text);
}

void frmRoot::clearResults() {
    setWidthTwips(3450);
    lstRoot->clear();
    lstRoot2->clear();
    lblOcc->clear();
}

// A change of script empties the found words and their count: the words of one list would
// otherwise be drawn in the other script's font, as words that exist nowhere.
void frmRoot::optGrec_Click() {
    optLSJ->setEnabled(true);
    txtMot->clear();
    clearResults();
    Label3->setText(QStringLiteral("Chercher un mot grec qui..."));
    txtMot->setFont(fontOf("Bwgrkn", 16));
    lstRoot->setFont(fontOf("Bwgrkn", 16));
}

void frmRoot::Option1_Click() {
    optLSJ->setEnabled(false);
    txtMot->clear();
    clearResults();
    Label3->setText(QString::fromUtf8("Chercher un mot hébreu qui..."));
    txtMot->setFont(fontOf("Bwhebb", 16));
    lstRoot->setFont(fontOf("Bwhebb", 16));
}

void frmRoot::Label1_Click() { optLSJ->setEnabled(true); }

void frmRoot::txtMot_Click() {
    setWidthTwips(3450);
    txtMot->clear();
    lstRoot->clear();
    lblOcc->clear();
}

void frmRoot::Command2_Click() { frmClaviers::openFromRootFinder(Option1->isChecked()); }

bool frmRoot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMot && event->type() == QEvent::MouseButtonRelease) txtMot_Click();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
