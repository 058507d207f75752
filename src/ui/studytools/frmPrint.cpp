#include "ui/studytools/frmPrint.h"

#include "core/catalogue/books.h"
#include "core/studytools/passage_print.h"
#include "core/text/html.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/display/rtfDoc.h"
#include "ui/platform/appdata.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

namespace orvanel::ui {

namespace {

// The caption of this window's boxes: its own caption follows the word under the pointer.
const QString kBoxTitle = QStringLiteral("Context Glossor");

constexpr std::string_view kBlankPage = "\\modules\\TC\\vide.htm";

frmBible* analysisWindow() { return Forms::get<frmBible>(); }

// The default instance, a new one when the last one is closing but not yet gone.
frmPrint* loadedWindow() {
    if (Forms::isLoaded<frmPrint>() && Forms::get<frmPrint>()->isUnloading()) Forms::unload<frmPrint>();
    return Forms::get<frmPrint>();
}

QComboBox* editableBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLineEdit* centredBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// The analysis verse as the load step shows it: an NA27 verse loses its diacritics and "(".
std::string loadedVerseText(std::string_view version, const std::string& text) {
    if (version != "NA27") return text;
    std::string stripped = printedGreek(text);
    std::erase(stripped, '(');
    return stripped;
}

}  // namespace

frmPrint::frmPrint(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rtf(new LegacyTextBox(this)),
      cboversion(editableBox(this)),
      cboLivre(editableBox(this)),
      txtChapitre(centredBox(this)),
      txtverset(centredBox(this)),
      Label1(new QLabel(QStringLiteral("-"), this)),
      txtChapitre2(centredBox(this)),
      txtverset2(centredBox(this)),
      btnGo(new QPushButton(this)),
      Command3(pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Copie dans le Presse-Papiers"))),
      Command6(pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Imprimer"))),
      web(new WebBrowser(this)),
      lblInfo(new QLabel(this)),
      txtcomplement(new QLineEdit(this)),
      ctlResultat(new WebBrowser(this)),
      Command1(new QPushButton(QStringLiteral("X"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmPrint"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(twipsToPixelsX(8535, this), twipsToPixelsY(5385, this));

    // lblInfo first, so that the panel lies over it.
    placeInTwips(lblInfo, 5040, 3960, 1695, 855);
    placeInTwips(web, 0, 3720, 8535, 5385 - 3720);  // down to the window's foot
    placeRows(false);
    placeInTwips(txtcomplement, 6360, 4920, 615, 375);
    placeInTwips(ctlResultat, 8760, 2760, 615, 1095);
    placeInTwips(Command1, 9240, 4320, 375, 375);
    web->raise();

    cboversion->setEditText(QStringLiteral("Version"));
    cboLivre->setEditText(QStringLiteral("Livre"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont dash(QStringLiteral("MS Sans Serif"));
    dash.setPointSizeF(13.5);
    dash.setBold(true);
    Label1->setFont(dash);
    // It only holds the word under the pointer for the analysis: never drawn over the text.
    lblInfo->hide();
    txtcomplement->hide();
    btnGo->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    Command1->setToolTip(QStringLiteral("Fermer"));
    Command1->setAutoDefault(false);

    connect(btnGo, &QPushButton::clicked, this, &frmPrint::btnGo_Click);
    connect(Command3, &QToolButton::clicked, this, &frmPrint::Command3_Click);
    connect(Command6, &QToolButton::clicked, this, &frmPrint::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &frmPrint::Command1_Click);
    // Enter in the editable lists runs the go action, as in the other boxes of a dialog.
    for (QComboBox* box : {cboversion, cboLivre})
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, &frmPrint::btnGo_Click);
    txtChapitre2->installEventFilter(this);
    rtf->viewport()->setMouseTracking(true);
    rtf->viewport()->installEventFilter(this);

    printRequested = [this] { printPage(this, ctlResultat); };

    Form_Load();
}

void frmPrint::Form_Load() {
    const frmBible* bible = analysisWindow();
    const std::string version = fromQt(bible->cboVersion->currentText());

    cboversion->addItem(QStringLiteral("NA27"));
    cboversion->addItem(QStringLiteral("LSG"));
    cboversion->setCurrentIndex(-1);
    cboversion->setEditText(toQt(version));

    for (const Book& book : kBooks) cboLivre->addItem(toQt(book.french));
    cboLivre->setCurrentIndex(-1);
    cboLivre->setEditText(bible->cboLivre->currentText());

    txtChapitre->setText(bible->txtChapitre->text());
    const QString verse = bible->txtVerset->text();
    txtverset->setText(verse.section(QLatin1Char('-'), 0, 0));

    QFont font = rtf->font();
    font.setFamily(bible->txtPassage->font().family());
    font.setPointSizeF(bible->txtPassage->font().pointSizeF());
    rtf->setFont(font);
    rtf->setHebrewLayout(bible->txtPassage->hebrewLayout());
    rtf->setPlainText(toQt(loadedVerseText(version, fromQt(bible->txtPassage->toPlainText()))));

    showBlankPanel();
}

void frmPrint::btnGo_Click() {
    passageMissing_ = false;
    const bool endWithTheText = std::exchange(endWithTheText_, false);
    const QString version = cboversion->currentText();
    // The analysis window's version box only holds the text: it shows nothing new.
    analysisWindow()->cboVersion->setEditText(version);

    PassageRange range{fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()), fromQt(txtverset->text()),
                       fromQt(txtChapitre2->text()), fromQt(txtverset2->text())};
    QString caption = toQt(passageCaption(range));
    // Nothing to lay out for one verse (3:16 to 4:16 is a range), but one the text lacks is said.
    const bool oneVerse = range.firstVerse == range.lastVerse && range.firstChapter == range.lastChapter;
    const bool known = version == QLatin1String("NA27") || version == QLatin1String("LSG");
    if (oneVerse && !known) {
        passageTitle_ = caption;
        setWindowTitle(caption);
        return;
    }

    PassageText passage;
    if (version == QLatin1String("NA27")) {
        passage = fctPassageNA27(dataFolder(), range);
    } else if (version == QLatin1String("LSG")) {
        passage = fctPassageLSG(dataFolder(), range);
    } else {
        showMessage({QStringLiteral("Fonction non disponible"), kBoxTitle, QMessageBox::NoIcon, {}, this});
        Command1_Click();
        return;
    }
    passageMissing_ = passage.failure.empty() && passage.text.empty();
    if (oneVerse && !passageMissing_) {
        passageTitle_ = caption;
        setWindowTitle(caption);
        if (!passage.failure.empty())
            showMessage({toQt(passage.failure), kBoxTitle, QMessageBox::Warning, {}, this});
        return;
    }
    if (passageMissing_) {
        // Nothing of the range is in the text: said, and the text shown stays.
        showMessage({toQt(passage.missing), kBoxTitle, QMessageBox::Information, {},
                     isVisible() ? static_cast<QWidget*>(this) : analysisWindow()});
        return;
    }
    if (passage.failure.empty() && !passage.missing.empty() && !passage.text.empty() &&
        !passage.lastVerseTaken.empty()) {
        // The text ends before the range does: the range shown, its caption and its printed
        // heading end at the last verse taken. Nobody typed the context's last verse: that end
        // goes unsaid.
        range.lastChapter = passage.lastChapterTaken;
        range.lastVerse = passage.lastVerseTaken;
        txtChapitre2->setText(toQt(range.lastChapter));
        txtverset2->setText(toQt(range.lastVerse));
        caption = toQt(passageCaption(range));
        if (endWithTheText) passage.missing.clear();
    }
    // The title names the passage the window shows: a missing range above leaves both as they were.
    passageTitle_ = caption;
    setWindowTitle(caption);
    rtf->setHebrewLayout(std::nullopt);
    rtf->setPlainText(toQt(passage.text));
    const bool greek = version == QLatin1String("NA27");
    QFont font = rtf->font();
    font.setFamily(greek ? QStringLiteral("Bwgrkn") : QStringLiteral("Times"));
    font.setPointSize(greek ? 14 : 11);
    rtf->setFont(font);
    showBlankPanel();
    if (!passage.failure.empty())
        showMessage({toQt(passage.failure), kBoxTitle, QMessageBox::Warning, {}, this});
    else if (!passage.missing.empty())
        showMessage({toQt(passage.missing), kBoxTitle, QMessageBox::Information, {}, this});
}

void frmPrint::Command3_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(rtf->toPlainText());
}

void frmPrint::Command6_Click() {
    const std::string version = fromQt(cboversion->currentText());
    const PassageRange range{fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()), fromQt(txtverset->text()),
                             fromQt(txtChapitre2->text()), fromQt(txtverset2->text())};
    const std::string page =
        passagePrintPage(version, passagePrintTitle(version, range), fromQt(rtf->toPlainText()));
    // The page is built in memory and printed once the hidden view has loaded it: no scratch
    // page, so a word analysis meanwhile cannot replace it.
    WebView* view = ctlResultat->webView();
    connect(
        view, &QWebEngineView::loadFinished, this,
        [this](bool) {
            if (printRequested) printRequested();
        },
        Qt::SingleShotConnection);
    view->setHtml(toQt(page));
    btnGo->setFocus();
}

void frmPrint::Command1_Click() { reject(); }

void frmPrint::done(int result) {
    unloading_ = true;
    QDialog::done(result);
}

void frmPrint::txtChapitre2_GotFocus() { txtChapitre2->setText(txtChapitre->text()); }

QString frmPrint::RichWordOver(QPoint point) const { return rtfDoc::RichWordOver(rtf, point); }

void frmPrint::rtf_MouseMove(QPoint point) {
    if (cboversion->currentText() != QLatin1String("NA27")) return;
    const QString word = RichWordOver(point);
    // The word in Greek letters (the title bar has no Bwgrkn font); between words, the passage.
    setWindowTitle(word.isEmpty() ? passageTitle_ : legacyLetters(fromQt(word), "Bwgrkn"));
    if (lblInfo->text() == word) return;  // an analysis only when the word changes
    lblInfo->setText(word);
    lblInfo_Change();
}

void frmPrint::lblInfo_Change() {
    const QString word = lblInfo->text();
    if (word.isEmpty()) return;
    txtcomplement->clear();
    const QString version = analysisWindow()->cboVersion->currentText();
    if (version == QLatin1String("Vulgate")) {
        const LatinAnalysis latin = fctPrintVulgate(dataFolder(), fromQt(word));
        setPanelPage(escapeHtml(latin.failure.empty() ? latin.text : latin.failure));
    } else if (version == QLatin1String("NA27")) {
        setPanelPage(fctPrintNA27(dataFolder(), fromQt(word)));
    }
}

void frmPrint::setPanelPage(const std::string& page) {
    placeRows(true);
    web->webView()->setHtml(toQt(page));
}

void frmPrint::showBlankPanel() {
    placeRows(false);
    web->Navigate(dataFolder().fullPath(kBlankPage));
}

void frmPrint::placeRows(bool panel) {
    // The analysis panel takes the lower part of the window while it shows a word's analysis;
    // blank, it is hidden and the text reaches down to the row of controls at the window's foot.
    // The text keeps its width, so its lines stay where they are when the panel comes and goes.
    const double row = panel ? 3360 : 5385 - 375;
    placeInTwips(rtf, 0, 0, 8535, row + 15);
    placeInTwips(cboversion, 0, row, 1215, 315);
    placeInTwips(cboLivre, 1200, row, 1935, 315);
    placeInTwips(txtChapitre, 3240, row, 975, 285);
    placeInTwips(txtverset, 4200, row, 975, 285);
    placeInTwips(Label1, 5160, row, 375, 255);
    placeInTwips(txtChapitre2, 5520, row, 975, 285);
    placeInTwips(txtverset2, 6480, row, 975, 285);
    placeInTwips(btnGo, 7440, row, 375, 375);
    placeInTwips(Command3, 7800, row, 375, 375);
    placeInTwips(Command6, 8160, row, 375, 375);
    web->setVisible(panel);
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rtf->viewport() && event->type() == QEvent::MouseMove)
        rtf_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (watched == txtChapitre2 && event->type() == QEvent::FocusIn)
        txtChapitre2_GotFocus();
    return QDialog::eventFilter(watched, event);
}

void frmPrint::openOnRange(const std::string& chapter, const std::string& firstVerse, const std::string& lastVerse) {
    frmPrint* w = loadedWindow();
    w->txtChapitre->setText(toQt(chapter));
    w->txtChapitre2->setText(toQt(chapter));
    w->txtverset->setText(toQt(firstVerse));
    w->txtverset2->setText(toQt(lastVerse));
    const bool shown = w->isVisible();
    w->btnGo_Click();
    if (w->isUnloading()) return;
    // A range the text lacks opens no empty window: the go action said what is missing.
    if (w->passageMissing_ && !shown) {
        w->Command1_Click();
        return;
    }
    w->show();
    w->raise();
}

void frmPrint::openContext(const std::string& chapter, const std::string& verse, const std::string& lastVerse) {
    frmPrint* w = loadedWindow();
    w->txtChapitre->setText(toQt(chapter));
    w->txtChapitre2->setText(toQt(chapter));
    w->txtverset->setText(toQt(verse));
    w->txtverset2->setText(toQt(lastVerse));
    const bool shown = w->isVisible();
    w->endRangeWithTheText();
    w->btnGo_Click();
    // A refused version closed the window: no empty window set to NA27 follows.
    if (w->isUnloading()) return;
    if (w->passageMissing_ && !shown) {
        w->Command1_Click();
        return;
    }
    w->cboversion->setEditText(QStringLiteral("NA27"));
    w->show();
    w->raise();
    // The keys go to the window just opened (its Escape closes it), not to the analysis window.
    w->activateWindow();
}

}  // namespace orvanel::ui
