#include "ui/hebrew/frmWLC.h"

#include "core/analysis/passage.h"
#include "core/catalogue/books.h"
#include "core/hebrew/verse_pages.h"
#include "core/text/cp1252.h"
#include "core/readers/verse/verse_reader.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/frmParallel.h"
#include "ui/views/hebrew_buffer.h"
#include "ui/views/page_actions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <algorithm>

namespace orvanel::ui {

namespace {

constexpr std::string_view kMasoretic = "Texte Massor\xE9tique";
constexpr std::string_view kLeningrad = "Westminster Leningrad Codex";
constexpr std::string_view kAleppo = "Aleppo Codex";
constexpr std::string_view kHebrewNt = "Nouveau Testament H\xE9""breu";
const QString kCaption = QStringLiteral("Texte hébreu");

using Reader = void (*)(std::string_view, std::string_view, std::string_view);

struct TextReader {
    std::string_view text;
    Reader read;
};

void readMasoretic(std::string_view b, std::string_view c, std::string_view v) { fctLireMT(b, c, v); }
void readHebrewNt(std::string_view b, std::string_view c, std::string_view v) { fctHebreuModerne(b, c, v); }

// The texts in the order of the list, each with its reader.
const TextReader kTexts[] = {
    {kMasoretic, readMasoretic},
    {kLeningrad, fctLireWLC},
    {kAleppo, fctLireAleppo},
    {kHebrewNt, readHebrewNt},
};

// Why a text of the list gives nothing for the book asked for, when the book lies outside it
// (the Masoretic text and the Aleppo Codex hold the Old Testament, the Hebrew New Testament
// the New): said on the page, which would otherwise stay empty. Nothing for a book it holds.
std::string outsideTextReason(std::string_view text, std::string_view book) {
    bool inside = true;
    if (text == kMasoretic) inside = !masoreticBookFile(book).empty();
    else if (text == kAleppo) inside = !aleppoCode(book).empty();
    else if (text == kHebrewNt) inside = !hebrewNtCode(book).empty();
    if (inside) return {};
    const std::string quoted = "\xAB " + std::string(text) + " \xBB";
    if (trimView(book).empty()) return "aucun livre n'est indiqu\xE9.";
    const int index = bookIndex(book);
    if (text == kHebrewNt && index >= 0 && index < 39)
        return "le texte " + quoted + " ne contient pas l'Ancien Testament.";
    if (text != kHebrewNt && index >= 39) return "le texte " + quoted + " ne contient pas le Nouveau Testament.";
    return "le livre \xAB " + std::string(book) + " \xBB n'est pas dans le texte " + quoted + ".";
}

bool parallelWindowVisible() { return Forms::isLoaded<frmParallel>() && Forms::get<frmParallel>()->isVisible(); }

QComboBox* editableBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

frmWLC::frmWLC(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(kCaption);
    setFixedSize(twipsToPixelsX(7185, this), twipsToPixelsY(2325, this));
    ctlResultat = new WebBrowser(this);
    placeInTwips(ctlResultat, 0, 0, 7185, 1695);
    // Every text of this window is UTF-8: the Leningrad Codex block carries no declaration.
    ctlResultat->webView()->settings()->setDefaultTextEncoding(QStringLiteral("utf-8"));
    // The readers write the bare verse, with no direction of its own: Hebrew reads from the
    // right, so a page holding Hebrew letters is set right to left, aligned on the right; a
    // French message alone keeps reading from the left.
    QWebEngineScript rightToLeft;
    rightToLeft.setName(QStringLiteral("rightToLeft"));
    rightToLeft.setInjectionPoint(QWebEngineScript::DocumentReady);
    rightToLeft.setWorldId(QWebEngineScript::ApplicationWorld);
    rightToLeft.setSourceCode(QStringLiteral("if (/[\\u0590-\\u05FF\\uFB1D-\\uFB4F]/.test(document.documentElement.textContent)) {"
                                             "document.documentElement.dir = 'rtl';"
                                             "document.documentElement.style.textAlign = 'right';}"));
    ctlResultat->webView()->page()->scripts().insert(rightToLeft);

    cboVersion = editableBox(this);
    placeInTwips(cboVersion, 60, 1740, 2400, 315);
    cboLivre = editableBox(this);
    placeInTwips(cboLivre, 2520, 1740, 1800, 315);
    txtChapitre = new QLineEdit(this);
    txtVerset = new QLineEdit(this);
    for (QLineEdit* e : {txtChapitre, txtVerset}) e->setAlignment(Qt::AlignCenter);
    placeInTwips(txtChapitre, 4380, 1740, 555, 315);
    placeInTwips(txtVerset, 4995, 1740, 555, 315);
    Command1 = new QPushButton(QStringLiteral("<"), this);
    Command1->setToolTip(toQt("verset pr\xE9""c\xE9""dent"));
    placeInTwips(Command1, 4995, 2055, 270, 240);
    Command2 = new QPushButton(QStringLiteral(">"), this);
    Command2->setToolTip(QStringLiteral("verset suivant"));
    placeInTwips(Command2, 5280, 2055, 270, 240);
    btnGo = new QPushButton(QStringLiteral("ok"), this);
    btnGo->setDefault(true);
    placeInTwips(btnGo, 5700, 1740, 735, 375);
    btnFermer = new QLabel(QStringLiteral("X"), this);
    styleCloseLabel(btnFermer);
    placeInTwips(btnFermer, 6840, 1740, 255, 315);
    btnFermer->installEventFilter(this);
    cboLivre->installEventFilter(this);

    connect(btnGo, &QPushButton::clicked, this, &frmWLC::btnGo_Click);
    for (QLineEdit* e : {cboVersion->lineEdit(), cboLivre->lineEdit(), txtChapitre, txtVerset})
        connect(e, &QLineEdit::returnPressed, this, &frmWLC::btnGo_Click);
    connect(txtVerset, &QLineEdit::textChanged, this, &frmWLC::txtVerset_Change);
    connect(Command1, &QPushButton::clicked, this, &frmWLC::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmWLC::Command2_Click);

    Form_Load();
    // The version names whole: in the box, in a smaller font where needed, and in its list,
    // which opens as wide as the longest name.
    int widest = 0;
    for (int i = 0; i < cboVersion->count(); ++i)
        widest = std::max(widest, cboVersion->fontMetrics().horizontalAdvance(cboVersion->itemText(i)));
    fitTextToWidth(cboVersion, toQt(kLeningrad), 30);
    cboVersion->view()->setMinimumWidth(widest + 2 * cboVersion->view()->frameWidth() + 24);
}

void frmWLC::Form_Load() {
    for (const TextReader& t : kTexts) cboVersion->addItem(toQt(t.text));
    cboVersion->setEditText(toQt(kMasoretic));
    cboLivre->clear();
    for (const Book& b : kBooks) cboLivre->addItem(toQt(b.french));
    cboLivre->setEditText(toQt(kBooks[0].french));
}

bool frmWLC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnFermer) {
        if (event->type() == QEvent::Enter) btnFermer->setStyleSheet(QStringLiteral("color: red"));
        else if (event->type() == QEvent::Leave) btnFermer->setStyleSheet(QStringLiteral("color: black"));
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // After the click's own handling: closing unloads the window and this label with it.
            QMetaObject::invokeMethod(this, &frmWLC::btnFermer_Click, Qt::QueuedConnection);
            return true;
        }
    } else if (watched == cboLivre && event->type() == QEvent::FocusIn) {
        cboLivre_GotFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmWLC::btnGo_Click() {
    const std::string text = fromQt(cboVersion->currentText());
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtVerset->text());
    // The caption names the verse asked for.
    setWindowTitle(book.empty() ? kCaption : kCaption + QStringLiteral(" - ") + toQt(verseHeading(book, chapter, verse)));
    if (const std::string why = outsideTextReason(text, book); !why.empty()) {
        const std::string asked = book.empty() ? std::string() : " pour " + verseHeading(book, chapter, verse);
        return showPage(kHebrewVersePageFile, saidPage("Pas de r\xE9sultat" + asked + " : " + why));
    }
    for (const TextReader& t : kTexts)
        if (t.text == text) return t.read(book, chapter, verse);
}

void frmWLC::txtVerset_Change() { btnGo_Click(); }

void frmWLC::Command1_Click() { txtVerset->setText(toQt(steppedVerse(fromQt(txtVerset->text()), -1))); }

void frmWLC::Command2_Click() { txtVerset->setText(toQt(steppedVerse(fromQt(txtVerset->text()), 1))); }

void frmWLC::cboLivre_GotFocus() {
    cboLivre->setEditText(fromQt(cboVersion->currentText()) == kHebrewNt ? QStringLiteral("Matthieu")
                                                                          : toQt("Gen\xE8se"));
}

void frmWLC::btnFermer_Click() {
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("LSG"));
    // The analysis window's own passage, in LSG.
    if (!txtChapitre->text().isEmpty() && !txtVerset->text().isEmpty()) bible->btnGo_Click();
    Forms::unload<frmWLC>();
}

void frmWLC::showPage(std::string_view legacyPath, std::string_view page) {
    showBuiltPage(ctlResultat, legacyPath, page);
}

void fctLireWLC(std::string_view book, std::string_view chapter, std::string_view verse) {
    const HebrewVersePage page = orvanel::fctLireWLC(dataFolder(), book, chapter, verse);
    if (!parallelWindowVisible()) Forms::get<frmWLC>()->showPage(kWlcPageFile, page.page);
}

void fctLireAleppo(std::string_view book, std::string_view chapter, std::string_view verse) {
    if (const HebrewVersePage page = orvanel::fctLireAleppo(dataFolder(), book, chapter, verse); page.written)
        Forms::get<frmWLC>()->showPage(kHebrewVersePageFile, page.page);
}

}  // namespace orvanel::ui
