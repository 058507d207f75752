#include "ui/concordance/frmConcord.h"
#include "ui/wordstudy/frmMorphoLex.h"

#include "core/analysis/passage.h"
#include "core/concordance/concordance_pages.h"
#include "core/concordance/concordance_window.h"
#include "core/concordance/parallel_reading.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/studytools/formConvertToPDF.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QWebEngineScript>

#include <algorithm>
#include <filesystem>

namespace orvanel::ui {

using namespace concordance;

namespace {

const QString kTitle = QStringLiteral("Linear Glossor");

QComboBox* editableBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QPushButton* pictureCommand(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
    auto* button = new QPushButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    return button;
}

// While the Morph Glossor is on screen the buttons take its paradigm page, and closing gives it
// the focus back.
bool morphoLexVisible() { return frmMorphoLex::visibleNow(); }
void focusMorphoLex() {
    if (!frmMorphoLex::visibleNow()) return;
    auto* w = Forms::get<frmMorphoLex>();
    w->raise();
    w->activateWindow();
}

// The PDF export dialog on the scratch page; it returns once the dialog is closed, telling
// whether a PDF was written.
bool convertToPdf(QWidget* parent, const QString& file) { return formConvertToPDF::openFor(parent, file); }

// The main window's version selector, read without loading the main window.
bool mainVersionIsJosephus() {
    return Forms::isLoaded<frmMain>() && Forms::frmMain()->cboVersions->currentText() == QStringLiteral("JOS");
}

// Whether the view shows the address a page was navigated to (a file by its path, else the URL).
bool sameAddress(const QUrl& current, const QString& address) {
    if (current.isLocalFile())
        return QFileInfo(current.toLocalFile()).absoluteFilePath() == QFileInfo(address).absoluteFilePath();
    return current == QUrl::fromUserInput(address);
}

void say(QWidget* window, const std::string& message) {
    // Over the window that is up: this one may not be shown yet (a reading asked from the menu).
    QWidget* over = window->isVisible() ? window : QApplication::activeWindow();
    showMessage({toQt(message), kTitle, QMessageBox::Warning, {}, over ? over : window});
}

}  // namespace

frmConcord::frmConcord(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Closing unloads: the next access loads the window anew with its start texts.
    setAttribute(Qt::WA_DeleteOnClose);
    // The menus call it the Linear Glossor; a concordance or a reading names itself after.
    setWindowTitle(QStringLiteral("Linear Glossor"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(palette);

    ctlResultat = new WebBrowser(this);
    btnPrevious = new QPushButton(QStringLiteral("<"), this);
    btnPrevious->setToolTip(QStringLiteral("Page pr\u00E9c\u00E9dente"));
    btnPrevious->setFixedSize(twipsToPixelsX(255, this), twipsToPixelsY(375, this));
    cboChoix = editableBox(this);
    cboChoix->setFixedSize(twipsToPixelsX(975, this), twipsToPixelsY(315, this));
    txtMots = new QLineEdit(this);
    txtMots->setToolTip(toQt("Saisissez un ou plusieurs mots \xE0 rechercher. Attention \xE0 la casse."));
    txtMots->setFixedSize(twipsToPixelsX(1695, this), twipsToPixelsY(375, this));
    btnChercher = pictureCommand(this, QStyle::SP_FileDialogContentsView, QStringLiteral("chercher !"));
    btnChercher->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    cboversion = editableBox(this);
    cboversion->setFixedSize(twipsToPixelsX(2295, this), twipsToPixelsY(315, this));
    cboLivre = editableBox(this);
    cboLivre->setFixedSize(twipsToPixelsX(1695, this), twipsToPixelsY(315, this));
    txtChapitre = new QLineEdit(this);
    txtChapitre->setToolTip(QStringLiteral("chapitre"));
    txtChapitre->setFixedSize(twipsToPixelsX(735, this), twipsToPixelsY(285, this));
    txtVerset = new QLineEdit(this);
    txtVerset->setToolTip(QStringLiteral("verset"));
    txtVerset->setFixedSize(twipsToPixelsX(735, this), twipsToPixelsY(285, this));
    for (QLineEdit* e : {txtChapitre, txtVerset}) e->setAlignment(Qt::AlignCenter);
    btnGo = new QPushButton(QStringLiteral("ok"), this);
    btnGo->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command2 = pictureButton(this, QStyle::SP_DirOpenIcon, QStringLiteral("Ouvrir cette page dans le navigateur"));
    Command2->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command3 = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Exporter cette page au format HTML"));
    Command3->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command6 = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Imprimer"));
    Command6->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command5 = pictureButton(this, QStyle::SP_DriveFDIcon, QStringLiteral("Exporter en PDF"));
    // Hidden, as the window was drawn; its operation stays for whoever calls it.
    Command5->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command5->hide();
    Command4 = new QPushButton(QStringLiteral("X"), this);
    Command4->setToolTip(toQt("Fermer cette fen\xEAtre"));
    Command4->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command1 = pictureButton(this, QStyle::SP_TitleBarMaxButton, QStringLiteral("Ouvrir cette fen\u00EAtre en grand"));
    Command1->setFixedSize(twipsToPixelsX(375, this), twipsToPixelsY(375, this));
    Command1->hide();

    lstTxt = new QListWidget(this);
    lstStrong = new QListWidget(this);
    lstMorpho = new QListWidget(this);
    lstBHS = new QListWidget(this);
    lstBHS->setFont(QFont(QStringLiteral("Bwhebb"), 16));
    // The lists hold the words of the page's lines for the searches; never shown.
    for (QListWidget* list : {lstTxt, lstStrong, lstMorpho, lstBHS}) list->hide();

    // The page over the row of boxes and buttons; the page takes what the window gives (it
    // opens at 900x635 and shrinks to a small screen's free area below the main window's bars).
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(twipsToPixelsX(105, this));
    for (QWidget* w : std::initializer_list<QWidget*>{btnPrevious, cboChoix, txtMots, btnChercher, cboversion, cboLivre,
                                                     txtChapitre, txtVerset, btnGo})
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Command6, Command5}) row->addWidget(w);
    row->addSpacing(twipsToPixelsX(120, this));
    row->addWidget(Command4);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, twipsToPixelsX(45, this), twipsToPixelsY(30, this));
    rows->setSpacing(twipsToPixelsY(105, this));
    rows->addWidget(ctlResultat, 1);
    rows->addLayout(row);
    ctlResultat->setMinimumSize(200, 150);
    resize(twipsToPixelsX(13500, this), twipsToPixelsY(9525, this));


    setDefaultButton(btnGo);

    connect(btnPrevious, &QPushButton::clicked, this, &frmConcord::btnPrevious_Click);
    connect(btnChercher, &QPushButton::clicked, this, &frmConcord::btnChercher_Click);
    connect(btnGo, &QPushButton::clicked, this, [this] { btnGo_Click(); });
    connect(Command2, &QToolButton::clicked, this, &frmConcord::Command2_Click);
    connect(Command3, &QToolButton::clicked, this, &frmConcord::Command3_Click);
    connect(Command6, &QToolButton::clicked, this, &frmConcord::Command6_Click);
    connect(Command5, &QToolButton::clicked, this, &frmConcord::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &frmConcord::Command4_Click);
    connect(txtMots, &QLineEdit::textChanged, this, &frmConcord::txtMots_Change);
    txtMots->installEventFilter(this);
    for (QObject* box : {static_cast<QObject*>(cboLivre), static_cast<QObject*>(cboLivre->lineEdit()),
                         static_cast<QObject*>(txtChapitre), static_cast<QObject*>(txtVerset)}) {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            connect(edit, &QLineEdit::textChanged, this, [this] { setDefaultButton(btnGo); });
    }
    connect(cboLivre, &QComboBox::currentIndexChanged, this, [this] { setDefaultButton(btnGo); });
    // Enter in any box of the row presses the default button.
    for (QLineEdit* e : {txtMots, cboChoix->lineEdit(), cboversion->lineEdit(), cboLivre->lineEdit(), txtChapitre,
                         txtVerset})
        connect(e, &QLineEdit::returnPressed, this, &frmConcord::pressDefault);

    // Prints the print copy once it is shown; a web page's window.print() gets the print dialog too.
    printRequested = [this] { printPage(this, ctlResultat); };
    connect(ctlResultat->webView(), &WebView::printAsked, this, [this] {
        if (printRequested) printRequested();
    });

    Form_Load();
}

void frmConcord::Form_Load() {
    for (const PageSource& source : kPageSources) cboChoix->addItem(toQt(source.code));
    // As wide as its longest text code, so that none is cut ("Vulgate").
    cboChoix->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboChoix->setFixedWidth(std::max(cboChoix->width(), cboChoix->sizeHint().width()));
    for (std::string_view group : kReadingGroups) cboversion->addItem(toQt(group));
    for (std::string_view book : kReadingBooks) cboLivre->addItem(toQt(book));
    cboChoix->setEditText(QStringLiteral("LSG"));
    cboversion->setEditText(QStringLiteral("Langues anciennes"));
    cboLivre->setEditText(QString());
    setDefaultButton(btnGo);
}

frmConcord* frmConcord::openOn(const QString& page) {
    auto* window = Forms::get<frmConcord>();
    window->showStartPage(page);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmConcord* frmConcord::openConcordance(const QString& word, const QString& textCode) {
    auto* window = Forms::get<frmConcord>();
    window->txtMots->setText(word);
    window->cboChoix->setEditText(textCode);
    window->txtMots_Change();
    window->btnChercher_Click();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmConcord::setDefaultButton(QPushButton* button) {
    if (default_ == button) return;
    if (default_) default_->setDefault(false);
    default_ = button;
    default_->setDefault(true);
}

void frmConcord::pressDefault() {
    if (default_) default_->click();
}

bool frmConcord::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMots) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A click in the term box empties it.
            txtMots->clear();
            break;
        case QEvent::FocusIn:
            txtMots_Change();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmConcord::txtMots_Change() {
    const TermFont font = termBoxFont(fromQt(cboChoix->currentText()));
    txtMots->setFont(QFont(toQt(font.family), font.size));
    setDefaultButton(btnChercher);
}

void frmConcord::btnChercher_Click() {
    try {
        // The French and Latin texts hold no Greek or Hebrew letters: such a term is said, and
        // the box keeps it as typed rather than in the codes of the Greek and Hebrew texts.
        const QString code = cboChoix->currentText();
        const PageSource* source = pageSourceFor(fromQt(code));
        if (!source) {
            // A text without a concordance page is said, and the page shown stays.
            std::string codes;
            for (const PageSource& s : kPageSources) codes += (codes.empty() ? "" : ", ") + std::string(s.code);
            say(this, "Le texte \xAB " + fromQt(code) + " \xBB n'a pas de page de concordance : choisissez " + codes +
                          ".");
            return;
        }
        // The letters the box shows: a word searched before under a Greek or Hebrew text stays in
        // that text's code and font, and is the same Greek or Hebrew word to the user.
        const QString text = txtMots->text();
        const QString shown = toQt(fromQt(text)) == text ? legacyLetters(fromQt(text), fromQt(txtMots->font().family()))
                                                         : text;
        const TypedScript textScript = source->text == PageText::NA27 || source->text == PageText::LXX ? TypedScript::Greek
                                       : source->text == PageText::BHS || source->text == PageText::TM
                                           ? TypedScript::Hebrew
                                           : TypedScript::None;
        if (textScript == TypedScript::None && typedScript(shown) != TypedScript::None) {
            say(this, fromQt(latinLetterTextMessage(code)));
            return;
        }
        // Hebrew under a Greek text, or Greek under a Hebrew one, is said as the concordance
        // window says it, not turned into the text's code and searched.
        const QString named = mainVersionIsJosephus() && source->text == PageText::NA27 ? QStringLiteral("JOS") : code;
        if (refusedForScript(shown, textScript, named, this)) return;
        // The pages compare in small letters: Greek capitals are typed as small ones.
        LegacyCodes codes;
        codes.greekSmall = true;
        const std::optional<std::string> typed = readTypedBox(txtMots, codes, this);
        if (!typed) return;
        // The box shows "*" as typed; the Greek texts search it as their substring marker.
        const std::string term = termBoxTerm(fromQt(cboChoix->currentText()), trimView(*typed));
        // "*" alone under a Greek text holds no letter: it would list every verse.
        if (termSeeksNothing(fromQt(cboChoix->currentText()), term)) {
            showMessage({toQt(kNothingToSearch), kTitle, QMessageBox::Information, {}, this});
            return;
        }
        const bool josephus = mainVersionIsJosephus();
        const ConcordancePage page = concordancePageFor(dataFolder(), source->text, term, josephus);
        if (!page.ok()) {
            say(this, page.failure);
            return;
        }
        // The term as the box shows it ("*" as typed), not as searched.
        showScratchPage(pageCaption(source->text, *typed, josephus));
    } catch (const std::exception&) {
        say(this, "La page de concordance n'a pas pu \xEAtre construite.");
    }
}

bool frmConcord::btnGo_Click() {
    ReadingGroup group{};
    if (!readingGroupFor(fromQt(cboversion->currentText()), group)) return false;

    setCursor(Qt::WaitCursor);
    const QString before = windowTitle();
    setWindowTitle(QStringLiteral("Veuillez Patienter... Traitement en cours..."));
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtVerset->text());
    const ParallelSettings settings{fromQt(webSetting("english_bible_site")),
                                    fromQt(webSetting("jewish_library_site")), fromQt(settingText("whm_line_key"))};
    const ParallelReading reading = readParallel(dataFolder(), group, book, chapter, verse, settings);
    unsetCursor();
    if (!reading.ok()) {
        setWindowTitle(before);
        say(this, reading.problem);
        return false;
    }
    // The reading page's "NWT" link runs its script.
    allowScriptsInPage(QString::fromStdString(dataFolder().fullPath(kScratchPage).string()));
    showScratchPage(toQt(reading.caption));
    // The analysis window follows a verse read, never one the texts lack (said above): it is
    // left on the last version read, at the reading's reference. It says nothing of a verse
    // that version lacks: the page already shows that version's row empty.
    auto* bible = Forms::get<frmBible>();
    const bool verseChanged = bible->txtVerset->text() != txtVerset->text();
    {
        const QSignalBlocker quiet(bible->txtVerset);
        bible->cboLivre->setEditText(cboLivre->currentText());
        bible->txtChapitre->setText(txtChapitre->text());
        bible->txtVerset->setText(txtVerset->text());
    }
    if (!reading.lastVersion.empty()) bible->cboVersion->setEditText(toQt(reading.lastVersion));
    if (!reading.lastVersion.empty() ||
        (verseChanged && verseBoxShowsVerse(fromQt(bible->cboVersion->currentText()), fromQt(txtVerset->text()))))
        bible->showWithoutMessage();
    if (!reading.messages.empty()) {
        std::string text;
        for (const std::string& m : reading.messages) text += (text.empty() ? "" : "\n") + m;
        say(this, text);
    }
    return true;
}

QString frmConcord::pageCaption(PageText text, std::string_view term, bool josephus) {
    const std::string_view code = sourceOf(text).code;
    const std::string_view name = josephus && text == PageText::NA27 ? std::string_view("JOS") : code;
    // Read left to right whatever the word's letters: a Hebrew word first would turn the
    // caption round ("*dans TM" before the word).
    return leftToRight(legacyLetters(trimView(term), termBoxFont(code).family) + QStringLiteral(" dans ") +
                       toQt(name));
}

void frmConcord::showStartPage(const QString& page) {
    // Not the caption of the reading or search it may have shown before.
    showRemembered(page, false, kTitle);
}

void frmConcord::showScratchPage(const QString& caption) {
    showRemembered(QString::fromStdString(dataFolder().fullPath(kScratchPage).string()), true, caption);
}

void frmConcord::showRemembered(const QString& address, bool scratch, const QString& caption) {
    setWindowTitle(caption);
    Shown entry{address, {}, caption};
    if (scratch) {
        const auto bytes = dataFolder().read(kScratchPage);
        entry.scratch = bytes ? std::string(*bytes) : std::string();
    }
    shown_.push_back(std::move(entry));
    ctlResultat->Navigate(address);
}

// Back to the page shown before the last one this window showed: a search's page comes back as
// it was, though later searches wrote over the scratch page. A link followed inside the page, or
// nothing remembered, goes back in the view's own history; with none, nothing happens.
void frmConcord::btnPrevious_Click() {
    const bool onLast = !shown_.empty() && sameAddress(ctlResultat->currentAddress(), shown_.back().address);
    if (!onLast || shown_.size() < 2) {
        ctlResultat->GoBack();
        return;
    }
    shown_.pop_back();
    const Shown& previous = shown_.back();
    if (!previous.scratch.empty()) dataFolder().writeWhole(kScratchPage, previous.scratch);
    setWindowTitle(previous.caption);
    ctlResultat->Navigate(previous.address);
}

std::string frmConcord::sourcePage() const {
    return std::string(morphoLexVisible() ? kParadigmPage : kScratchPage);
}

void frmConcord::Command2_Click() {
    const std::string source = sourcePage();
    if (!dataFolder().exists(source)) {
        say(this, "Aucune page \xE0 ouvrir : " + dataFolder().placesLookedIn(source) + ".");
        return;
    }
    leaveModality(this);
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->setAddress(QString::fromStdString(dataFolder().fullPath(source).string()));
    // The page's first line writes Greek and Hebrew in their codes: the browser takes this
    // window's caption, which names the page in their letters.
    if (!morphoLexVisible()) browser->setPageCaption(windowTitle());
}

void frmConcord::Command3_Click() {
    const QString file = askSaveFileName(this, QString(), QStringLiteral("HTML (*.html)"));
    if (file.isEmpty()) return;
    const std::string source = sourcePage();
    const auto bytes = dataFolder().read(source);
    if (!bytes) {
        say(this, "Aucune page \xE0 exporter : " + dataFolder().placesLookedIn(source) + ".");
        return;
    }
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    if (!writeFileAtomic(path, concordanceExportText(*bytes)))
        showMessage({QStringLiteral("Impossible d'enregistrer la page dans le fichier « %1 ».").arg(file), kTitle,
                     QMessageBox::Warning, {}, this});
}

void frmConcord::Command6_Click() {
    // The root element's inner HTML comes back from the page; its print copy, made safe (no
    // script runs in it, whatever the view showed), replaces the scratch page, and the program
    // prints it once loaded.
    QPointer<frmConcord> self(this);
    ctlResultat->webView()->page()->runJavaScript(
        QStringLiteral("document.documentElement ? document.documentElement.innerHTML : ''"),
        QWebEngineScript::ApplicationWorld,
        [self](const QVariant& inner) {
            if (!self) return;
            const std::string page = concordancePrintPage(fromQt(inner.toString()));
            WebView* view = self->ctlResultat->webView();
            connect(
                view, &QWebEngineView::loadFinished, self.data(),
                [self](bool) {
                    if (self && self->printRequested) self->printRequested();
                },
                Qt::SingleShotConnection);
            showBuiltPage(self->ctlResultat, kScratchPage, page + "\r\n");
        });
    btnGo->setFocus();
}

void frmConcord::Command5_Click() {
    if (!convertToPdf(this, QString::fromStdString(dataFolder().fullPath(kScratchPage).string()))) return;
    ctlResultat->setFocus();
    if (printRequested) printRequested();
}

void frmConcord::Command4_Click() {
    hide();
    // The Greek word-study window, then the Hebrew forms window, take the focus back when shown.
    focusMorphoLex();
    // Unloaded once this click has returned (closing deletes the window).
    close();
}

}  // namespace orvanel::ui
