// The embedded web view: pages decoded as Windows-1252 unless they say otherwise, local pages
// of both data layers showing each other's pictures and style sheets, scripts off but where
// they are needed, and nothing of a local page reaching the network.
#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

class QPrinter;

namespace orvanel::ui {

// Addresses the web engine cannot show and would offer to download, that the program's own
// readers show instead: compiled-help addresses ("mk:@MSITStore:…"), .chm and .djvu files.
bool opensInProgramReader(const QUrl& address);

// Whether a page may run its scripts. JavaScript is off in the web views except on the pages
// that need it:
//  - web pages (http, https): the sites of the program's browser, of the catalogues and of the
//    online dictionaries;
//  - the scratch page \modules\TC\temp.htm when the program writes there the parallel-reading
//    pages (their "NWT" link runs scriptureLookUp.js) or the concordance print page (it prints
//    itself on loading).
// Every other page (pages of the data folder, chapter pages, personal notes, compiled help)
// runs none. The program's own scripts (runJavaScript in the application world) run on all.
bool pageMayRunScripts(const QUrl& page);

// The page of the web view: a link to one of those addresses is handed to the view's owner
// rather than to the web engine. Each page loaded has scripts on or off as pageMayRunScripts says.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

    // Turns scripts on or off for the page about to load.
    void allowScriptsFor(const QUrl& page);

signals:
    void readerLinkClicked(const QUrl& address);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

signals:
    void readerLinkClicked(const QUrl& address);
};

// Prints the page shown, then deletes the printer. Printed to a PDF file, the page goes through
// the web engine's own PDF printing, which keeps its text (the view's printing to a printer
// draws each page as a picture).
void printWebPage(QWebEngineView* view, QPrinter* printer);

// Before the QApplication exists: the web engine's process settings (its sandbox cannot run
// for the root user, so it is turned off then; the pages of one site share a page process).
void prepareWebEngine();

// The web engine's command-line flags: those given in the environment, then the program's own
// unless the environment already sets them.
QByteArray webEngineFlags(const QByteArray& fromEnvironment);

// A local file address whose file is missing from the layer it names is looked up in the
// other layer (and ignoring letter case), so that a page written to the user layer finds the
// pictures and style sheets of the data layer and the other way round. Returns the address to
// load instead, or an empty address when there is nothing better.
QUrl layeredFileAddress(const QUrl& address);

}  // namespace orvanel::ui
