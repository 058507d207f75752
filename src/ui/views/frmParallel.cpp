#include "ui/views/frmParallel.h"

#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/text/cp1252.h"
#include "core/views/interlinear.h"
#include "core/views/parallel.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/views/hebrew_buffer.h"
#include "ui/views/page_actions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include <array>

namespace orvanel::ui {

namespace {

QComboBox* editableBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// The drop-down list of a narrow box as wide as its longest name, so that no name is cut.
void widenListToItsNames(QComboBox* box) {
    QAbstractItemView* list = box->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->sizeHintForColumn(0) + scrollBar + 2 * list->frameWidth() + 8);
}

}  // namespace

frmParallel::frmParallel(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setFixedSize(twipsToPixelsX(11520, this), twipsToPixelsY(5400, this));
    // Closing the window unloads it: the next opening loads and builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes it however it was opened, as its "X" does.
    letEscapeClose(this);
    ctlResultat = new WebBrowser(this);
    placeInTwips(ctlResultat, 0, 0, 11520, 4680);

    cboLivre = editableBox(this);
    placeInTwips(cboLivre, 120, 4800, 2055, 315);
    txtChapitre = new QLineEdit(this);
    txtverset = new QLineEdit(this);
    for (QLineEdit* e : {txtChapitre, txtverset}) e->setAlignment(Qt::AlignCenter);
    placeInTwips(txtChapitre, 2280, 4800, 615, 315);
    placeInTwips(txtverset, 3000, 4800, 615, 315);
    cboV1 = editableBox(this);
    cboV2 = editableBox(this);
    cboV3 = editableBox(this);
    placeInTwips(cboV1, 3840, 4800, 1455, 315);
    placeInTwips(cboV2, 5400, 4800, 1455, 315);
    placeInTwips(cboV3, 6960, 4800, 1455, 315);
    btnGo = new QPushButton(QStringLiteral("?"), this);
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    placeInTwips(btnGo, 8520, 4800, 375, 375);
    Command2 = pictureButton(this, QStyle::SP_DirOpenIcon, QStringLiteral("Ouvrir cette page dans le navigateur"));
    placeInTwips(Command2, 9000, 4800, 375, 375);
    Command3 = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Exporter cette page au format HTML"));
    placeInTwips(Command3, 9480, 4800, 375, 375);
    Command6 = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Imprimer"));
    placeInTwips(Command6, 9960, 4800, 375, 375);
    Command1 = new QLabel(QStringLiteral("X"), this);
    styleCloseLabel(Command1);
    placeInTwips(Command1, 11040, 4800, 375, 375);
    Command1->installEventFilter(this);

    txt1 = new QLineEdit(QStringLiteral("Text1"), this);
    txt2 = new QLineEdit(QStringLiteral("Text1"), this);
    txt3 = new QLineEdit(QStringLiteral("Text1"), this);
    txt4 = new QLineEdit(QStringLiteral("Text1"), this);
    for (QLineEdit* e : {txt1, txt2, txt3, txt4}) e->hide();

    // Enter anywhere in the passage and version boxes is the default button's. An editable box
    // has the focus itself (its line edit hands it on) and passes its keys to the line edit
    // without the line edit's filters: the Enter is taken at the box, once. The line edit's own
    // filter takes an Enter sent to the line edit itself.
    connect(btnGo, &QPushButton::clicked, this, &frmParallel::btnGo_Click);
    for (QLineEdit* e : {txtChapitre, txtverset})
        connect(e, &QLineEdit::returnPressed, this, &frmParallel::btnGo_Click);
    for (QComboBox* box : {cboLivre, cboV1, cboV2, cboV3}) {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    connect(Command2, &QToolButton::clicked, this, &frmParallel::Command2_Click);
    connect(Command3, &QToolButton::clicked, this, &frmParallel::Command3_Click);
    connect(Command6, &QToolButton::clicked, this, &frmParallel::Command6_Click);

    Form_Load();
}

bool frmParallel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Command1) {
        // Red while the pointer is on the label, black again once it leaves.
        if (event->type() == QEvent::Enter) Command1->setStyleSheet(QStringLiteral("color: red"));
        else if (event->type() == QEvent::Leave) Command1->setStyleSheet(QStringLiteral("color: black"));
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Command1_Click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (QComboBox* box : {cboLivre, cboV1, cboV2, cboV3}) {
                if (watched == box || watched == box->lineEdit()) {
                    btnGo_Click();
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmParallel::Form_Load() {
    const std::array<QComboBox*, 3> boxes{cboV1, cboV2, cboV3};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        for (std::string_view v : kParallelVersions) boxes[k]->addItem(toQt(v));
        boxes[k]->setEditText(toQt(kParallelStartVersions[k]));
        widenListToItsNames(boxes[k]);
    }
    for (std::string_view b : kParallelBooks) cboLivre->addItem(toQt(b));
}

void frmParallel::openOn(const QString& firstVersion, const QString& book, const QString& chapter,
                         const QString& verse) {
    // The analysis window's verse; from here on the window keeps a passage of its own.
    frmBible* bible = Forms::get<frmBible>();
    const bool analysed = !bible->cboLivre->currentText().trimmed().isEmpty();
    cboLivre->setEditText(analysed ? bible->cboLivre->currentText() : book.trimmed());
    txtChapitre->setText(analysed ? bible->txtChapitre->text() : chapter.trimmed());
    txtverset->setText(analysed ? bible->txtVerset->text() : verse.trimmed());
    cboV1->setEditText(firstVersion);
    build();
}

void frmParallel::savePassage(const QString& version, const QString& book, const QString& chapter,
                              const QString& verse) {
    txt1->setText(version);
    txt2->setText(book);
    txt3->setText(chapter);
    txt4->setText(verse);
}

frmParallel::Column frmParallel::columnText(const std::string& version) {
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtverset->text());
    const ParallelSource source = parallelSource(version);
    if (source != ParallelSource::VerseBox) {
        // A verse the reader does not find leaves an empty buffer, never the last verse's text.
        txtMT().clear();
        if (source == ParallelSource::MasoreticText) fctLireMT(hebrewReaderBook(book), chapter, verse);
        else fctHebreuModerne(hebrewReaderBook(book), chapter, verse);
        return {bufferColumn(txtMT()), bufferHoldsVerse(txtMT())};
    }
    // The verse as the analysis window would show it in that version, read by the core: the
    // analysis window keeps the user's version and passage.
    if (verse.empty()) return {verseBoxColumn(std::string(kParallelNoFont), {}), false};
    const VerseDisplay d = readVerse(dataFolder(), {version, book, chapter, verse});
    const std::string font = d.verse.font.empty() ? std::string(kParallelNoFont) : d.verse.font;
    // A code no reader knows leaves a blank in the verse box: no verse found there.
    const bool unknown = !d.row && trimView(d.verse.text).empty();
    // A text read that lacks the verse (a New Testament verse in a Hebrew text) says so in its
    // column, as the analysis window does, rather than leaving it blank.
    if (d.row && d.row->read && d.row->companion == Companion::None && !d.row->showsNothing &&
        d.verse.status == ReadStatus::NotFound && trimView(d.verse.text).empty() && !isVerseRange(verse))
        return {verseBoxColumn(kParallelNoFont, "Le verset " +
                                                    verseHeading(d.readerBook.empty() ? book : d.readerBook, chapter,
                                                                 verse) +
                                                    " n'existe pas dans la version " + version + "."),
                false};
    return {verseBoxColumn(font, d.verse.text, d.verse.hebrewLines), !unknown && !d.verse.text.empty(), unknown};
}

void frmParallel::build() {
    const std::string book = fromQt(cboLivre->currentText());
    if (cboV1->currentText().isEmpty()) cboV1->setEditText(toQt(emptyFirstVersion(book)));

    std::array<ParallelColumn, 3> columns;
    bool anyVerse = false;
    QStringList said;  // the versions no reader knows (the list's separators are none)
    const std::array<QComboBox*, 3> boxes{cboV1, cboV2, cboV3};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        columns[k].version = fromQt(boxes[k]->currentText());
        const Column column = columnText(columns[k].version);
        columns[k].html = column.html;
        anyVerse = anyVerse || column.found;
        const std::string code(trimView(columns[k].version));
        if (column.unknown && !code.empty() && code != "--") said << toQt(parallelUnknownVersionMessage(code));
    }
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtverset->text());
    // A verse none of the versions holds, or a version no reader knows, is said, rather than
    // shown as empty columns; the page and caption of the last request shown stay (the boxes
    // keep what was typed). A window that has shown nothing yet keeps no page: its opener
    // closes it after the message.
    if (!anyVerse || !said.isEmpty()) {
        if (!anyVerse) said.prepend(toQt(verseNotFoundMessage(book, chapter, verse)));
    } else {
        page_ = parallelPage(book, chapter, verse, columns);
        showBuiltPage(ctlResultat, kGlossorScratchPage, page_);
        setWindowTitle(toQt(parallelCaption(book, chapter, verse, columns)));
    }
    // A version typed that no reader knows is named, beside the verse not found.
    if (!said.isEmpty())
        showMessage({said.join(QStringLiteral("\n\n")), QStringLiteral("Parallel Glossor"), QMessageBox::Information, {},
                     isVisible() ? this : nullptr});
}

void frmParallel::btnGo_Click() {
    if (fctVerseGlossorFr(fromQt(cboLivre->currentText())) == "nt")
        for (QComboBox* box : {cboV1, cboV2, cboV3})
            if (box->currentText() == QStringLiteral("BHS")) box->setEditText(QStringLiteral("NA27"));
    build();
}

void frmParallel::Command1_Click() {
    // The analysis window was never moved: it shows the passage it showed at the opening.
    Forms::unload<frmParallel>();
}

void frmParallel::Command2_Click() { openPageInBrowser(this, page_); }
void frmParallel::Command3_Click() {
    exportPage(this, page_, QStringLiteral("Parallel Glossor - Enregistrer sous..."));
}
void frmParallel::Command6_Click() {
    // The window may be closed while the print dialog is open.
    QPointer<frmParallel> self(this);
    printPage(this, ctlResultat);
    if (self) btnGo->setFocus();
}

}  // namespace orvanel::ui
