#include "ui/analysis/frmBible.h"
#include "ui/platform/fonts.h"
#include "ui/library/frmNotesNET.h"

#include "ui/display/messages.h"
#include "ui/display/remembered.h"
#include "ui/hebrew/frmWLC.h"
#include "ui/grammars/frmPDF.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/hebrew/frmWHM.h"

#include "core/analysis/book_lists.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/analysis/passage.h"
#include "core/display/remembered_passage.h"
#include "core/shell/splash.h"
#include "core/text/cp1252.h"
#include "ui/platform/appdata.h"
#include "ui/platform/audio.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmEditeur.h"
#include "ui/shell/frmMAJ.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/studytools/frmPrint.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace orvanel::ui {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

void setForeColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    if (p.color(QPalette::WindowText) == colour) return;
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Closes the word-analysis pop-up when it is open: true when it was.
bool closeWordAnalysis() {
    if (!Forms::isLoaded<frmAnalyseMorphologique>() || !Forms::get<frmAnalyseMorphologique>()->isVisible()) return false;
    Forms::get<frmAnalyseMorphologique>()->Label2_Click();
    return true;
}

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// The character a key press types, as the key filters see it; -1 for keys that type nothing
// the filters judge (navigation, Enter, Escape, Tab, Delete, Ctrl shortcuts). A letter held
// with Alt or Meta is typed by the box all the same, so it is judged as the letter alone (the
// window's shortcuts have run before the key reaches the box).
int typedCharacter(const QKeyEvent* e) {
    const Qt::KeyboardModifiers held =
        e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) return -1;
    const QString t = e->text();
    if (t.size() != 1) return -1;
    const int c = t.at(0).unicode();
    if (c == '\t' || c == '\r' || c == '\n' || c == 27 || c == 127) return -1;
    return c;
}

// A passage the window cannot show whatever the text holds: a book no list of the program
// names, no chapter, a chapter or verse 0. Said as such (the book or the chapter, not a
// verse the version lacks); the heading stays on the passage still shown. Empty
// when the display is no such refusal (a verse found, a verse a real passage lacks).
std::string refusedPassage(const VerseDisplay& d) {
    if (!d.shown || !d.row || d.unknownVersion || d.row->companion != Companion::None || d.row->showsNothing)
        return {};
    const Passage& p = d.passage;
    // Verse 0, and a verse below it that "<" steps to, are no verse of any text ("-1" is no range).
    const auto zero = [](std::string_view n) {
        n = trimView(n);
        return !n.empty() && allDigits(n) && n.find_first_not_of('0') == std::string_view::npos;
    };
    const auto belowZero = [](std::string_view n) {
        n = trimView(n);
        return n.size() > 1 && n.front() == '-' && allDigits(n.substr(1));
    };
    if (d.verse.status != ReadStatus::NotFound || !trimView(d.verse.text).empty() ||
        (!belowZero(p.verse) && (isVerseRange(p.verse) || printRange(p.version, p.verse))))
        return {};
    const std::string_view book = trimView(p.book);
    if (book.empty()) return "Aucun livre n'est indiqu\xE9 : choisissez un livre dans la liste.";
    if (familyOfVersion(p.version)) {
        bool known = false;
        for (const FamilyBookList& family : familyBookLists())
            known = known || std::find(family.books.begin(), family.books.end(), book) != family.books.end();
        if (!known)
            return "Le livre \xAB\xA0" + std::string(book) +
                   "\xA0\xBB est inconnu : choisissez un livre dans la liste.";
    }
    const std::string_view chapter = trimView(p.chapter);
    if (chapter.empty()) return "Le chapitre n'est pas indiqu\xE9 : tapez le num\xE9ro du chapitre.";
    if (zero(chapter) || zero(p.verse) || belowZero(p.verse))
        return verseNotInTextMessage(p.version, d.readerBook, p.chapter, p.verse);
    return {};
}

}  // namespace

frmBible::frmBible(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cboVersion(new QComboBox(this)),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(this)),
      txtVerset(new QLineEdit(this)),
      txtPassage(new LegacyTextBox(this)),
      lblChapitre(new QLabel(this)),
      btnGo(new QPushButton(this)),
      lblprecedent(new QLabel(QStringLiteral("<"), this)),
      lblsuivant(new QLabel(QStringLiteral(">"), this)),
      Label7(new QLabel(QStringLiteral("V"), this)),
      Command2(new QPushButton(QStringLiteral("Eus\u00E8be"), this)),
      Label4(new QLabel(this)),
      txtSel(new QLineEdit(this)),
      lbltampon(new QLineEdit(this)),
      chkstrong(new QRadioButton(this)),
      chkthayer(new QRadioButton(this)),
      lblstrong(new QLabel(QStringLiteral("Strong"), this)),
      lblthayer(new QLabel(QStringLiteral("Thayer"), this)),
      optstrongfr(new QRadioButton(this)),
      lblstrongfr(new QLabel(QStringLiteral("Strong fr (Internet)"), this)),
      verseNotice(new QLabel(txtPassage->viewport())) {
    // Closing unloads the window; the next use loads it again and runs the start-up again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mode Analyse"));
    setMouseTracking(true);
    layOut();
    buildWordMenus();
    setUpNotesMenu();
    buildMenuTree();

    connect(btnGo, &QPushButton::clicked, this, &frmBible::goRequested);
    // Once the box has selected the word under the pointer.
    connect(txtPassage, &LegacyTextBox::wordDoubleClicked, this,
            [this] { QTimer::singleShot(0, this, &frmBible::txtPassage_DblClick); });
    connect(Command2, &QPushButton::clicked, this, &frmBible::Command2_Click);
    // A chapter recording or a chanted verse that cannot be played is said over this window.
    connect(&AudioPlayer::instance(), &AudioPlayer::failed, this, &frmBible::audioHebrewFailed);
    Label7->installEventFilter(this);
    connect(txtVerset, &QLineEdit::textChanged, this, &frmBible::txtVerset_Change);
    // A version the user picks from the list, or types and confirms (Enter, leaving the box);
    // a version written by the program changes no book.
    connect(cboVersion->lineEdit(), &QLineEdit::textEdited, this, [this] { versionTyped_ = true; });
    connect(cboVersion, &QComboBox::activated, this, [this] {
        versionTyped_ = true;
        cboVersion_Chosen();
    });
    connect(cboVersion->lineEdit(), &QLineEdit::editingFinished, this, &frmBible::cboVersion_Chosen);
    // The notice of an empty verse box goes as soon as the box holds a text.
    connect(txtPassage, &QTextEdit::textChanged, this, [this] {
        if (!txtPassage->toPlainText().trimmed().isEmpty()) verseNotice->hide();
    });
    for (QObject* o : {static_cast<QObject*>(btnGo), static_cast<QObject*>(lblprecedent),
                       static_cast<QObject*>(lblsuivant), static_cast<QObject*>(txtChapitre),
                       static_cast<QObject*>(txtVerset), static_cast<QObject*>(txtPassage),
                       static_cast<QObject*>(txtPassage->viewport()), static_cast<QObject*>(cboVersion),
                       static_cast<QObject*>(cboLivre), static_cast<QObject*>(cboVersion->lineEdit()),
                       static_cast<QObject*>(cboLivre->lineEdit())})
        o->installEventFilter(this);
    // The window's keys (Ctrl+A, Ctrl+E, Ctrl+V …) open their works from every box of the
    // window, as the main window's keys do from its search box.
    letProgramKeysWin(this);

    // The load shows the remembered passage, whose route may open windows that ask for this
    // one (BHS/LXX opens the Verse Glossor, which reads this window's passage).
    Forms::adopt(this);
    Form_Load();
}

void frmBible::layOut() {
    setFixedSize(twipsToPixelsX(9105, this), twipsToPixelsY(3645, this));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    const auto place = placeInTwips;
    place(cboVersion, 120, 120, 2775, 315);
    place(cboLivre, 3000, 120, 2655, 315);
    place(txtChapitre, 5760, 120, 975, 285);
    place(txtVerset, 6840, 120, 975, 285);
    place(btnGo, 8040, 120, 375, 375);
    place(lblprecedent, 120, 570, 375, 450);
    place(Label7, 8520, 120, 375, 375);
    place(lblChapitre, 360, 600, 7215, 495);
    place(Command2, 7620, 630, 1095, 315);
    place(lblsuivant, 8760, 570, 375, 450);
    place(txtPassage, 120, 1080, 8895, 2535);
    place(Label4, 9840, 1800, 1815, 375);

    for (QComboBox* c : {cboVersion, cboLivre}) {
        c->setEditable(true);
        // What is typed stays as typed: no completion from the list, which would turn the
        // shortcut "a" into "ASV" or "LSG" into "LSG & Strong".
        c->setCompleter(nullptr);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(20);
    }
    cboVersion->setEditText(QStringLiteral("Version"));
    cboLivre->setEditText(QStringLiteral("Livre"));
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtVerset->setAlignment(Qt::AlignCenter);

    btnGo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    btnGo->setDefault(true);
    btnGo->setAutoDefault(true);

    for (QLabel* step : {lblprecedent, lblsuivant}) {
        step->setFont(fontOf("MS Sans Serif", 18, true));
        step->setMouseTracking(true);
        step->setAlignment(Qt::AlignCenter);
        setForeColour(step, kBlack);
    }
    Label7->setFont(fontOf("MS Sans Serif", 12, true));
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setToolTip(QStringLiteral("R\u00E9duire"));
    Command2->setToolTip(QStringLiteral("Eus\u00E8be de C\u00E9sar\u00E9e - Histoire Eccl\u00E9siastique"));
    Command2->setAutoDefault(false);
    lblprecedent->setToolTip(QStringLiteral("Verset précedent"));
    lblsuivant->setToolTip(QStringLiteral("Verset suivant"));

    lblChapitre->setFont(fontOf("MS Sans Serif", 9.75, true));
    lblChapitre->setAlignment(Qt::AlignCenter);
    lblChapitre->setTextFormat(Qt::PlainText);
    Label4->setTextFormat(Qt::PlainText);

    txtPassage->setAcceptRichText(false);
    // The verse is read, never edited: no typing, pasting, dropping or moving of its text; the
    // words are still chosen by mouse and keys for the word commands.
    txtPassage->setReadOnly(true);
    txtPassage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtPassage->setAcceptDrops(false);
    txtPassage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Over the empty verse box, in the window's own font whatever font the verse takes.
    verseNotice->setObjectName(QStringLiteral("verseNotice"));
    verseNotice->setFont(fontOf("MS Sans Serif", 9.75, false));
    verseNotice->setWordWrap(true);
    verseNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verseNotice->setMargin(4);
    verseNotice->setTextFormat(Qt::PlainText);
    verseNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    verseNotice->setForegroundRole(QPalette::PlaceholderText);
    verseNotice->hide();

    for (QWidget* hidden : {static_cast<QWidget*>(txtSel), static_cast<QWidget*>(lbltampon),
                            static_cast<QWidget*>(chkstrong), static_cast<QWidget*>(chkthayer),
                            static_cast<QWidget*>(lblstrong), static_cast<QWidget*>(lblthayer),
                            static_cast<QWidget*>(optstrongfr), static_cast<QWidget*>(lblstrongfr)})
        hidden->hide();
    chkstrong->setChecked(true);

    setTabOrder(cboVersion, cboLivre);
    setTabOrder(cboLivre, txtChapitre);
    setTabOrder(txtChapitre, txtVerset);
    setTabOrder(txtVerset, btnGo);
    setTabOrder(btnGo, txtPassage);
}

void frmBible::Form_Load() {
    const ProgramVersion& v = kProgramVersion;
    Label4->setText(QStringLiteral("version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    lblprecedent->hide();
    lblsuivant->hide();
    QFont grenet = txtPassage->font();
    grenet.setFamily(QStringLiteral("Grenet"));
    txtPassage->setFont(grenet);
    // The separator rows divide the list; they are no version and cannot be chosen.
    auto* rows = qobject_cast<QStandardItemModel*>(cboVersion->model());
    for (std::string_view item : kAnalysisVersionList) {
        cboVersion->addItem(toQt(item));
        if ((item == "--" || item == "**") && rows) rows->item(cboVersion->count() - 1)->setEnabled(false);
    }

    // The verse last: writing it displays the passage (the verse-box rule).
    const Passage p = analysisPassageAtStart(dataFolder());
    cboVersion->setEditText(toQt(p.version));
    cboLivre->setEditText(toQt(p.book));
    txtChapitre->setText(toQt(p.chapter));
    txtVerset->setText(toQt(p.verse));
    btnGo_Click();

    lblprecedent->show();
    lblsuivant->show();
    optstrongfr->hide();
    lblstrongfr->hide();
}

void frmBible::btnGo_Click() {
    if (mnuNotesNET->isChecked() && notesWindowShown()) followNotes(true);
    txtPassage->setToolTip(QString());
    Passage p{fromQt(cboVersion->currentText()), fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
              fromQt(txtVerset->text())};

    // The shortcut is expanded before a verse range goes to the passage print window.
    const std::string version = expandVersionShortcut(p.version);
    if (version != p.version) {
        cboVersion->setEditText(toQt(version));
        p.version = version;
    }
    // A new display replaces what an earlier one had to say (one made hidden, said once the
    // window shows): it says its own.
    pendingMessage_.clear();
    pendingEvenWhenHidden_ = false;
    showDisplay(showVerse(dataFolder(), p));
}

void frmBible::goRequested() {
    // The user's go with no verse shows nothing (the verse text stays): said, rather than a go
    // that seems ignored.
    if (txtVerset->text().isEmpty()) {
        btnGo_Click();
        notify(QStringLiteral("Le numéro du verset manque : tapez-le dans la case du verset (par exemple 1), "
                              "puis Entrée."),
               false);
        return;
    }
    const std::string version = expandVersionShortcut(fromQt(cboVersion->currentText()));
    if (const auto range = printRange(version, fromQt(txtVerset->text()))) {
        if (version != fromQt(cboVersion->currentText())) cboVersion->setEditText(toQt(version));
        frmPrint::openOnRange(fromQt(txtChapitre->text()), range->first, range->last);
    }
    btnGo_Click();
}

void frmBible::restoreWorkingFiles() {
    const Passage p{fromQt(cboVersion->currentText()), fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                    fromQt(txtVerset->text())};
    if (!p.verse.empty()) showVerse(dataFolder(), p);
}

void frmBible::showDisplay(const VerseDisplay& d) {
    if (fromQt(cboVersion->currentText()) != d.passage.version) cboVersion->setEditText(toQt(d.passage.version));
    if (fromQt(cboLivre->currentText()) != d.passage.book) cboLivre->setEditText(toQt(d.passage.book));
    // The caption names the version box's text, also when the display stops there (a code that
    // no text has, a passage no text can hold); the heading stays on the last passage shown.
    const std::string refusal = refusedPassage(d);
    setWindowTitle(toQt(d.caption));
    if (!d.shown) return;  // an empty verse box: the verse text stays as it was

    lbltampon->clear();
    optstrongfr->hide();
    lblstrongfr->hide();

    // Every display writes the text, even an empty one, so a verse that is not found never
    // leaves the previous verse under the new heading.
    const VerseResult& v = d.verse;
    QFont f = txtPassage->font();
    if (!v.font.empty()) f.setFamily(toQt(v.font));
    if (v.fontSize > 0) f.setPointSize(v.fontSize);
    // A message in place of the verse reads in the interface's letters, not in a Greek font.
    if (v.textIsMessage) f.setFamily(QApplication::font().family());
    txtPassage->setFont(f);
    txtPassage->setHebrewLayout(v.hebrewLines);
    txtPassage->setPlainText(toQt(v.text));
    // An empty verse box says why: where the verse is shown instead, or that it is not there.
    showVerseNotice(toQt(refusal.empty() ? emptyVerseNotice(d) : refusal));
    // Direction and alignment are those of this verse: a Hebrew verse's right-to-left
    // reading does not carry over to the next verse.
    setPassageLayout(v.alignment, v.rightToLeft);
    txtPassage->setToolTip(toQt(v.tip));
    if (v.heading && refusal.empty()) lblChapitre->setText(toQt(*v.heading));
    if (!v.message.empty() && !typedDisplay_)
        notify(toQt(v.message), d.row && d.row->companion != Companion::None, toQt(v.messageTitle),
               v.messageIsWarning ? QMessageBox::Warning : QMessageBox::Information);
    // A missing text file is said, rather than leaving an empty verse unexplained.
    else if (v.status == ReadStatus::FileMissing && v.message.empty() && !typedDisplay_)
        notify(toQt(missingTextMessage(d.passage.version)), false, {}, QMessageBox::Warning);
    // A text that gives nothing for the verse (a damaged file, a verse it lacks) is said too;
    // not a range that the passage print window shows. A range this version's reader does not
    // show is no missing verse: the version shows one verse at a time.
    else if (v.status == ReadStatus::NotFound && v.message.empty() && !typedDisplay_ && d.row && d.row->read &&
             d.row->companion == Companion::None && !d.row->showsNothing && trimView(v.text).empty() &&
             !printRange(d.passage.version, d.passage.verse))
        notify(toQt(!refusal.empty()                   ? refusal
                    : isVerseRange(d.passage.verse) ? oneVerseAtATimeMessage(d.passage.version, d.passage.verse)
                        : verseNotInTextMessage(d.passage.version, d.readerBook, d.passage.chapter, d.passage.verse)),
               false, {}, QMessageBox::Information);
    if (d.row && d.row->companion == Companion::WhmWindow) {
        const WhmVerse whm = fctLireWHM(dataFolder(), d.readerBook, d.passage.chapter, d.passage.verse,
                                        fromQt(settingText("whm_line_key")));
        Forms::get<frmWHM>()->showVerse(whm, v.text, d.passage.book, d.passage.chapter, d.passage.verse);
    }
    // Without a book the windows of their own stay closed: the notice above says why.
    const bool noBook = trimView(d.passage.book).empty();
    if (d.row && d.row->companion == Companion::HebrewTextWindow && !noBook) {
        // The Hebrew verse window on this passage: a new verse runs its go once through the
        // verse box; rows that ask for it run the go once more. A verse box that already held
        // the verse runs it too, so the view never keeps another text's or book's verse.
        frmWLC* hebrew = Forms::get<frmWLC>();
        hebrew->cboVersion->setEditText(toQt(d.row->companionVersion));
        hebrew->cboLivre->setEditText(toQt(d.passage.book));
        hebrew->txtChapitre->setText(toQt(d.passage.chapter));
        const QString verse = toQt(d.passage.verse);
        const bool sameVerse = hebrew->txtVerset->text() == verse;
        hebrew->txtVerset->setText(verse);
        if (d.row->companionGo || sameVerse) hebrew->btnGo_Click();
        hebrew->show();
        // In front of this window, which keeps the keyboard unless the row hands it over; and
        // again once the event loop runs, for a go of the loading that comes before this
        // window is shown over it.
        hebrew->raise();
        if (d.row->companionFocus) hebrew->activateWindow();
        QTimer::singleShot(0, hebrew, [hebrew] {
            if (hebrew->isVisible()) hebrew->raise();
        });
    }
    if (d.row && d.row->companion == Companion::HebrewGreekWindow && !noBook)
        mnuBHSLXX_Click();
    if (d.row && d.row->companion == Companion::JosephusPdf) {
        // The French complete works, at the page where the book's work begins (other titles:
        // the document as it opens).
        const int page = josephusPdfPage(d.readerBook);
        frmPDF::open(dataFolder().fullPath("\\modules\\JOS\\jof.pdf"),
                     toQt("Oeuvres compl\xE8tes de Flavius Jos\xE8phe"),
                     page > 0 ? std::optional<qint32>(page) : std::nullopt);
    }
}

void frmBible::showVerseNotice(const QString& notice) {
    verseNotice->setText(notice);
    // A box that holds only the blank of a version with no reader counts as empty.
    verseNotice->setVisible(!notice.isEmpty() && txtPassage->toPlainText().trimmed().isEmpty());
    verseNotice->resize(txtPassage->viewport()->size());
}

void frmBible::cboVersion_Chosen() {
    // The book list follows the version the user picks or types, as the book box's focus does,
    // and a book that the version does not hold gives way to its first one.
    if (!std::exchange(versionTyped_, false)) return;
    const BookBoxRefill r = bookBoxOnVersionChange(fromQt(cboVersion->currentText()), fromQt(cboLivre->currentText()));
    if (!r.refill) return;
    cboLivre->clear();
    for (std::string_view book : r.books) cboLivre->addItem(toQt(book));
    cboLivre->setEditText(toQt(r.bookText));
}

void frmBible::setPassageLayout(Alignment alignment, bool rightToLeft) {
    alignment_ = alignment;
    rightToLeft_ = rightToLeft;
    applyPassageLayout();
}

void frmBible::applyPassageLayout() {
    const Qt::LayoutDirection direction = rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
    // Left and right are the box's edges whatever the reading order. The legacy Hebrew code is
    // stored in display order, so the text itself is always laid out as stored (left to right):
    // a right-to-left paragraph would move the signs at either end (sof pasuq, a last point)
    // to the wrong side. Right to left is the box's own layout (scroll bar on the left).
    const Qt::Alignment align = (alignment_ == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    txtPassage->setLayoutDirection(direction);
    QTextDocument* doc = txtPassage->document();
    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(align);
    doc->setDefaultTextOption(option);
    QTextBlockFormat block;
    block.setAlignment(align);
    block.setLayoutDirection(Qt::LeftToRight);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(block);
}

void frmBible::cboLivre_GotFocus() {
    const BookBoxRefill r = bookBoxOnFocus(fromQt(cboVersion->currentText()), fromQt(cboLivre->currentText()));
    if (fromQt(cboVersion->currentText()) != r.version) cboVersion->setEditText(toQt(r.version));
    setWindowTitle(toQt(r.caption));
    if (r.switchRightToLeftOn) setPassageLayout(alignment_, true);
    if (!r.refill) return;
    // Cleared first, so repeated focus never duplicates the list.
    cboLivre->clear();
    for (std::string_view book : r.books) cboLivre->addItem(toQt(book));
    cboLivre->setEditText(toQt(r.bookText));
}

void frmBible::txtVerset_Change() {
    // A verse typed key by key is shown as it comes, but a message box at every key would take
    // the focus and the next keys: what cannot be shown is said on the next request (Enter,
    // the go button, a step, or a passage set from elsewhere).
    if (verseBoxShowsVerse(fromQt(cboVersion->currentText()), fromQt(txtVerset->text())))
        txtVerset->isModified() ? showTypedVerse() : btnGo_Click();
    // The notes window follows a verse, not a range.
    if (!txtVerset->text().contains(QLatin1Char('-')) && notesWindowShown()) followNotes(false);
}

void frmBible::showWithoutMessage() {
    const QScopedValueRollback quiet(typedDisplay_, true);
    btnGo_Click();
}

void frmBible::showTypedVerse() {
    const QScopedValueRollback typing(typedDisplay_, true);
    txtVerset->setModified(false);
    btnGo_Click();
}

void frmBible::lblprecedent_Click() { stepVerse(-1); }
void frmBible::lblsuivant_Click() { stepVerse(+1); }

void frmBible::stepVerse(int step) {
    // No bound and no change of chapter: a verse past the chapter's end is not found.
    txtVerset->setText(toQt(steppedVerse(fromQt(txtVerset->text()), step)));
    btnGo_Click();
}

void frmBible::txtVerset_Click() { txtVerset->clear(); }

void frmBible::txtChapitre_GotFocus() { txtChapitre->clear(); }

void frmBible::mnuwb_Click() {
    frmMAJ* check = Forms::get<frmMAJ>();
    check->show();
    check->raise();
    check->activateWindow();
}

void frmBible::mnuAPropos_Click() {
    frmAbout* about = Forms::get<frmAbout>();
    about->show();
    about->raise();
    about->activateWindow();
}

void frmBible::endProgram() {
    // Escape is the way out, but one press too many (after closing a menu) must not lose
    // every window: the user confirms.
    if (askQuestion({QStringLiteral("Quitter Orvanel ?"), QStringLiteral("Quitter"), QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, this}) != QMessageBox::Yes)
        return;
    if (!frmEditeur::QueryProgramEnd()) return;
    // As the main window's close: the remembered passage from the main window's selectors
    // (the version "TM" stored as "BHS*"; a passage the go button refused is not remembered),
    // then every window closes and the program ends.
    if (Forms::isLoaded<frmMain>()) {
        const frmMain* m = Forms::frmMain();
        if (m->cboVersions && m->cboLivre && m->cboChapitre && m->cboverset)
            if (const std::optional<Passage> p = m->passageToRemember()) rememberPassage(*p);
    }
    if (endProgramHook) {
        endProgramHook();
        return;
    }
    // Queued: the window is not closed while its own key handler runs. The other windows
    // close first, so that one holding unsaved work can keep the program running; the main
    // window's close comes last.
    QTimer::singleShot(0, qApp, [] {
        QWidget* main = Forms::isLoaded<frmMain>() ? Forms::frmMain() : nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == main || !w->isVisible() || w->windowType() == Qt::Desktop) continue;
            if (!w->close()) return;
        }
        if (main && main->isVisible() && !main->close()) return;
        QCoreApplication::quit();
    });
}

void frmBible::notify(const QString& text, bool evenWhenHidden, const QString& title, QMessageBox::Icon icon) {
    pendingMessage_ = text;
    pendingTitle_ = title;
    pendingIcon_ = icon;
    pendingEvenWhenHidden_ = pendingEvenWhenHidden_ || evenWhenHidden;
    if (flushQueued_) return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, &frmBible::flushMessage);
}

void frmBible::flushMessage() {
    flushQueued_ = false;
    if (pendingMessage_.isEmpty()) return;
    if (!isVisible() && !pendingEvenWhenHidden_) return;  // shown with the window
    const QString text = pendingMessage_;
    pendingMessage_.clear();
    pendingEvenWhenHidden_ = false;
    const QString title = pendingTitle_.isEmpty() ? QApplication::applicationDisplayName() : pendingTitle_;
    showMessage({text, title, pendingIcon_, {}, isVisible() ? this : nullptr});
}

void frmBible::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    if (!pendingMessage_.isEmpty() && !flushQueued_) {
        flushQueued_ = true;
        QTimer::singleShot(0, this, &frmBible::flushMessage);
    }
}

void frmBible::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // A maximised window is set back to normal.
    if (isMaximized()) QTimer::singleShot(0, this, [this] { showNormal(); });
    // Restored from the taskbar or the main window: the notes window comes back with it.
    if (!isMinimized() && static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized))
        restoreMinimisedNotes();
}

void frmBible::keyPressEvent(QKeyEvent* event) {
    keyPressedHere_ = event->key();
    QWidget::keyPressEvent(event);
}

void frmBible::keyReleaseEvent(QKeyEvent* event) {
    if (isEnter(event) && !event->isAutoRepeat()) {
        if (std::exchange(keyPressedHere_, 0) == event->key()) goRequested();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void frmBible::mouseMoveEvent(QMouseEvent* event) {
    // Over the window's background the step labels turn black again.
    if (!childAt(event->position().toPoint())) {
        setForeColour(lblprecedent, kBlack);
        setForeColour(lblsuivant, kBlack);
    }
    QWidget::mouseMoveEvent(event);
}

bool frmBible::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();

    if (watched == lblprecedent || watched == lblsuivant) {
        auto* label = static_cast<QLabel*>(watched);
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress) {
            setForeColour(label, kRed);
        } else if (type == QEvent::MouseButtonRelease) {
            setForeColour(label, kBlack);
            const auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton && label->rect().contains(m->position().toPoint())) {
                if (label == lblprecedent) lblprecedent_Click();
                else lblsuivant_Click();
            }
            return true;
        }
        return false;
    }
    if (watched == Label7 && type == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton && Label7->rect().contains(m->position().toPoint())) Label7_Click();
        return true;
    }

    // Enter and Escape act when released, and only when they were pressed here: the release
    // of the key that closed a message box is no request of its own.
    const bool keyBox = watched == txtChapitre || watched == txtVerset || watched == txtPassage || watched == btnGo ||
                        watched == cboVersion || watched == cboLivre || watched == cboVersion->lineEdit() ||
                        watched == cboLivre->lineEdit();
    if (type == QEvent::KeyPress && keyBox) keyPressedHere_ = static_cast<QKeyEvent*>(event)->key();

    if (type == QEvent::KeyPress && (watched == txtChapitre || watched == txtVerset)) {
        const int c = typedCharacter(static_cast<QKeyEvent*>(event));
        if (c < 0) return false;
        const bool accepted = watched == txtChapitre ? chapterKeyAccepted(c) : verseKeyAccepted(c);
        if (accepted) return false;
        QApplication::beep();
        return true;
    }

    // Enter released anywhere in the window shows the passage (the combo boxes and their
    // line edits keep their key releases to themselves, so they are watched too).
    if (type == QEvent::KeyRelease && keyBox) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->isAutoRepeat()) return false;
        const bool pressedHere = std::exchange(keyPressedHere_, 0) == k->key();
        if (isEnter(k)) {
            if (pressedHere) goRequested();
            return true;
        }
        if (k->key() == Qt::Key_Escape && (watched == txtVerset || watched == txtPassage)) {
            // An Escape whose press closed a menu or a pop-up was that window's, not a request.
            // The word-analysis pop-up stays beside the window without the keys: Escape closes
            // it first.
            if (pressedHere && !QApplication::activePopupWidget() && !closeWordAnalysis()) endProgram();
            return true;
        }
        return false;
    }

    if (watched == txtVerset && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        txtVerset_Click();
        return false;
    }

    if (type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from the drop-down list or from another window is no new focus.
        const bool newFocus = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (watched == txtChapitre && newFocus) txtChapitre_GotFocus();
        if (watched == cboLivre && newFocus) cboLivre_GotFocus();
        return false;
    }

    // The notice covers the verse box whatever size the box takes, also when it was written
    // while the window was hidden.
    if (watched == txtPassage->viewport() && type == QEvent::Resize) {
        verseNotice->resize(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
    if (watched == txtPassage->viewport() && type == QEvent::ContextMenu) {
        // The keys pressed from here on go to the menu.
        keyPressedHere_ = 0;
        // The menu acts on the word under the pointer (or on the selection the pointer is in).
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        if (menu->reason() == QContextMenuEvent::Mouse) txtPassage->selectForContextMenu(menu->pos());
        return txtPassage_MouseDown(Qt::RightButton, menu->globalPos());
    }
    if (watched == txtPassage->viewport() && type == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // The right button acts on the context-menu event that follows.
        if (m->button() != Qt::RightButton) txtPassage_MouseDown(m->button(), m->globalPosition().toPoint());
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
