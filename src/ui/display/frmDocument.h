// The document window: a child window of the main window around one web-browser control.
// Whoever creates one fills it: navigate, caption, show, arrange.
//   auto* doc = new frmDocument;
//   doc->ctlDoc->Navigate(page);
//   doc->setWindowTitle(caption);
//   doc->Show();
//   Forms::frmMain()->Arrange(frmMain::TileVertical);
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

class QMdiSubWindow;

namespace orvanel::ui {

class WebBrowser;

class frmDocument : public QWidget {
    Q_OBJECT
public:
    explicit frmDocument(QWidget* parent = nullptr);

    WebBrowser* const ctlDoc;

    // Loads the window (if not yet) and brings it to the front.
    void Show();

    // Whether the window is loaded: a child of the main window since the first use of its
    // control or its Show.
    bool isLoaded() const { return subWindow_ != nullptr; }
    QMdiSubWindow* subWindow() const { return subWindow_; }

    // The passage-display code installs the look-up that the pointer on the window's frame
    // runs: it returns the citation text of the main window's selected verse.
    using CitationLookUp = std::function<QString()>;
    static void setCitationLookUp(CitationLookUp lookUp);

    // A new document window on an address (a compiled-help or DjVu document the shell was
    // asked to open), under the caption, at a readable size.
    static frmDocument* openInNewWindow(const QString& address, const QString& caption);
    // Shows the window under the caption at a readable size, the others left where they are.
    void showAtReadableSize(const QString& caption);

    void Form_Load();
    void Form_Resize();
    void Form_MouseMove();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QMdiSubWindow* subWindow_ = nullptr;
};

// A viewer window of its own for a document (a compiled-help or DjVu file) opened from a window
// that stays above the main window (a tool window): owned by that window, it opens raised and
// active in front of it, where a document window of the main window would stay behind it. It
// has no minimise or maximise button (the window manager would take its owners down with it)
// and closes with Ctrl+F4, Ctrl+W and Escape. Returns the viewer.
QWidget* openDocumentViewer(QWidget* owner, const std::filesystem::path& file);
// The same viewer on a web address, under the caption.
QWidget* openDocumentViewer(QWidget* owner, const QString& address, const QString& caption);

// A compiled-help or DjVu file opened as the shell opens it (a viewer in front of a tool window
// `from`, else a new document window), captioned with the work it holds.
void openProgramReaderDocument(const std::filesystem::path& file, QWidget* from, const QString& caption);

}  // namespace orvanel::ui
