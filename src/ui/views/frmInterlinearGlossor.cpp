#include "ui/views/frmInterlinearGlossor.h"

#include "core/catalogue/books.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/analysis/passage.h"
#include "core/readers/verse/hebrew.h"
#include "core/readers/verse/strong_tagged.h"
#include "core/readers/verse/wh_strong.h"
#include "core/views/interlinear.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/messages.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/page_actions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace orvanel::ui {

namespace {

QLabel* clickLabel(QWidget* parent, const QString& text, const QString& tip, double size) {
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(size);
    f.setBold(true);
    l->setFont(f);
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The lexicon of the short definitions: the testament of the analysis window's book, unless
// a dictionary's search box or the main search box says otherwise.
StrongLexicon definitionLexicon(const std::string& book) {
    const std::string hebrewBox =
        Forms::isLoaded<frmDicoHebreu>() ? fromQt(Forms::get<frmDicoHebreu>()->txtRecherche->text()) : std::string();
    const std::string mainBox =
        Forms::isLoaded<frmMain>() ? fromQt(Forms::frmMain()->txtRecherche->text()) : std::string();
    return strongLexiconForSearchBoxes(fctVerseGlossorFr(book), {}, hebrewBox, mainBox);
}

}  // namespace

frmInterlinearGlossor::frmInterlinearGlossor(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setFixedSize(twipsToPixelsX(11520, this), twipsToPixelsY(3600, this));
    // Closing the window unloads it: the next opening loads and builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes it however it was opened.
    letEscapeClose(this);
    WebBrowser1 = new WebBrowser(this);
    placeInTwips(WebBrowser1, 0, 0, 11520, 3000);

    Label5 = clickLabel(this, QStringLiteral("-"), toQt("Verset pr\xE9" "c\xE9" "dent"), 13.5);
    placeInTwips(Label5, 120, 3120, 255, 375);
    Label4 = clickLabel(this, QStringLiteral("+"), QStringLiteral("Verset suivant"), 13.5);
    placeInTwips(Label4, 480, 3120, 255, 375);
    Command4 = pictureButton(this, QStyle::SP_FileDialogInfoView,
                       toQt("Afficher les num\xE9ros Strong (d\xE9" "finition compl\xE8te)"));
    placeInTwips(Command4, 960, 3120, 375, 375);
    Command2 = pictureButton(this, QStyle::SP_DirOpenIcon, QStringLiteral("Ouvrir cette page dans le navigateur"));
    placeInTwips(Command2, 1440, 3120, 375, 375);
    Command3 = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Exporter cette page au format HTML"));
    placeInTwips(Command3, 1920, 3120, 375, 375);
    Command6 = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Imprimer"));
    placeInTwips(Command6, 2400, 3120, 375, 375);

    QFont georgia(QStringLiteral("Georgia"));
    georgia.setItalic(true);
    georgia.setPointSize(11);
    Label6 = new QLabel(QStringLiteral("Interlinear Glossor"), this);
    Label6->setFont(georgia);
    placeInTwips(Label6, 8250, 3120, 2190, 375);
    georgia.setPointSize(8);
    Label7 = new QLabel(toQt("b\xEAta"), this);
    Label7->setFont(georgia);
    placeInTwips(Label7, 10440, 3120, 495, 375);
    Label1 = clickLabel(this, QStringLiteral("X"), toQt("Fermer cette fen\xEAtre"), 9.75);
    placeInTwips(Label1, 11040, 3120, 375, 375);

    Check1 = new QCheckBox(QStringLiteral("Afficher les numéros Strong"), this);
    Check1->setToolTip(QStringLiteral("Survoler les numéros pour voir une définition complète"));
    Check1->hide();

    // Each page shown (another verse, the Strong switch) is written to the same working page:
    // each opens at the verse's start (a Hebrew page's right end).
    showEachPageFromItsStart(WebBrowser1->webView());
    for (QLabel* l : {Label4, Label5, Label1}) l->installEventFilter(this);
    connect(Command4, &QToolButton::clicked, this, &frmInterlinearGlossor::Command4_Click);
    connect(Command2, &QToolButton::clicked, this, &frmInterlinearGlossor::Command2_Click);
    connect(Command3, &QToolButton::clicked, this, &frmInterlinearGlossor::Command3_Click);
    connect(Command6, &QToolButton::clicked, this, &frmInterlinearGlossor::Command6_Click);

    Form_Load();
}

bool frmInterlinearGlossor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label4) Label4_Click();
        else if (watched == Label5) Label5_Click();
        else if (watched == Label1) Label1_Click();
        else return QWidget::eventFilter(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmInterlinearGlossor::Form_Load() {
    // The analysis window's verse; "+" and "-" then take the analysis window along.
    frmBible* bible = Forms::get<frmBible>();
    passage_ = {{}, fromQt(bible->cboLivre->currentText()), fromQt(bible->txtChapitre->text()),
                fromQt(bible->txtVerset->text())};
    build();
}

VerseDisplay frmInterlinearGlossor::verseIn(std::string_view version) const {
    Passage p = passage_;
    p.version = std::string(version);
    return readVerse(dataFolder(), p);
}

void frmInterlinearGlossor::build() {
    lstBHS.clear();
    lstStrong.clear();
    lstOriginal.clear();
    const std::string& book = passage_.book;
    const std::string heading = verseHeading(passage_.book, passage_.chapter, passage_.verse);
    // The texts are read by the core, not shown: the analysis window keeps its version.
    columnCount_ = 0;
    if (fctVerseGlossorFr(book) == "nt") {
        page_ = fctInterlinearGlossorNT(heading);
    } else {
        // An empty verse shows nothing new: the table stays empty rather than describe another.
        const std::string scratchList = workingFileOf(verseIn("BHS"), kScratchListFile);
        lstBHS = hebrewWordList(scratchList);
        const std::string bhsPlus = workingFileOf(verseIn("BHS+"), kBhsPlusFile);
        for (const TaggedWord& w : bhsPlusWords(bhsPlus)) {
            lstStrong.push_back(w.strong);
            lstOriginal.push_back(w.word);
        }
        strongWordList_ = workingFileOf(verseIn("LSG & Strong"), kStrongWordListFile);
        InterlinearTable table = buildInterlinearOT(dataFolder(), definitionLexicon(book), scratchList, bhsPlus,
                                                    strongWordList_, Check1->isChecked(), heading);
        columnCount_ = table.columns.size();
        page_ = std::move(table.page);
    }
    setWindowTitle(toQt(heading));
    showBuiltPage(WebBrowser1, kGlossorScratchPage, page_);
    // A verse the texts do not hold is said, rather than an empty table.
    if (lstBHS.empty() && !passage_.verse.empty())
        showMessage({toQt(verseNotFoundMessage(passage_.book, passage_.chapter, passage_.verse)),
                     QStringLiteral("Interlinear Glossor"), QMessageBox::Information, {}, isVisible() ? this : nullptr});
    // A verse whose words have no Strong numbers (no Strong-tagged text holds it) gives no
    // column: said, rather than an empty table.
    else if (columnCount_ == 0 && !lstBHS.empty())
        showMessage({toQt(noStrongColumnsMessage(passage_.book, passage_.chapter, passage_.verse, strongWordList_)),
                     QStringLiteral("Interlinear Glossor"), QMessageBox::Information, {}, isVisible() ? this : nullptr});
}

std::string frmInterlinearGlossor::fctInterlinearGlossorNT(std::string_view title) {
    const std::string& book = passage_.book;
    const VerseDisplay na27 = verseIn("NA27");
    const std::string scratchList = greekScratchList(na27.verse.text);
    dataFolder().writeWhole(kScratchListFile, scratchList);
    lstBHS = greekWordList(scratchList);
    const std::string whList = workingFileOf(verseIn("W/H & Strong"), kWhWordListFile);
    lstStrong = whStrongNumbers(whList);
    strongWordList_ = workingFileOf(verseIn("LSG & Strong"), kStrongWordListFile);
    InterlinearTable table =
        buildInterlinearNT(dataFolder(), definitionLexicon(book), lstBHS, whList, strongWordList_, Check1->isChecked(), title);
    columnCount_ = table.columns.size();
    return std::move(table.page);
}

bool frmInterlinearGlossor::verseHeld() const {
    if (fctVerseGlossorFr(passage_.book) == "nt") return !greekWordList(greekScratchList(verseIn("NA27").verse.text)).empty();
    return !hebrewWordList(workingFileOf(verseIn("BHS"), kScratchListFile)).empty();
}

void frmInterlinearGlossor::stepVerse(int step) {
    // No change of chapter: a step to a verse the text lacks (verse 0, past the chapter's end)
    // is said, and the window keeps the verse it shows.
    const Passage shown = passage_;
    passage_.verse = steppedVerse(passage_.verse, step);
    if (verseHeld()) {
        build();
        // The analysis window follows to the verse stepped to, in its own version, so that the
        // two windows name one verse.
        frmBible* bible = Forms::get<frmBible>();
        bible->cboLivre->setEditText(toQt(passage_.book));
        bible->txtChapitre->setText(toQt(passage_.chapter));
        bible->txtVerset->setText(toQt(passage_.verse));
        bible->showWithoutMessage();
    } else {
        showMessage({toQt(verseNotFoundMessage(passage_.book, passage_.chapter, passage_.verse)),
                     QStringLiteral("Interlinear Glossor"), QMessageBox::Information, {}, isVisible() ? this : nullptr});
        passage_ = shown;
    }
    show();
    raise();
}

void frmInterlinearGlossor::Label4_Click() { stepVerse(+1); }
void frmInterlinearGlossor::Label5_Click() { stepVerse(-1); }

void frmInterlinearGlossor::Command4_Click() {
    Check1->setChecked(!Check1->isChecked());
    build();
}

void frmInterlinearGlossor::Command2_Click() { openPageInBrowser(this, page_); }
void frmInterlinearGlossor::Command3_Click() { exportPage(this, page_, QString()); }
void frmInterlinearGlossor::Command6_Click() { printPage(this, WebBrowser1); }
void frmInterlinearGlossor::Label1_Click() { Forms::unload<frmInterlinearGlossor>(); }

}  // namespace orvanel::ui
