#include "ui/library/frmBibliotheque.h"
#include "ui/grammars/frmPDF.h"

#include "core/library/library.h"
#include "core/text/settings.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/tool_window.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/keys_back.h"
#include "ui/shell/launchers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

namespace orvanel::ui {

namespace {

int px(int twips) { return twips / 15; }

void say(const QString& text, QMessageBox::Icon icon) {
    showMessage({text, QStringLiteral("Biblioth\u00E8que"), icon, {}, nullptr});
}

// A local file that cannot be shown: said, named inside the data folder as the other messages
// name files, and nothing else is done. The viewers open the path themselves: the reading
// checks come first.
bool missingFile(const std::string& legacyPath) {
    const DataFolder& data = dataFolder();
    if (const auto unreadable = data.unreadableMessage(legacyPath, kMaxDocumentBytes)) {
        say(toQt(*unreadable), QMessageBox::Warning);
        return true;
    }
    const auto file = data.find(legacyPath);
    std::error_code ec;
    if (file && std::filesystem::file_size(*file, ec) > 0 && !ec) return false;
    say(toQt(data.missingOrEmptyMessage(legacyPath)), QMessageBox::Warning);
    return true;
}

bool runCommand(std::string_view command) {
    if (command == "mnuCompanion_Click") return launch::frmBible_mnuCompanion();
    if (command == "mnuHolman_Click") return launch::frmBible_mnuHolman();
    if (command == "mnuBaker_Click") return launch::frmBible_mnuBaker();
    if (command == "mnuVineW_Click") return launch::frmBible_mnuVineW();
    return false;
}

// The list of rows. Getting the focus gives a list view a current row of its own (the first);
// here no row is current until one is chosen, so the first arrow key chooses the first row.
class RowList : public QListWidget {
public:
    using QListWidget::QListWidget;

    // While a typed letter moves the selection to a row: that is no choice.
    bool searching = false;

    void keyboardSearch(const QString& search) override {
        searching = true;
        QListWidget::keyboardSearch(search);
        searching = false;
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty()) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    // With no row current, a list view takes any key to its first row: End and Page Down move
    // from the first row instead, to the last row and a page further down.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (!currentIndex().isValid() && count() > 0 && (action == MoveEnd || action == MovePageDown))
            selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
        return QListWidget::moveCursor(action, modifiers);
    }
};

}  // namespace

bool openLibraryWork(const LibraryRow& work, QWidget* from) {
    if (work.opener == LibraryOpener::AnalysisCommand) return runCommand(work.target);
    if (work.opener == LibraryOpener::Heading) return false;
    const QString site = work.site.empty() ? QString() : webSetting(work.site);
    const QString address = QString::fromStdString(libraryAddress(work, dataFolder(), fromQt(site)));
    if (work.kind == LibraryTarget::Web && address.isEmpty()) {
        say(toQt(noSiteMessage(work.site)), QMessageBox::Information);
        return false;
    }
    if (work.kind != LibraryTarget::Web && missingFile(libraryLocalPath(work))) return false;

    if (work.opener == LibraryOpener::Shell) {
        if (work.kind == LibraryTarget::File) {
            // A PDF of the data folder is shown in the program's PDF window, under its title.
            const std::filesystem::path file = libraryLocalFile(work, dataFolder());
            if (QString::fromStdString(file.extension().string()).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) == 0) {
                frmPDF::open(file, toQt(work.title));
                return true;
            }
        }
        const bool opened = work.kind == LibraryTarget::Web
                                ? openAddress(QUrl(address))
                                : openDocument(libraryLocalFile(work, dataFolder()), from);
        if (!opened && work.kind != LibraryTarget::Web)
            say(QStringLiteral("Impossible d'ouvrir %1.").arg(address), QMessageBox::Warning);
        return opened;
    }

    frmMain* main = Forms::frmMain();
    QWidget* owner = from ? from->window() : nullptr;
    if (owner && owner != main && owner->isVisible() && !owner->isMinimized()) {
        QWidget* viewer = work.kind == LibraryTarget::File
                              ? openDocumentViewer(owner, libraryLocalFile(work, dataFolder()))
                              : openDocumentViewer(owner, address, toQt(work.title));
        viewer->setWindowTitle(toQt(work.title));
        // The library, modal, closes after the choice: the keys go to the viewer once it has.
        giveKeysBackTo(viewer);
        return true;
    }
    // The main window starts afresh (every document window closed, LSG Genèse 1:1 shown again)
    // and the work is tiled beside that chapter.
    if (main) main->Command7_Click();
    auto* doc = new frmDocument;
    if (work.kind == LibraryTarget::File)
        doc->ctlDoc->Navigate(libraryLocalFile(work, dataFolder()));  // a file address, blanks and all
    else
        doc->ctlDoc->Navigate(address);
    doc->setWindowTitle(toQt(work.title));
    doc->Show();
    if (main) main->Arrange(frmMain::TileVertical);
    return true;
}

frmBibliotheque::frmBibliotheque(QWidget* parent)
    // A fixed tool window: a thin title bar with a close box, no minimise or maximise button.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lstRef(new RowList(this)),
      cboLivre(new QComboBox(this)),
      btnChercher(new QToolButton(this)),
      // The window the user asked for the library in, whichever launcher built it.
      from_(QApplication::activeWindow()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmBibliotheque"));
    withoutMinimiseAndMaximise(this);
    setWindowTitle(QStringLiteral("Biblioth\u00E8que"));
    setFixedSize(px(6405), px(7710));
    cboLivre->setObjectName(QStringLiteral("cboLivre"));
    cboLivre->setEditable(true);
    cboLivre->setGeometry(px(0), px(120), px(3735), px(315));
    cboLivre->setEditText(toQt(kLibraryPrompt));
    btnChercher->setObjectName(QStringLiteral("btnChercher"));
    btnChercher->setGeometry(px(3840), px(120), px(375), px(375));
    btnChercher->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnChercher->setToolTip(QStringLiteral("chercher !"));
    lstRef->setObjectName(QStringLiteral("lstRef"));
    lstRef->setGeometry(0, 0, px(6375), px(7665));
    lstRef->raise();
    connect(btnChercher, &QToolButton::clicked, this, &frmBibliotheque::btnChercher_Click);
    Form_Load();
    // A choice is a change of the selection (a click or an arrow key). Not the current row: the
    // list takes one of its own when it first gets the focus, as the window manager activates
    // the window, and that would choose the first heading and close the window at once.
    connect(lstRef, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstRef->selectedItems().isEmpty() && !static_cast<RowList*>(lstRef)->searching) lstRef_Click();
    });
}

void frmBibliotheque::Form_Load() {
    for (const LibraryRow& row : libraryRows()) lstRef->addItem(toQt(libraryRowText(row)));
    wrapItems(lstRef);  // the long titles whole
    lstRef->setCurrentRow(-1);
    setWindowTitle(toQt(libraryCaption()));
}

void frmBibliotheque::lstRef_Click() {
    const QList<QListWidgetItem*> selected = lstRef->selectedItems();
    if (selected.isEmpty()) return;
    cboLivre->setEditText(selected.first()->text());
    // Any choice closes the window, by a click or an arrow key: a work opened, a heading row
    // (nothing opens) or a work that could not be opened (its message was said first).
    btnChercher_Click();
    close();  // deleted once the list's signal has returned
}

void frmBibliotheque::keyPressEvent(QKeyEvent* event) {
    // Enter runs the default button: the search on cboLivre's text; the window stays.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnChercher_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmBibliotheque::btnChercher_Click() {
    const LibraryRow* work = findLibraryWork(fromQt(cboLivre->currentText()));
    return work && openLibraryWork(*work, from_);
}

void frmBibliotheque::showLibrary(bool modal) {
    Forms::unload<frmBibliotheque>();
    auto* window = Forms::get<frmBibliotheque>();
    if (modal) {
        window->setModal(true);
        window->exec();
    } else {
        window->show();
        window->raise();
    }
}

}  // namespace orvanel::ui
