// The embedded web view: pages decoded as Windows-1252 unless they say otherwise, local pages
// of both data layers read by the program and served under its own scheme (local_pages.h),
// showing each other's pictures and style sheets, scripts off but where they are needed, and
// nothing of a local page reaching the network or a file outside the two layers.
#pragma once

#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <optional>

class QPrinter;

namespace orvanel::ui {

// Addresses the web engine cannot show and would offer to download, that the program's own
// readers show instead: compiled-help addresses ("mk:@MSITStore:…"), .chm and .djvu files, and
// .pdf files of the program's folders.
bool opensInProgramReader(const QUrl& address);

// The message for a local file that fails the data folder's reading checks (a fifo, a device,
// a file beyond the size bound); nullopt for other addresses and for files that pass. Every
// local file the web engine loads (page, picture, style sheet, frame, link) is checked so.
std::optional<QString> unreadableLocalFile(const QUrl& address);

// Whether a page may run its scripts. JavaScript is off in the web views except on the pages
// that need it:
//  - web pages (http, https): the sites of the program's browser, of the catalogues and of the
//    online dictionaries;
//  - a local page the program wrote itself and declared with allowScriptsInPage (the
//    parallel-reading pages, which load scriptureLookUp.js, and the concordance
//    print page, which prints itself on loading), as long as the file holds what was declared.
// Every other page (pages of the data folder, data HTML copied to a working page, chapter
// pages, personal notes, compiled help, pages set from memory) runs none. The program's own
// scripts (runJavaScript in the application world) run on all.
bool pageMayRunScripts(const QUrl& page);

// Declares the page the file holds now as one of the program's own pages that need their
// scripts. The declaration is of these bytes: once the file is rewritten with anything else (a
// data page copied to the same working page), the page runs no script again.
void allowScriptsInPage(const QString& file);

// Whether a page may go to an address inside the program: web pages (http, https), local
// pages (a "file:" address is turned into the local page's own), compiled-help pages, the
// program's own resources and the empty page ("about:"); a
// page set from memory ("data:") only when the program sets it, never by a link. Every other
// scheme (smb:, ssh:, a made-up one…) is refused and never handed to the desktop; "mailto:"
// goes to the mail program (openAddress).
bool navigableInProgram(const QUrl& address, bool linkClicked);

// How long a page may leave the program's pings unanswered before it counts as hung and its
// page process is ended (the other pages of that process are shown again). Returns the
// previous value.
int setHungPageTimeout(int milliseconds);

// The program ends: every page dialog open (an alert, a confirmation, a prompt) is answered
// "Annuler", and its page asks nothing more.
void answerPageDialogs();

// The page of the web view: a link to one of those addresses is handed to the view's owner
// rather than to the web engine. Each page loaded has scripts on or off as pageMayRunScripts says.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

    // Turns scripts on or off for the page about to load.
    void allowScriptsFor(const QUrl& page);

    // While a dialog of the page is open (an alert, a print dialog), its page process waits
    // for it: it is not hung.
    bool inDialog() const { return dialogs_ > 0; }

    // The page of the last navigation accepted is there (or the navigation ended).
    void navigationCommitted() { awaitingCommit_ = false; }

    // A page's dialogs (alert, confirm, prompt, print) are bounded: one at a time, and a few in
    // a row. Whether one more may open now; when not, the page is stopped with the reason, which
    // says what it asked: a dialog, or an address or a window that is refused with a message.
    enum class Asked { Dialog, Address, Window };
    bool admitDialog(Asked asked = Asked::Dialog);
    bool admitRefusal(Asked asked = Asked::Address);
    // The same for the refusal of a load that failed (a server's redirect): one the user's click
    // brought about is always said.
    bool admitRefusalOfLoad();
    void dialogClosed();
    // A new page: its dialogs are counted afresh.
    void pageStarted() {
        dialogsInARow_ = 0;
        refusalsStopped_ = false;
        windowClosing_ = false;
    }
    // Its window was asked to close while the page asked something: the page's questions are
    // answered "Annuler" at once from then on (a page asking without end opens no dialog over a
    // window that is going).
    void windowClosing() { windowClosing_ = true; }

    // The user clicked or typed in the page (a page that runs scripts leaves the program only
    // by a link the user just clicked).
    void userInput();

    // Refuses an address with its message once control is back in the event loop (a box open
    // inside the engine's call would hold the page): always said after the user's click, else
    // bounded as the page's dialogs.
    void refuseLater(const QUrl& address, const QString& reason = QString(), Asked asked = Asked::Address);
    void sayLater(const QString& message);

    // A link that asks for a new window: no window is opened, the link is followed in this page,
    // handed on or refused as the same link without it.
    void followNewWindowLink(const QUrl& address);

signals:
    void readerLinkClicked(const QUrl& address);
    // The page must be stopped: it asked for too many dialogs.
    void stopAsked(const QString& reason);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    // What becomes of a navigation of the page: it stays in the view, or (a page that runs
    // scripts going outside) it is handed to the desktop's opener, or refused.
    enum class Leaving { Stay, Open, Refuse };
    Leaving leaving(const QUrl& url, NavigationType type) const;
    bool userJustActed() const;
    void sayBounded(std::function<void()> say, bool byUser, Asked asked = Asked::Address);

    int dialogs_ = 0;
    int dialogsInARow_ = 0;
    bool refusalsStopped_ = false;
    bool windowClosing_ = false;
    qint64 lastDialogClosed_ = 0;   // monotonic milliseconds
    qint64 lastUserInput_ = -1;     // monotonic milliseconds, -1 before any
    bool awaitingCommit_ = false;   // a navigation accepted, its page not there yet
};

// The web view of the windows. Every page is watched: one that stops answering (an endless
// loop, a drawing without end) would leave every page of its shared page process blank, so its
// process is ended, the view says why, and the other views of that process show their pages
// again. A page process that ends otherwise (a page crashed it) is replaced at once for every
// other view; the view of the page that crashed it says so and does not load it again.
class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    // The loads of the windows: a local file ("file:" address, or the base of a page set from
    // memory) is turned into its local page address; a file outside the two layers is never
    // loaded (the view says so).
    void load(const QUrl& url);
    void setUrl(const QUrl& url) { load(url); }
    void setHtml(const QString& html, const QUrl& baseUrl = QUrl());
    void setContent(const QByteArray& data, const QString& mimeType = QString(), const QUrl& baseUrl = QUrl());

    // Ends the page's process with the reason shown in its place (the other views of that
    // process show their pages again).
    void stopPage(const QString& reason);

    // A local chapter page shows its wanted verse in the middle of the view, also once the view
    // has taken a new size (a window arranged smaller shows it still).
    void showWantedVerse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

signals:
    void readerLinkClicked(const QUrl& address);
    // The page asked to be printed (window.print()): the window's print dialog answers it.
    void printAsked();

private:
    void watch();
    void pageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status);
    // Its page waits for a dialog of its own (an alert, a print dialog).
    bool waitsForADialog() const;
    // The page as messages name it: a local page by its place in its folder
    // ("modules/TC/temp.htm"), a web page by its address.
    void notePageName(const QUrl& address);

    void showMessagePage(const QString& message);

    class QTimer* watchdog_ = nullptr;
    quint64 ping_ = 0;            // the ping awaited, 0 when none
    qint64 pingSentAt_ = 0;       // when it was sent (monotonic milliseconds)
    int printing_ = 0;            // a print dialog for the page is open: its process waits for it
    QSet<QWidget*> windowsBeforePrint_;  // the windows open when the page asked to be printed
    bool endedAsHung_ = false;    // this view's page was the hung one
    QString stopReason_;          // why it was stopped
    qint64 loadStartedAt_ = 0;    // the last load started (monotonic milliseconds)
    qint64 processPid_ = 0;       // the page process of the page shown
    QString pageName_;            // the page shown (before any, the one coming), as messages name it
    // The local file shown, as it was when loaded: shown again after its process was ended
    // only while the file is unchanged (working pages are rewritten by other windows).
    QString shownFile_;
    qint64 shownSize_ = -1;
    qint64 shownTime_ = -1;
};

// A view whose pages are all written to one working page: each new page opens at its start (its
// top; a right-to-left page at its right end), not at the scroll offset the engine would restore
// for the same address.
void showEachPageFromItsStart(QWebEngineView* view);

// Prints the page shown, then deletes the printer. Printed to a PDF file, the page goes through
// the web engine's own PDF printing, which keeps its text (the view's printing to a printer
// draws each page as a picture).
// A window closed meanwhile does not stop the print: its page is kept until it is printed, and a
// print that fails is said.
void printWebPage(QWebEngineView* view, QPrinter* printer);
// The print dialog over the window, then the page printed as printWebPage does.
void printWithDialog(QWidget* window, QWebEngineView* view);
// A view going: its page, while it prints, is handed to a hidden view that keeps it until done.
void keepPagePrinting(QWebEngineView* view);
// The program ends: the prints under way are given up to msecs to finish.
void waitForPrints(int msecs);

// Before the QApplication exists: the web engine's process settings (its sandbox cannot run
// for the root user, so it is turned off then; the pages of one site share a page process),
// page views drawn without OpenGL, and large freed blocks given back to the system.
void prepareWebEngine();

// The web engine's command-line flags: those given in the environment, then the program's own
// unless the environment already sets them (page processes shared by site; without the
// sandbox, no zygote processes; WebRTC sends nothing over UDP); WebTransport is always left out.
QByteArray webEngineFlags(const QByteArray& fromEnvironment, bool sandboxOff = false);

// A local file address whose file is missing from the layer it names is looked up in the
// other layer (and ignoring letter case), so that a page written to the user layer finds the
// pictures and style sheets of the data layer and the other way round. Returns the address to
// load instead, or an empty address when there is nothing better.
QUrl layeredFileAddress(const QUrl& address);

}  // namespace orvanel::ui
