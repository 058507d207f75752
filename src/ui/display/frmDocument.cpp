#include "ui/display/frmDocument.h"

#include "ui/platform/chmreader.h"
#include "ui/platform/shell.h"
#include "ui/platform/tool_window.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace orvanel::ui {

namespace {

frmDocument::CitationLookUp& citationLookUpSlot() {
    static frmDocument::CitationLookUp lookUp;
    return lookUp;
}

}  // namespace

void frmDocument::setCitationLookUp(CitationLookUp lookUp) { citationLookUpSlot() = std::move(lookUp); }

frmDocument* frmDocument::openInNewWindow(const QString& address, const QString& caption) {
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address);
    doc->showAtReadableSize(caption);
    return doc;
}

namespace {

// As a viewer of its own would: a window of three quarters of the area, wholly inside it, the
// others left where they are.
void takeReadableSize(QMdiSubWindow* window) {
    if (!window) return;
    QMdiArea* area = window->mdiArea();
    if (!area) return;
    const QSize room = area->viewport()->size();
    window->resize(room.width() * 3 / 4, room.height() * 3 / 4);
    // Placed by the area's cascade, it may reach past the area's edge: moved back inside.
    const QPoint at(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                    std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    if (at != window->pos()) window->move(at);
}

}  // namespace

void frmDocument::showAtReadableSize(const QString& caption) {
    setWindowTitle(caption);
    Show();
    takeReadableSize(subWindow_);
}

namespace {

// A viewer's pages must be readable whatever window it opens over (the grammar help is under
// 300 pixels wide): three quarters of its owner but at least 720 × 540, within the screen,
// centred over the owner.
void placeReadably(QWidget* viewer, const QWidget* owner) {
    QSize size = (owner->size() * 3 / 4).expandedTo(QSize(720, 540));
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // Room left for the window manager's title bar and borders.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 40;
    if (room.isValid()) size = size.boundedTo(room.size() - QSize(kFrameWidth, kFrameHeight));
    viewer->resize(size);
    QRect frame(QPoint(), size + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(owner->frameGeometry().center());
    if (room.isValid()) {
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
        frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    }
    viewer->move(frame.topLeft());
}

// Closed while it has the keys, the viewer gives them back to the window it was opened over:
// the window manager hands them to the main window instead (the owner is a tool window).
class KeysBackToOwner : public QObject {
public:
    KeysBackToOwner(QWidget* viewer, QWidget* owner) : QObject(viewer), owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == parent() && QApplication::activeWindow() == parent()) {
            QTimer::singleShot(0, owner_, [owner = owner_] {
                if (owner && owner->isVisible() && !owner->isMinimized()) owner->activateWindow();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> owner_;
};

}  // namespace

namespace {

template <class Target>
QWidget* newDocumentViewer(QWidget* owner, const Target& target, const QString& caption) {
    auto* viewer = new QWidget(owner, Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setObjectName(QStringLiteral("documentViewer"));
    viewer->setWindowTitle(caption);
    auto* browser = new WebBrowser(viewer);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W),
                                    QKeySequence(Qt::Key_Escape)}) {
        auto* shortcut = new QShortcut(key, viewer);
        QObject::connect(shortcut, &QShortcut::activated, viewer, &QWidget::close);
    }
    browser->Navigate(target);
    placeReadably(viewer, owner);
    viewer->installEventFilter(new KeysBackToOwner(viewer, owner));
    withoutMinimiseAndMaximise(viewer);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace

namespace {

// A compiled-help file is captioned with the title it records, as a help viewer shows it; any
// other file (or a help file without a title) with its name.
QString programReaderCaption(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.filename().string());
    if (!name.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive)) return name;
    return compiledHelpCaption(QString::fromStdString(file.string()));
}

}  // namespace

QWidget* openDocumentViewer(QWidget* owner, const std::filesystem::path& file) {
    return newDocumentViewer(owner, file, programReaderCaption(file));
}

QWidget* openDocumentViewer(QWidget* owner, const QString& address, const QString& caption) {
    return newDocumentViewer(owner, address, caption);
}

// From a window kept above the main window (a tool window), a viewer in front of that window;
// else a new document window.
void openProgramReaderDocument(const std::filesystem::path& file, QWidget* from, const QString& caption) {
    QWidget* window = from ? from->window() : nullptr;
    const bool fromMain = !window || (Forms::isLoaded<frmMain>() && window == Forms::frmMain());
    if (!fromMain && window->isVisible() && !window->isMinimized()) {
        newDocumentViewer(window, file, caption);
        return;
    }
    frmDocument::openInNewWindow(QString::fromStdString(file.string()), caption);
}

namespace {

// The shell's "open" of a compiled-help or DjVu file, under the caption the file gives.
bool openAsTheShellDoes(const std::filesystem::path& file, QWidget* from) {
    openProgramReaderDocument(file, from, programReaderCaption(file));
    return true;
}

const bool kOpensProgramReaderDocuments = (setProgramReaderOpener(&openAsTheShellDoes), true);

}  // namespace

frmDocument::frmDocument(QWidget* parent)
    // Until it is loaded the window waits, hidden, under the main window.
    : QWidget(parent ? parent : Forms::frmMain()), ctlDoc(new WebBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);  // mouse moves over the frame around the control
    setWindowIcon(QApplication::windowIcon());
    hide();
    connect(ctlDoc, &WebBrowser::firstUse, this, &frmDocument::Form_Load);
}

void frmDocument::Form_Load() {
    if (subWindow_) return;
    subWindow_ = Forms::frmMain()->addChild(this);
    setVisible(true);  // hidden while it waited under the main window
    Form_Resize();
    // A child window becomes visible as soon as it is loaded.
    subWindow_->show();
    // The page has no size of its own: a window that its opener does not arrange would stay
    // a bar of a title's height.
    takeReadableSize(subWindow_);
}

void frmDocument::Show() {
    Form_Load();
    subWindow_->showNormal();
    subWindow_->raise();
    if (QMdiArea* area = subWindow_->mdiArea()) area->setActiveSubWindow(subWindow_);
}

void frmDocument::Form_Resize() {
    // A 100-twip frame of the window's background around the control; a window too small for
    // that keeps the control where it was.
    const int frameX = twipsToPixelsX(100, this);
    const int frameY = twipsToPixelsY(100, this);
    const int w = width() - 2 * frameX;
    const int h = height() - 2 * frameY;
    if (w < 0 || h < 0) return;
    ctlDoc->setGeometry(frameX, frameY, w, h);
}

void frmDocument::Form_MouseMove() {
    // Only the frame sends these: the page takes the moves over it.
    if (const auto& lookUp = citationLookUpSlot()) Forms::frmMain()->setStatusLine(lookUp());
}

void frmDocument::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDocument::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    Form_MouseMove();
}

}  // namespace orvanel::ui
