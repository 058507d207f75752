#include "ui/wordstudy/frmLinear.h"

#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/chain.h"
#include "core/views/glossed_strong.h"
#include "core/wordstudy/phrase_pages.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/morphology/hebrew/frmWHM.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/questions.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

namespace orvanel::ui {

namespace {

QPushButton* picture(QWidget* parent, QStyle::StandardPixmap icon, double left, double top) {
    auto* b = new QPushButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoDefault(false);
    placeInTwips(b, left, top, 495, 375);
    return b;
}

// A tool's verse read with its working files (the word analysis reads them from disk); the
// analysis window's own files are written back once the tool is done, so that window keeps
// describing the verse it shows.
class ToolVerses {
public:
    ~ToolVerses() {
        if (Forms::isLoaded<frmBible>()) Forms::get<frmBible>()->restoreWorkingFiles();
    }
    VerseDisplay read(const char* version, const std::string& book, const std::string& chapter,
                      const std::string& verse) {
        return showVerse(dataFolder(), {version, book, chapter, verse});
    }
};

}  // namespace

frmLinear::frmLinear(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(restingCaption());
    setMouseTracking(true);

    ctlResultat = new WebBrowser(this);
    placeInTwips(ctlResultat, 0, 0, 9375, 6375);

    cboLivre = new QComboBox(this);
    cboLivre->setEditable(true);
    placeInTwips(cboLivre, 120, 6480, 2415, 315);
    txtChapitre = new QLineEdit(this);
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtChapitre->setToolTip(QStringLiteral("chapitre"));
    placeInTwips(txtChapitre, 2640, 6480, 615, 315);
    txtVerset = new QLineEdit(this);
    txtVerset->setAlignment(Qt::AlignCenter);
    txtVerset->setToolTip(QStringLiteral("verset"));
    placeInTwips(txtVerset, 3360, 6480, 615, 315);

    btnGo = picture(this, QStyle::SP_MediaPlay, 4200, 6450);
    btnGo->setDefault(true);
    btnListe = picture(this, QStyle::SP_FileDialogDetailedView, 4800, 6450);
    Command2 = picture(this, QStyle::SP_DialogSaveButton, 5400, 6450);
    Command6 = picture(this, QStyle::SP_FileIcon, 6000, 6450);
    Command6->setToolTip(QStringLiteral("Imprimer"));
    connect(btnGo, &QPushButton::clicked, this, &frmLinear::btnGo_Click);
    connect(btnListe, &QPushButton::clicked, this, &frmLinear::btnListe_Click);
    connect(Command2, &QPushButton::clicked, this, &frmLinear::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &frmLinear::Command6_Click);

    Command1 = new ClickLabel(QStringLiteral("X"), this);
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(13.5);
    Command1->setFont(sans);
    Command1->setToolTip(toQt("Fermer cette fen\xEAtre"));
    Command1->setAlignment(Qt::AlignCenter);
    placeInTwips(Command1, 8880, 6450, 375, 375);
    Command1->onClick = [this] { Command1_Click(); };

    // Outside the visible area.
    lstMot = new QListWidget(this);
    placeInTwips(lstMot, 12000, 0, 1215, 1000);
    lstStrong = new QListWidget(this);
    placeInTwips(lstStrong, 12000, 1200, 1215, 1000);
    connect(lstMot, &QListWidget::currentRowChanged, this, &frmLinear::lstMot_Click);
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    placeInTwips(Text1, 12000, 2400, 1215, 315);
    Text1->installEventFilter(this);

    for (QWidget* w : {static_cast<QWidget*>(btnGo), static_cast<QWidget*>(btnListe), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command6)})
        w->installEventFilter(this);

    resize(twipsToPixelsX(9375), twipsToPixelsY(6900));
    setFixedSize(size());
    centreOnScreen(this);
    // Every verse is written to the same working page: each is shown from its top.
    showEachPageFromItsStart(ctlResultat->webView());
    Form_Load();
}

void frmLinear::Form_Load() {
    frmBible* bible = Forms::get<frmBible>();
    ancienneversion = bible->cboVersion->currentText();
    const bool hebrewOnly = ancienneversion == QStringLiteral("BHS");
    btnListe->setEnabled(!hebrewOnly);
    cboLivre->clear();
    cboLivre->setEditText(QString());
    const std::size_t count = hebrewOnly ? 39 : kBooks.size();
    for (std::size_t i = 0; i < count; ++i) cboLivre->addItem(toQt(kBooks[i].french));
    cboLivre->setCurrentIndex(-1);
}

void frmLinear::btnGo_Click() {
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtVerset->text());
    // The testament is this window's book, whatever the analysis window shows.
    if (fctVerseGlossorFr(book) == "nt")
        analyseGreek(book, chapter, verse);
    else
        analyseHebrew(book, chapter, verse);
    activateWindow();
}

void frmLinear::analyseHebrew(const std::string& book, const std::string& chapter, const std::string& verse) {
    const Passage asked{"BHS", book, chapter, verse};

    frmWHM* whm = Forms::get<frmWHM>();
    whm->cboLivre->setEditText(toQt(book));
    whm->txtChapitre->setText(toQt(chapter));
    whm->txtverset->setText(toQt(verse));
    whm->openOn(book, chapter, verse);

    std::vector<HebrewWord> words;
    for (int i = 0; i < whm->lstWHM->count(); ++i) {
        if (whm->lstWHM->currentRow() != i)
            whm->lstWHM->setCurrentRow(i);  // decodes the word
        else
            whm->lstWHM_Click();
        // The word's definition is the Strong entry's renderings as the Verse Glossor gives them:
        // the rendering line alone, without its count.
        std::string complete = whm->txtDefinitionPlusComplete;
        if (!whm->txtstrong.empty() && whm->txtstrong != "(strong)") {
            std::string renderings = fctDefStrongAT(dataFolder(), whm->txtstrong);
            if (renderings != whm->txtstrong) complete = std::move(renderings);
        }
        words.push_back({fromQt(whm->lstWHM->item(i)->text()), fromQt(whm->lblMotOriginal->text()),
                         fromQt(whm->lblAnalyse->text()), fromQt(whm->lblDefinitionFr->text()), std::move(complete)});
    }
    Forms::unload<frmWHM>();
    // A verse not found is said; the last verse's page and caption stay (before the first one
    // found there is no page, and the opening shows no window).
    if (words.empty()) {
        sayMissingVerse(asked);
        return;
    }
    showInTheAnalysisWindow(asked);
    lstMot->clear();
    lstStrong->clear();
    // The header names the verse asked for.
    passage = verseHeading(book, chapter, verse);
    analysed_ = asked;
    showPage(hebrewWordPage(passage, words));
    setWindowTitle(restingCaption());
}

void frmLinear::analyseGreek(const std::string& book, const std::string& chapter, const std::string& verse) {
    ToolVerses verses;
    const VerseDisplay d = verses.read("NA27", book, chapter, verse);
    const std::string& text = d.verse.text;
    if (text.empty()) {
        sayMissingVerse(d.passage);
        return;
    }
    lstMot->clear();
    lstStrong->clear();
    analysed_ = d.passage;

    std::string list = replaced(text, " ", "\r\n") + "\r\n";
    dataFolder().writeWhole(kPhraseWordListFile, list);
    const std::vector<std::string> words = phraseWords(text);
    {
        const QSignalBlocker quiet(lstMot);
        for (const std::string& w : words) lstMot->addItem(toQt(w));
    }
    passage = verseHeading(d.passage.book, d.passage.chapter, d.passage.verse);
    showPage(colouredVersePage(dataFolder(), passage, words));
    setWindowTitle(restingCaption());
}

void frmLinear::showInTheAnalysisWindow(const Passage& verse) {
    // A Hebrew verse analysed is shown in the analysis window, in the BHS text the analysis
    // reads; a verse not found leaves that window as the user left it.
    frmBible* bible = Forms::get<frmBible>();
    {
        const QSignalBlocker quiet(bible->txtVerset);
        bible->cboVersion->setEditText(toQt(verse.version));
        bible->cboLivre->setEditText(toQt(verse.book));
        bible->txtChapitre->setText(toQt(verse.chapter));
        bible->txtVerset->setText(toQt(verse.verse));
    }
    bible->btnGo_Click();
    bible->show();
}


void frmLinear::sayMissingVerse(const Passage& asked) {
    showMessage({toQt(verseNotFoundMessage(asked.book, asked.chapter, asked.verse, asked.version)),
                 QStringLiteral("Phrase Glossor"), QMessageBox::Information, {}, isVisible() ? this : nullptr});
}

void frmLinear::btnListe_Click() {
    // The verse of the last analysis, read again with the W/H word list.
    ToolVerses verses;
    verses.read("NA27", analysed_.book, analysed_.chapter, analysed_.verse);
    const VerseDisplay wh = verses.read("W/H & Strong", analysed_.book, analysed_.chapter, analysed_.verse);

    // fctAjouterStrong: a missing word list adds no number.
    for (const std::string& n : fctAjouterStrong(workingFileOf(wh, kWhWordList))) lstStrong->addItem(toQt(n));

    std::vector<std::string> words, strongs;
    for (int i = 0; i < lstMot->count(); ++i) words.push_back(fromQt(lstMot->item(i)->text()));
    for (int i = 0; i < lstStrong->count(); ++i) strongs.push_back(fromQt(lstStrong->item(i)->text()));
    showPage(greekWordListPage(dataFolder(), page_, words, strongs));

    Forms::unload<frmAnalyseMorphologique>();
}

void frmLinear::lstMot_Click() {
    const int i = lstMot->currentRow();
    if (lstStrong->count() > 1 && i < lstStrong->count()) lstStrong->setCurrentRow(i);
}

void frmLinear::showPage(std::string page) {
    page_ = std::move(page);
    showBuiltPage(ctlResultat, kPhraseScratchPage, page_ + "\r\n");
}

void frmLinear::Command2_Click() {
    const QString file = saveFileHook ? saveFileHook()
                                      : askSaveFileName(this, QStringLiteral("Exporter l'analyse morphologique..."),
                                                        QStringLiteral("HTML (*.html)"));
    setWindowTitle(QStringLiteral("Enregistrement en cours..."));
    if (file.isEmpty()) {
        setWindowTitle(restingCaption());
        return;
    }
    if (!writeFileAtomic(std::filesystem::path(file.toStdString()), exportedPage(page_))) {
        showMessage({toQt("L'analyse n'a pas pu \xEAtre enregistr\xE9" "e dans ") + file + QStringLiteral("."),
                     QStringLiteral("Phrase Glossor"), QMessageBox::Warning, {}});
    }
    activateWindow();
    setWindowTitle(restingCaption());
}

void frmLinear::Command6_Click() {
    // The web view prints the page on display; the window may be closed while the print dialog
    // is open.
    QPointer<frmLinear> self(this);
    if (printDialogHook) {
        auto* printer = new QPrinter(QPrinter::HighResolution);
        if (printDialogHook(*printer))
            printWebPage(ctlResultat->webView(), printer);
        else
            delete printer;
    } else {
        printWithDialog(this, ctlResultat->webView());
    }
    if (self) btnGo->setFocus();
}

void frmLinear::Command1_Click() {
    Forms::unload<frmAnalyseMorphologique>();
    Forms::unload<frmAssistant>();
    Forms::get<frmBible>()->show();
    unloadLater();
}

void frmLinear::unloadLater() {
    hide();
    // Unloaded once the current event is done: the click that asked for it is still running here.
    QTimer::singleShot(0, qApp, [self = QPointer<frmLinear>(this)] {
        if (self && Forms::isLoaded<frmLinear>() && Forms::get<frmLinear>() == self) Forms::unload<frmLinear>();
    });
}

void frmLinear::closeEvent(QCloseEvent* event) {
    Forms::unload<frmAnalyseMorphologique>();
    Forms::unload<frmAssistant>();
    QWidget::closeEvent(event);
    if (Forms::isLoaded<frmLinear>() && Forms::get<frmLinear>() == this) unloadLater();
}

bool frmLinear::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        unloadLater();
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        QString hint;
        if (watched == btnGo) hint = QStringLiteral("Voir l'analyse du verset");
        else if (watched == btnListe) hint = toQt("Editer l'analyse compl\xE8te du verset");
        else if (watched == Command2) hint = QStringLiteral("Enregistrer l'analyse morphologique en HTML");
        else if (watched == Command6) hint = QStringLiteral("Imprimer l'analyse");
        // A control's hint lasts while the pointer is over it: leaving it (also for the page,
        // which moves over no background) the caption names the verse shown again.
        if (event->type() == QEvent::Enter && !hint.isEmpty()) setWindowTitle(hint);
        else if (!hint.isEmpty() && windowTitle() == hint) setWindowTitle(restingCaption());
    }
    return QWidget::eventFilter(watched, event);
}

void frmLinear::keyPressEvent(QKeyEvent* event) {
    // The default button: Enter in the window runs the analysis.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnGo_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString frmLinear::restingCaption() const {
    return passage.empty() ? QStringLiteral("Phrase Glossor") : QStringLiteral("Phrase Glossor - ") + toQt(passage);
}

void frmLinear::mouseMoveEvent(QMouseEvent* event) {
    setWindowTitle(restingCaption());
    QWidget::mouseMoveEvent(event);
}

}  // namespace orvanel::ui
