#include "ui/display/frmVersions.h"

#include "ui/display/messages.h"

#include "core/catalogue/books.h"
#include "core/commentaries/commentary_list.h"
#include "core/display/chooser.h"
#include "core/text/cp1252.h"
#include "core/readers/chapter/readers.h"
#include "ui/commentaries/apparatus.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

namespace orvanel::ui {

namespace {

// A message naming the passage's book: a long name typed is shortened in the middle, so that
// the box stays on the screen (as the main window's messages do).
QString withShortBook(std::string_view message, std::string_view book) {
    QString said = toQt(message);
    const QString name = toQt(trim(book));
    if (!name.isEmpty()) said.replace(name, shortAddress(name));
    return said;
}

// The page of a page-route row (the apparatus page is built apart).
ChapterPage buildPage(PageBuilder builder, const Passage& p) {
    const DataFolder& data = dataFolder();
    switch (builder) {
    case PageBuilder::NA27: return fctLireNA272008(data, p.book, p.chapter, p.verse);
    case PageBuilder::Darby: return fctLireDarby2008(data, p.book, p.chapter, p.verse);
    case PageBuilder::Jerusalem: return fctLireJER2008(data, p.book, p.chapter, p.verse);
    case PageBuilder::TOB: return fctLireTOB2008(data, p.book, p.chapter, p.verse);
    case PageBuilder::Vulgate: return fctLireVUL2008(data, p.book, p.chapter, p.verse);
    case PageBuilder::BFC: return fctLireBFC2008(data, p.book, p.chapter, p.verse);
    case PageBuilder::NET: return fctLireNET2008(data, p.book, p.chapter, p.verse);
    case PageBuilder::Apparatus: break;
    }
    return {};
}

// Writes the text of a selector (not its list).
void writeSelector(QComboBox* box, const std::string& text) {
    if (box) box->setCurrentText(toQt(text));
}

void fillNumbers(QComboBox* box, const std::vector<std::string>& numbers) {
    box->clear();
    box->setEditText(QStringLiteral("1"));
    for (const std::string& n : numbers) box->addItem(toQt(n));
    box->setEditText(QStringLiteral("1"));
}

}  // namespace


frmVersions::frmVersions(QWidget* parent)
    : QWidget(parent ? parent : Forms::frmMain(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cbolivre(new QComboBox(this)),
      cbochapitre(new QComboBox(this)),
      cboverset(new QComboBox(this)),
      lstVersions(new QListWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it
    setWindowTitle(toQt(kChooserCaption));
    setFixedSize(twipsToPixelsX(4950, this), twipsToPixelsY(6285, this));

    const auto place = placeInTwips;
    place(cbolivre, 0, 0, 2535, 315);
    place(cbochapitre, 2520, 0, 1215, 315);
    place(cboverset, 3720, 0, 1215, 315);
    place(lstVersions, 0, 360, 4935, 5910);

    for (QComboBox* box : {cbolivre, cbochapitre, cboverset}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);  // typing never changes the lists
        box->installEventFilter(this);
    }
    cbolivre->setEditText(QString::fromUtf8("Genèse"));
    cbochapitre->setEditText(QStringLiteral("1"));
    cboverset->setEditText(QStringLiteral("1"));
    lstVersions->setSortingEnabled(false);
    lstVersions->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list has the focus first, so the boxes keep their preset until entered.
    setTabOrder(lstVersions, cbolivre);
    setTabOrder(cbolivre, cbochapitre);
    setTabOrder(cbochapitre, cboverset);

    // A pick by mouse or keyboard changes the selection; clicking the entry already picked
    // (after the chooser came back) picks it again.
    connect(lstVersions, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstVersions->selectedItems().isEmpty()) lstVersions_Click();
    });
    lstVersions->viewport()->installEventFilter(this);
    // Escape closes the dialog, as its close box does. With a box's list dropped down, the
    // list takes the key and closes before the shortcut runs: the dialog then stays, with the
    // boxes as typed.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (!listOpen_) close();
    });
    for (QComboBox* box : {cbolivre, cbochapitre, cboverset}) box->view()->installEventFilter(this);
    connect(lstVersions, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (lstVersions->row(item) == rowBeforePress_) lstVersions_Click();
    });

    Form_Load();
}

void frmVersions::Form_Load() {
    // Preset from the main window's active document window, when its caption holds a reference.
    const frmMain* main = Forms::frmMain();
    QMdiSubWindow* active = main->mdiArea()->currentSubWindow();
    if (!active) active = main->activeChild();
    if (active) {
        if (const auto preset = chooserPresetFromCaption(fromQt(active->windowTitle()))) {
            cbolivre->setEditText(toQt(preset->book));
            cbochapitre->setEditText(toQt(preset->chapter));
            cboverset->setEditText(toQt(preset->verse));
            setWindowTitle(toQt(preset->caption));
        }
    }

    for (const std::string& line : readChooserVersionList(dataFolder())) lstVersions->addItem(toQt(line));
    const QString book = cbolivre->currentText();
    for (const Book& b : kBooks) cbolivre->addItem(toQt(b.french));
    cbolivre->setEditText(book);
}

void frmVersions::cboChapitre_GotFocus() {
    fillNumbers(cbochapitre, chooserChapterList(dataFolder(), fromQt(cbolivre->currentText())));
}

void frmVersions::cboverset_GotFocus() {
    fillNumbers(cboverset,
                chooserVerseList(dataFolder(), fromQt(cbolivre->currentText()), fromQt(cbochapitre->currentText())));
}

void frmVersions::lstVersions_Click() {
    const QList<QListWidgetItem*> selected = lstVersions->selectedItems();
    if (selected.isEmpty()) return;
    const std::string entry = fromQt(selected.first()->text());
    hide();

    const ChooserChoice choice = chooseVersion(entry, fromQt(cbolivre->currentText()),
                                               fromQt(cbochapitre->currentText()), fromQt(cboverset->currentText()));
    switch (choice.kind) {
    case ChooserChoice::Kind::Incomplete:
        showMessage(toQt(kIncompleteReferenceMessage), toQt(kIncompleteReferenceTitle));
        showAgain();
        return;
    case ChooserChoice::Kind::NoRow:
        showAgain();
        return;
    case ChooserChoice::Kind::Page: {
        if (choice.row->builder == PageBuilder::Apparatus) {
            // Its own trimmed reference. A passage that is in no book of the Bible is refused as
            // the main window refuses it; no page (a book outside the New Testament): the
            // chooser again.
            const std::string refusal = commentaryPassageRefusal(
                trim(choice.passage.book), trim(choice.passage.chapter), trim(choice.passage.verse));
            if (!refusal.empty()) {
                ui::showMessage({withShortBook(refusal, choice.passage.book), toQt(kChooserCaption),
                                 QMessageBox::Warning, {}, parentWidget()});
                showAgain();
                return;
            }
            if (!showApparatusPage(trim(choice.passage.book), trim(choice.passage.chapter), trim(choice.passage.verse),
                                   toQt(chooserPageCaption(entry, choice)))) {
                showAgain();
                return;
            }
            close();
            return;
        }
        const ChapterPage page = buildPage(choice.row->builder, choice.passage);
        // The NET notes of the current passage open at once, before the chapter window.
        if (choice.opensNetNotes) Forms::frmMain()->mnuNP_Click();
        if (page.path.empty()) {
            // A passage the text does not hold, a missing text or a page that cannot be saved.
            if (!page.problem.empty())
                // Titled with the chooser's name: its caption may name another passage.
                ui::showMessage({withShortBook(page.problem, choice.passage.book), toQt(kChooserCaption),
                                 QMessageBox::Warning, {}, parentWidget()});
            showAgain();
            return;
        }
        auto* doc = new frmDocument;
        doc->ctlDoc->Navigate(page.path);
        doc->setWindowTitle(toQt(chooserPageCaption(entry, choice)));
        doc->Show();
        Forms::frmMain()->mnuWindowTileVertical_Click();
        close();  // unloaded once this handler has returned
        return;
    }
    case ChooserChoice::Kind::MainWindow: {
        frmMain* main = Forms::frmMain();
        writeSelector(main->cboVersions, choice.passage.version);
        writeSelector(main->cboLivre, choice.passage.book);
        writeSelector(main->cboChapitre, choice.passage.chapter);
        writeSelector(main->cboverset, choice.passage.verse);
        emit goRequested();
        main->btnGo_Click();
        return;  // stays loaded, hidden
    }
    }
}

void frmVersions::showMessage(const QString& text, const QString& title) {
    ui::showMessage({text, title, QMessageBox::Information, {}, parentWidget()});
}

void frmVersions::showAgain() {
    show();
    raise();
}

void frmVersions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centred on the main window when first shown; shown again, it stays where the user put it.
    if (const QWidget* owner = parentWidget(); owner && !placed_) {
        placed_ = true;
        centreOnOwner(this, owner);
    }
    activateWindow();
    lstVersions->setFocus();
}

bool frmVersions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbolivre->view() || watched == cbochapitre->view() || watched == cboverset->view()) {
        // A list is open from its showing until the key or click that closed it has been handled.
        if (event->type() == QEvent::Show) listOpen_ = true;
        else if (event->type() == QEvent::Hide) QTimer::singleShot(0, this, [this] { listOpen_ = false; });
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn && (watched == cbochapitre || watched == cboverset)) {
        // Entering the box, not coming back to it from its own list or from another program. A
        // click into the box of a window that is not active yet enters it too: the focus then
        // comes with the window's activation.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool cameBack = reason == Qt::ActiveWindowFocusReason && watched == focusWhenLeft_;
        if (reason != Qt::PopupFocusReason && !cameBack) {
            if (watched == cbochapitre) cboChapitre_GotFocus();
            else cboverset_GotFocus();
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == lstVersions->viewport()) {
        const QList<QListWidgetItem*> selected = lstVersions->selectedItems();
        rowBeforePress_ = selected.isEmpty() ? -1 : lstVersions->row(selected.first());
    }
    return QWidget::eventFilter(watched, event);
}

void frmVersions::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) focusWhenLeft_ = focusWidget();
    QWidget::changeEvent(event);
}

}  // namespace orvanel::ui
