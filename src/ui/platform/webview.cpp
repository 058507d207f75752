#include "ui/platform/webview.h"

#include "core/readers/chapter/page.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/locale.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QPageRanges>
#include <QPrinter>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <csignal>
#include <malloc.h>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace orvanel::ui {

namespace {

std::optional<std::filesystem::path> relativeUnder(const std::filesystem::path& file,
                                                   const std::filesystem::path& root) {
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    const auto rel = file.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return rel;
}

// Whether a local file (its canonical path, links resolved) lies in the data folder or the
// user layer.
bool insideDataFolders(const QUrl& address) {
    std::error_code ec;
    const auto file = std::filesystem::weakly_canonical(std::filesystem::path(address.toLocalFile().toStdString()), ec);
    if (ec) return false;
    const DataFolder& folder = dataFolder();
    return relativeUnder(file, folder.dataDir()).has_value() || relativeUnder(file, folder.userDir()).has_value();
}

// The scheme the program gives to a "javascript:" link of a page that runs no script (see
// WebView), so that a click on it comes here and is refused with a message.
constexpr const char* kScriptLinkScheme = "x-orvanel-script";

// The "javascript:" address behind such a link, or an empty address.
QUrl scriptLinkAddress(const QUrl& address) {
    if (address.scheme().compare(QLatin1String(kScriptLinkScheme), Qt::CaseInsensitive) != 0) return {};
    return QUrl(QUrl::fromPercentEncoding(address.path(QUrl::FullyEncoded).toLatin1()));
}

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
           scheme == QLatin1String("wss") || scheme == QLatin1String("ftp");
}

// Pages that are not web pages: the program's folders, compiled-help files, and pages set from
// memory ("data:", "about:"), whatever their base address, or none.
bool isLocalPage(const QUrl& page) { return !isWebScheme(page.scheme().toLower()); }

// Requests through which a script reads what it asks for: by itself, or by framing it.
bool readByScript(QWebEngineUrlRequestInfo::ResourceType type) {
    using I = QWebEngineUrlRequestInfo;
    return type == I::ResourceTypeXhr || type == I::ResourceTypePing || type == I::ResourceTypeWorker ||
           type == I::ResourceTypeSharedWorker || type == I::ResourceTypeServiceWorker ||
           type == I::ResourceTypePrefetch;
}
bool framed(QWebEngineUrlRequestInfo::ResourceType type) {
    using I = QWebEngineUrlRequestInfo;
    return type == I::ResourceTypeSubFrame || type == I::ResourceTypeObject || type == I::ResourceTypePluginResource;
}

// Every request of every view passes here. A local file missing from the layer it names is
// taken from the other layer. A page that is not a web page (a local file, compiled help, a page
// set from memory with or without a local base address) reaches no web server (no picture, script, frame or
// request of any kind from the web; a link the user follows is a navigation and goes through).
// No script reads a local file: none asks for one, and a page that runs scripts frames none.
class LocalPageGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const auto type = info.resourceType();
        const bool navigation = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
        if (!navigation && isWebScheme(url.scheme()) && isLocalPage(info.firstPartyUrl())) {
            info.block(true);
            return;
        }
        if (url.isLocalFile() &&
            (readByScript(type) || (framed(type) && pageMayRunScripts(info.firstPartyUrl())))) {
            info.block(true);
            return;
        }
        const QUrl other = layeredFileAddress(url);
        // A local file the web engine would read itself passes the data folder's checks first:
        // a fifo, a device or an endless file would leave the engine's reading thread blocked.
        if (url.isLocalFile() && unreadableLocalFile(other.isEmpty() ? url : other)) {
            info.block(true);
            return;
        }
        if (!other.isEmpty()) info.redirect(other);
    }
};

void configureProfile(QWebEngineProfile* profile) {
    static bool done = false;
    if (done) return;
    done = true;
    profile->setUrlRequestInterceptor(new LocalPageGuard(profile));
    installCompiledHelpHandlers(profile);
}

// The program's own pages that run their scripts: the file (canonical path) and the hash of the
// bytes declared.
QHash<QString, QByteArray>& scriptPages() {
    static QHash<QString, QByteArray> pages;
    return pages;
}

QByteArray fileHash(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return {};
    return hash.result();
}

int& hungPageTimeout() {
    static int milliseconds = 8000;
    return milliseconds;
}

// The page process the watchdog ended last, so that its other pages are shown again.
qint64& endedProcess() {
    static qint64 pid = 0;
    return pid;
}

}  // namespace

int setHungPageTimeout(int milliseconds) {
    const int previous = hungPageTimeout();
    hungPageTimeout() = milliseconds;
    return previous;
}

void allowScriptsInPage(const QString& file) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (canonical.isEmpty()) return;
    const QByteArray hash = fileHash(canonical);
    if (hash.isEmpty()) scriptPages().remove(canonical);
    else scriptPages().insert(canonical, hash);
}

bool navigableInProgram(const QUrl& address, bool linkClicked) {
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file") ||
        scheme == QLatin1String(kCompiledHelpScheme) || scheme == QLatin1String("qrc") ||
        scheme == QLatin1String("about"))
        return true;
    return scheme == QLatin1String("data") && !linkClicked;
}

QByteArray webEngineFlags(const QByteArray& fromEnvironment, bool sandboxOff) {
    QByteArray flags = fromEnvironment.trimmed();
    const auto add = [&flags](const QByteArray& flag) { flags += (flags.isEmpty() ? "" : " ") + flag; };
    // Without it every document window starts a page process of its own (some 80 MB each);
    // local pages are all one site, so they share one process.
    const QByteArray processModel = "--process-per-site";
    const bool modelGiven = flags.contains(processModel) || flags.contains("--process-per-tab") ||
                            flags.contains("--single-process") || flags.contains("--renderer-process-limit");
    if (!modelGiven) add(processModel);
    // Without the sandbox the zygote processes only start page processes (two idle processes
    // of some 50 MB each): the page process is started directly.
    if ((sandboxOff || flags.contains("--no-sandbox")) && !flags.contains("zygote")) add("--no-zygote");
    return flags;
}

void prepareWebEngine() {
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    const bool sandboxOff = !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX");
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS",
             webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), sandboxOff).constData(), 1);
    // The page views draw without OpenGL (unless the environment asks for it): each view then
    // keeps no OpenGL surfaces, some 7 MB a document window with the software OpenGL of a
    // machine without a graphics driver.
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 0);
    // A page view's pictures are large blocks that come and go with the window's size: taken
    // from the system and given back when freed, rather than kept in the heap.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    prepareProgramLocale();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QUrl layeredFileAddress(const QUrl& address) {
    if (!address.isLocalFile()) return {};
    const QString local = address.toLocalFile();
    if (QFileInfo::exists(local)) return {};
    const DataFolder& folder = dataFolder();
    std::error_code ec;
    const auto file = std::filesystem::weakly_canonical(std::filesystem::path(local.toStdString()), ec);
    if (ec) return {};
    for (const auto* root : {&folder.userDir(), &folder.dataDir()}) {
        const auto rel = relativeUnder(file, *root);
        if (!rel) continue;
        std::string legacy;
        for (const auto& part : *rel) legacy += "\\" + fromQt(QString::fromStdString(part.string()));
        if (const auto found = folder.find(legacy))
            return QUrl::fromLocalFile(QString::fromStdString(found->string()));
        return {};
    }
    return {};
}

std::optional<QString> unreadableLocalFile(const QUrl& address) {
    if (!address.isLocalFile()) return std::nullopt;
    return unreadableFile(address.toLocalFile());
}

bool opensInProgramReader(const QUrl& address) {
    if (address.scheme().compare(QStringLiteral("mk"), Qt::CaseInsensitive) == 0) return true;
    const QString path = address.path();
    return path.endsWith(QStringLiteral(".djvu"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive);
}

bool pageMayRunScripts(const QUrl& page) {
    if (isWebScheme(page.scheme())) return true;
    if (!page.isLocalFile()) return false;
    const QString canonical = QFileInfo(page.toLocalFile()).canonicalFilePath();
    const auto declared = scriptPages().constFind(canonical);
    return !canonical.isEmpty() && declared != scriptPages().constEnd() && *declared == fileHash(canonical);
}

void WebPage::allowScriptsFor(const QUrl& page) {
    const bool allowed = pageMayRunScripts(page);
    if (settings()->testAttribute(QWebEngineSettings::JavascriptEnabled) != allowed)
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, allowed);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const QUrl refusedScript = scriptLinkAddress(url);
    if (!refusedScript.isEmpty()) {
        refuseAddress(refusedScript);
        return false;
    }
    // A page that runs no script goes elsewhere only when the user clicks a link or the program
    // asks: a page that sends itself on (a "refresh" heading) is held where it is, and says why.
    // A server's redirect of a navigation still coming goes through.
    const QUrl shown = QWebEnginePage::url();
    if (isMainFrame && (type == NavigationTypeRedirect || type == NavigationTypeOther) && !awaitingCommit_ &&
        !shown.isEmpty() && shown != QUrl(QStringLiteral("about:blank")) && !pageMayRunScripts(shown)) {
        refuseAddress(url);
        return false;
    }
    if (opensInProgramReader(url)) {
        emit readerLinkClicked(url);
        return false;
    }
    if (!navigableInProgram(url, type == NavigationTypeLinkClicked)) {
        // A mail address goes to the mail program; any other scheme is refused with a message,
        // never handed to the desktop (which could connect to a share with the user's name).
        openAddress(url);
        return false;
    }
    // A clicked link to a local file opens only a file of the data folder or of the user layer.
    // A file that is no readable file (a fifo, a link to a device) is said in the page first.
    if (type == NavigationTypeLinkClicked && url.isLocalFile()) {
        if (isMainFrame && refuseUnreadablePage(url)) return false;
        if (!insideDataFolders(url)) {
            refuseAddress(url);
            return false;
        }
    }
    if (!QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame)) return false;
    if (isMainFrame && refuseUnreadablePage(url)) return false;
    if (isMainFrame && type != NavigationTypeRedirect) awaitingCommit_ = true;
    // Before the page is there: its scripts run or not from its first line.
    if (isMainFrame) allowScriptsFor(url);
    return true;
}

bool WebPage::refuseUnreadablePage(const QUrl& url) {
    // The file read is the one of the other layer when this one has none.
    const QUrl layered = layeredFileAddress(url);
    const auto message = unreadableLocalFile(layered.isEmpty() ? url : layered);
    if (!message) return false;
    // Shown once this navigation question is answered.
    const QString page = QStringLiteral("<html><body><p>%1</p></body></html>").arg(message->toHtmlEscaped());
    QMetaObject::invokeMethod(this, [this, page] { setHtml(page); }, Qt::QueuedConnection);
    return true;
}

void WebPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg) {
    ++dialogs_;
    QWebEnginePage::javaScriptAlert(securityOrigin, msg);
    --dialogs_;
}

bool WebPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) {
    ++dialogs_;
    const bool answer = QWebEnginePage::javaScriptConfirm(securityOrigin, msg);
    --dialogs_;
    return answer;
}

bool WebPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                               QString* result) {
    ++dialogs_;
    const bool answer = QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
    --dialogs_;
    return answer;
}

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {
    // The page first: the settings below are the page's.
    auto* webPage = new WebPage(this);
    setPage(webPage);
    connect(webPage, &WebPage::readerLinkClicked, this, &WebView::readerLinkClicked);
    // A link that asks for a new window: no window is opened for it, and its address passes the
    // same check as a navigation (a mail address goes to the mail program, other schemes are
    // refused with a message).
    connect(webPage, &QWebEnginePage::newWindowRequested, this, [](QWebEngineNewWindowRequest& request) {
        const QUrl address = request.requestedUrl();
        if (!navigableInProgram(address, true) && !opensInProgramReader(address)) openAddress(address);
    });
    configureProfile(page()->profile());
    // F5 and the other keys of the window's menus run their commands, not the page's own.
    letProgramKeysWin(this);
    // Loads that ask no navigation question (a page set from memory) get their rule too, and a
    // navigation that came to nothing leaves the rule of the page still shown.
    connect(webPage, &QWebEnginePage::loadingChanged, this, [webPage](const QWebEngineLoadingInfo& loading) {
        if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus) webPage->allowScriptsFor(loading.url());
        else webPage->allowScriptsFor(webPage->url());
    });
    // A local chapter page (or one shown from memory) opens on its wanted verse, in the middle
    // of the view (the program's own script, run beside the page's, so it runs on pages whose
    // scripts are off too).
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok || isWebScheme(url().scheme())) return;
        page()->runJavaScript(QStringLiteral("(function(){var a=document.getElementById('%1');"
                                             "if(a)a.scrollIntoView({block:'center'});})()")
                                  .arg(toQt(chapter::kWantedVerseAnchor)),
                              QWebEngineScript::ApplicationWorld);
    });
    // A navigation the page accepted is still coming until its page is there: a redirect
    // meanwhile is the server's, not the page's own.
    connect(webPage, &QWebEnginePage::urlChanged, webPage, [webPage] { webPage->navigationCommitted(); });
    connect(webPage, &QWebEnginePage::loadFinished, webPage, [webPage] { webPage->navigationCommitted(); });
    // The "javascript:" links of a page that runs no script would do nothing, silently: they
    // are given an address of their own, refused with a message when clicked.
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok || settings()->testAttribute(QWebEngineSettings::JavascriptEnabled)) return;
        page()->runJavaScript(QStringLiteral("(function(){var l=document.querySelectorAll('a[href],area[href]');"
                                             "for(var i=0;i<l.length;i++){var h=l[i].getAttribute('href');"
                                             "if(/^[\\s\\u0000-\\u001f]*javascript:/i.test(h))"
                                             "l[i].setAttribute('href','%1:'+encodeURIComponent(h.trim()));}})()")
                                  .arg(QLatin1String(kScriptLinkScheme)),
                              QWebEngineScript::ApplicationWorld);
    });
    // The watchdog of pages that run scripts.
    watchdog_ = new QTimer(this);
    watchdog_->setInterval(1000);
    connect(watchdog_, &QTimer::timeout, this, &WebView::watch);
    watchdog_->start();
    connect(webPage, &QWebEnginePage::loadStarted, this, [this] {
        endedAsHung_ = false;
        ping_ = 0;
    });
    // A page still coming (its process may not be there yet) answers once it is: a ping sent
    // meanwhile counts for nothing.
    connect(webPage, &QWebEnginePage::loadProgress, this, [this] { ping_ = 0; });
    // A page's print request waits for the window's print dialog: the page is not hung while
    // the dialog is open, and is watched again once it is closed.
    connect(webPage, &QWebEnginePage::printRequested, this, [this] {
        ++printing_;
        emit printAsked();
        --printing_;
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        const QUrl shown = url();
        const QFileInfo info(shown.isLocalFile() && ok ? shown.toLocalFile() : QString());
        shownFile_ = info.filePath();
        shownSize_ = info.exists() ? info.size() : -1;
        shownTime_ = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
        // A view that joined a running page process hears of no new process id: ask.
        if (const qint64 pid = page()->renderProcessPid(); pid > 0) processPid_ = pid;
    });
    connect(webPage, &QWebEnginePage::renderProcessPidChanged, this, [this](qint64 pid) {
        if (pid > 0) processPid_ = pid;
    });
    connect(webPage, &QWebEnginePage::renderProcessTerminated, this, &WebView::pageProcessEnded);

    QWebEngineSettings* s = settings();
    s->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    // Local pages read only the files they are made of: no script reads a local file, and
    // nothing of theirs reaches the network (see LocalPageGuard and pageMayRunScripts). Local
    // files stay open to local pages all the same: without it the web engine refuses them every
    // picture and style sheet but the page itself; LocalPageGuard keeps them from scripts.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
}

void WebView::watch() {
    auto* webPage = static_cast<WebPage*>(page());
    // Only a page that runs scripts can stop answering; one that waits for its dialog or its
    // print dialog does not count meanwhile.
    if (!settings()->testAttribute(QWebEngineSettings::JavascriptEnabled) || printing_ > 0 || webPage->inDialog()) {
        ping_ = 0;
        return;
    }
    const qint64 now = QDeadlineTimer::current().deadline();
    if (ping_ == 0) {
        static quint64 lastPing = 0;
        const quint64 ping = ++lastPing;
        ping_ = ping;
        pingSentAt_ = now;
        QPointer<WebView> self(this);
        webPage->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                               [self, ping](const QVariant&) {
                                   if (self && self->ping_ == ping) self->ping_ = 0;
                               });
        return;
    }
    if (now - pingSentAt_ < hungPageTimeout()) return;
    const qint64 pid = webPage->renderProcessPid();
    ping_ = 0;
    if (pid <= 0) return;
    endedAsHung_ = true;
    endedProcess() = pid;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}

void WebView::pageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status) {
    ping_ = 0;
    if (endedAsHung_) {
        endedAsHung_ = false;
        const QString shown = url().isLocalFile() ? shownPath(url().toLocalFile()) : url().toDisplayString();
        setHtml(QStringLiteral("<html><body><p>La page \u00AB %1 \u00BB ne r\u00E9pondait plus : elle a \u00E9t\u00E9 "
                               "arr\u00EAt\u00E9e pour que les autres fen\u00EAtres restent affich\u00E9es.</p></body></html>")
                    .arg(shown.left(200).toHtmlEscaped()));
        return;
    }
    // Another page of the same process hung and was ended: this one is shown again, unless its
    // file was rewritten since (a working page now holding another window's page).
    if (status == QWebEnginePage::NormalTerminationStatus || (processPid_ > 0 && processPid_ != endedProcess()))
        return;
    if (!shownFile_.isEmpty()) {
        const QFileInfo info(shownFile_);
        if (!info.exists() || info.size() != shownSize_ || info.lastModified().toMSecsSinceEpoch() != shownTime_) {
            setHtml(QStringLiteral("<html><body><p>Cette page a \u00E9t\u00E9 ferm\u00E9e avec une page qui ne "
                                   "r\u00E9pondait plus, et son fichier a chang\u00E9 depuis : affichez-la de "
                                   "nouveau depuis sa fen\u00EAtre.</p></body></html>"));
            return;
        }
    }
    reload();
}

void printWebPage(QWebEngineView* view, QPrinter* printer) {
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        QWebEnginePage* page = view->page();
        QObject::connect(page, &QWebEnginePage::pdfPrintingFinished, page, [printer](const QString&, bool) {
            delete printer;
        }, Qt::SingleShotConnection);
        page->printToPdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges());
        return;
    }
    // The printer is kept until the page is printed.
    QObject::connect(view, &QWebEngineView::printFinished, view, [printer](bool) { delete printer; },
                     Qt::SingleShotConnection);
    view->print(printer);
}

}  // namespace orvanel::ui
