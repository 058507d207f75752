#include "ui/platform/webview.h"

#include "core/readers/chapter/page.h"
#include "core/text/local_pages.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/local_pages.h"
#include "ui/platform/locale.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QChildEvent>
#include <QHash>
#include <QInputDialog>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QWebEngineDownloadRequest>
#include <QPointer>

#include <functional>
#include <QTimer>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <algorithm>
#include <csignal>
#include <memory>
#include <utility>
#include <malloc.h>
#include <cstdlib>
#include <system_error>
#include <unistd.h>
#include <xcb/xcb.h>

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

// The scheme the program gives to a "javascript:" link of a page that runs no script (see
// WebView), so that a click on it comes here and is refused with a message.
constexpr const char* kScriptLinkScheme = "x-orvanel-script";

// The same for links the engine would refuse without a word: a page written in its address
// ("data:"), a page's source ("view-source:"), and a link that asks for a download.
constexpr const char* kRefusedLinkScheme = "x-orvanel-refused";
constexpr const char* kDownloadLinkScheme = "x-orvanel-download";

// The address behind such a link, or an empty address.
QUrl linkAddress(const QUrl& address, const char* scheme) {
    if (address.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) != 0) return {};
    return QUrl(QUrl::fromPercentEncoding(address.path(QUrl::FullyEncoded).toLatin1()));
}
QUrl scriptLinkAddress(const QUrl& address) { return linkAddress(address, kScriptLinkScheme); }

const QString& downloadRefusal() {
    static const QString why = QStringLiteral("le programme ne t\u00E9l\u00E9charge pas de fichier depuis ses pages.");
    return why;
}

// The last navigations the pages let through, each with its page and whether a frame of it
// asked by itself: a download is the answer to one of them.
struct NavigationAsked {
    QUrl address;
    QPointer<WebPage> page;
    bool byFrame = false;
};
QList<NavigationAsked>& navigationsAsked() {
    static QList<NavigationAsked> asked;
    return asked;
}
void noteNavigation(const QUrl& address, WebPage* page, bool byFrame) {
    auto& asked = navigationsAsked();
    asked.removeIf([&address](const NavigationAsked& n) { return !n.page || n.address == address; });
    asked.append({address, page, byFrame});
    if (asked.size() > 64) asked.removeFirst();
}
std::optional<NavigationAsked> navigationTo(const QUrl& address) {
    for (const NavigationAsked& n : navigationsAsked())
        if (n.address == address) return n;
    return std::nullopt;
}

// The reason a link of these kinds is refused.
QString refusedLinkReason(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("data"))
        return QStringLiteral("une page \u00E9crite dans son adresse (data:) n'est pas affich\u00E9e.");
    if (scheme == QLatin1String("view-source"))
        return QStringLiteral("le code source des pages n'est pas affich\u00E9.");
    if (scheme == QLatin1String("file") || scheme == QLatin1String(kLocalPageScheme) ||
        scheme == QLatin1String(kCompiledHelpScheme) || scheme == QLatin1String("mk"))
        return QStringLiteral("une page web n'ouvre pas les pages du programme.");
    return QStringLiteral("cette adresse n'est pas affich\u00E9e.");
}

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
           scheme == QLatin1String("wss") || scheme == QLatin1String("ftp");
}

// Pages that are not web pages: the program's folders, compiled-help files, and pages set from
// memory ("data:", "about:"), whatever their base address, or none.
bool isLocalPage(const QUrl& page) { return !isWebScheme(page.scheme().toLower()); }

// What a local page may load besides its own navigation: the files of the program's schemes,
// and pictures written in their address.
bool programScheme(const QString& scheme) {
    return scheme == QLatin1String(kLocalPageScheme) || scheme == QLatin1String(kCompiledHelpScheme) ||
           scheme == QLatin1String("mk") || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

// Requests through which a script reads what it asks for.
bool readByScript(QWebEngineUrlRequestInfo::ResourceType type) {
    using I = QWebEngineUrlRequestInfo;
    return type == I::ResourceTypeXhr || type == I::ResourceTypePing || type == I::ResourceTypeWorker ||
           type == I::ResourceTypeSharedWorker || type == I::ResourceTypeServiceWorker ||
           type == I::ResourceTypePrefetch;
}

// Takes WebRTC's objects from a page's window, before its scripts run. A frame made by a
// script (its first empty page gets no script of the profile) is cleaned too, as soon as it is
// in the page: every way of putting nodes in a document, and of reaching a frame's window,
// first cleans the windows of the frames there.
const char kNoPeersScript[] = R"JS((function () {
  var names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCSessionDescription',
               'RTCIceCandidate', 'RTCRtpSender', 'RTCRtpReceiver', 'RTCRtpTransceiver', 'RTCDtlsTransport',
               'RTCIceTransport', 'RTCSctpTransport', 'RTCCertificate', 'RTCDTMFSender', 'RTCPeerConnectionIceEvent',
               'RTCDataChannelEvent', 'RTCTrackEvent', 'RTCEncodedAudioFrame', 'RTCEncodedVideoFrame'];
  var define = Object.defineProperty, describe = Object.getOwnPropertyDescriptor, apply = Reflect.apply;
  var seen = new WeakSet(), has = WeakSet.prototype.has, add = WeakSet.prototype.add;
  var lengthOf = describe(window, 'length').get, top = window;
  function sweep(w) {
    var n = 0;
    try { n = apply(lengthOf, w, []); } catch (e) { return; }
    for (var i = 0; i < n; i++) {
      var c = null;
      try { c = w[i]; if (!apply(has, seen, [c])) guard(c); } catch (e) { continue; }
      sweep(c);
    }
  }
  // A frame in a shadow tree is in no window's list: a window or document its element hands
  // out is cleaned before the page has it.
  function cleaned(r) {
    try {
      var w = r && r.defaultView !== undefined ? r.defaultView : r;
      if (w && w.window === w && !apply(has, seen, [w])) guard(w);
    } catch (e) {}
    return r;
  }
  function after(f) {
    return function () { try { return cleaned(apply(f, this, arguments)); } finally { sweep(top); } };
  }
  function before(f) {
    return function () { sweep(top); return cleaned(apply(f, this, arguments)); };
  }
  function guard(w) {
    apply(add, seen, [w]);
    for (var i = 0; i < names.length; i++) {
      try { define(w, names[i], {value: undefined, writable: false, configurable: false, enumerable: false}); }
      catch (e) {}
    }
    var places = [[w.Node, ['appendChild', 'insertBefore', 'replaceChild']],
                  [w.Element, ['append', 'prepend', 'after', 'before', 'replaceWith', 'replaceChildren',
                               'insertAdjacentElement', 'insertAdjacentHTML', 'innerHTML', 'outerHTML',
                               'setHTML', 'attachShadow']],
                  [w.CharacterData, ['after', 'before', 'replaceWith']],
                  [w.DocumentType, ['after', 'before', 'replaceWith']],
                  [w.Document, ['append', 'prepend', 'replaceChildren', 'write', 'writeln', 'execCommand', 'open']],
                  [w.ShadowRoot, ['innerHTML']],
                  [w.Range, ['insertNode', 'surroundContents']],
                  [w.HTMLIFrameElement, ['contentWindow', 'contentDocument', 'src', 'srcdoc']],
                  [w.HTMLFrameElement, ['contentWindow', 'contentDocument', 'src']],
                  [w.HTMLObjectElement, ['contentWindow', 'contentDocument', 'getSVGDocument', 'data']],
                  [w.HTMLEmbedElement, ['getSVGDocument', 'src']]];
    for (var p = 0; p < places.length; p++) {
      var proto = places[p][0] && places[p][0].prototype;
      if (!proto) continue;
      var members = places[p][1];
      for (var m = 0; m < members.length; m++) {
        var d = describe(proto, members[m]);
        if (!d) continue;
        if (typeof d.value === 'function') d.value = after(d.value);
        if (d.get) d.get = before(d.get);
        if (d.set) d.set = after(d.set);
        try { define(proto, members[m], d); } catch (e) {}
      }
    }
  }
  guard(window);
})();)JS";

// The engine's PDF viewer: the extension the engine loads to show a PDF.
constexpr const char* kPdfViewerId = "mhjfbmdgcfjbbpaeojofohoefgiehjai";

bool isEnginePdfViewer(const QUrl& page) {
    return page.scheme().compare(QLatin1String("chrome-extension"), Qt::CaseInsensitive) == 0 &&
           page.host() == QLatin1String(kPdfViewerId);
}

// Requests whose answer the engine shows as a document of its own.
bool shownAsDocument(QWebEngineUrlRequestInfo::ResourceType type) {
    using I = QWebEngineUrlRequestInfo;
    return type == I::ResourceTypeMainFrame || type == I::ResourceTypeSubFrame || type == I::ResourceTypeObject ||
           type == I::ResourceTypeNavigationPreloadMainFrame || type == I::ResourceTypeNavigationPreloadSubFrame;
}

// Every request of every view passes here. The web engine reads no file: a "file:" address is
// refused whatever asks for it (the views turn those of the two layers into local page
// addresses before loading them). A page that is not a web page (a local page, compiled help, a
// page set from memory) loads nothing but the files of the program's schemes: no picture,
// script, style sheet, frame or request of any kind from the web or elsewhere (a link the user
// follows is a navigation and is checked by the view). No script of a local page asks for
// anything by itself.
class LocalPageGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        const auto type = info.resourceType();
        const bool navigation = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
        if (navigation) noteAskedAsPage(url);
        if (url.isLocalFile() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
            info.block(true);
            return;
        }
        // An SVG or XML file of the program's schemes would run its scripts without the policy
        // heading: a picture, never a page, a frame or an object, whoever asks.
        if (shownAsDocument(type) && programScheme(url.scheme().toLower()) &&
            servedAsXmlDocument(url.path(QUrl::FullyDecoded))) {
            info.block(true);
            return;
        }
        // The engine's PDF viewer (a page of its own, shown for a PDF of the web) reads its own
        // files, the engine's shared resources and the document it shows: nothing else.
        if (isEnginePdfViewer(info.firstPartyUrl())) {
            const QString scheme = url.scheme().toLower();
            const bool own = (scheme == QLatin1String("chrome-extension") && url.host() == QLatin1String(kPdfViewerId)) ||
                             (scheme == QLatin1String("chrome") && url.host() == QLatin1String("resources"));
            if (!own && !isWebScheme(scheme) && !programScheme(scheme)) info.block(true);
            return;
        }
        if (!isLocalPage(info.firstPartyUrl())) return;
        if (readByScript(type) || (!navigation && !programScheme(url.scheme().toLower()))) info.block(true);
    }
};

void configureProfile(QWebEngineProfile* profile) {
    static bool done = false;
    if (done) return;
    done = true;
    profile->setUrlRequestInterceptor(new LocalPageGuard(profile));
    // Before any script of a page or of its frames, the page's own world loses WebRTC's
    // objects: no script of any page reaches a peer, a STUN or a TURN server.
    QWebEngineScript noPeers;
    noPeers.setName(QStringLiteral("orvanel-no-peers"));
    noPeers.setInjectionPoint(QWebEngineScript::DocumentCreation);
    noPeers.setWorldId(QWebEngineScript::MainWorld);
    noPeers.setRunsOnSubFrames(true);
    noPeers.setSourceCode(QString::fromLatin1(kNoPeersScript));
    profile->scripts()->insert(noPeers);
    installCompiledHelpHandlers(profile);
    installLocalPageHandler(profile);
    // Nothing is downloaded from a page: said, not silently dropped, unless a frame of the page
    // asked for the file by itself (as the frame's other refusals, without a word).
    // Said once the engine's call has returned (a box open inside it would hold the page), and
    // bounded as the refusals a page brings about. The page is the one whose navigation asked
    // for the file: the engine's download names no page once the frame that asked is gone, and
    // asking it for its page then crashes.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile, [](QWebEngineDownloadRequest* download) {
        download->cancel();
        const QUrl address = download->url();
        const auto asked = navigationTo(address);
        if (asked && asked->byFrame) return;
        if (asked && asked->page) {
            // One address asked twice at once (the load of a typing's last letter, then Enter's
            // load of the same address) is refused once.
            static struct {
                QUrl address;
                QPointer<WebPage> page;
                qint64 at = 0;
            } last;
            const qint64 at = QDeadlineTimer::current().deadline();
            const bool again = last.page == asked->page && last.address == address && at - last.at < 1500;
            last = {address, asked->page, at};
            if (again) return;
            return asked->page->refuseLater(address, downloadRefusal());
        }
        QMetaObject::invokeMethod(
            qApp, [address] { refuseAddress(address, downloadRefusal()); }, Qt::QueuedConnection);
    });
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

// A page process that may still run the script of a page whose window went: a loop asking for
// dialogs, answered "Annuler" when its window closed, runs on without a window and holds the
// process's one thread, which the pages of other windows share. Such a process is watched
// closely, and ended without blaming any page of its (they are all shown again) when it does not
// answer.
struct OrphanedProcess {
    qint64 pid = 0;
    qint64 since = 0;  // monotonic milliseconds
};
OrphanedProcess& orphanedProcess() {
    static OrphanedProcess process;
    return process;
}
// How long such a process may leave a ping unanswered.
constexpr int kOrphanTimeout = 2000;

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
        scheme == QLatin1String(kLocalPageScheme) || scheme == QLatin1String(kCompiledHelpScheme) ||
        scheme == QLatin1String("qrc") ||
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
    // No page reaches a server by WebTransport (its connections pass no request check of the
    // program's): the engine runs without it.
    const QByteArray blinkOff = "--disable-blink-features=";
    QList<QByteArray> words = flags.split(' ');
    words.removeAll(QByteArray());
    bool merged = false;
    for (QByteArray& word : words)
        if (word.startsWith(blinkOff)) {
            if (!word.split('=').value(1).split(',').contains("WebTransport")) word += (word == blinkOff ? "" : ",") + QByteArray("WebTransport");
            merged = true;
        }
    flags = words.join(' ');
    if (!merged) add(blinkOff + "WebTransport");
    const bool modelGiven = flags.contains(processModel) || flags.contains("--process-per-tab") ||
                            flags.contains("--single-process") || flags.contains("--renderer-process-limit");
    if (!modelGiven) add(processModel);
    // Without the sandbox the zygote processes only start page processes (two idle processes
    // of some 50 MB each): the page process is started directly.
    if ((sandboxOff || flags.contains("--no-sandbox")) && !flags.contains("zygote")) add("--no-zygote");
    // No page talks to peers: WebRTC would send packets over UDP to any host and port a script
    // names, which no request check sees. Only a proxy could carry them, and there is none.
    if (!flags.contains("--force-webrtc-ip-handling-policy"))
        add("--force-webrtc-ip-handling-policy=disable_non_proxied_udp");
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
    registerLocalPageScheme();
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
           path.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive) ||
           // A PDF of the program's folders too (the engine's viewer shows none of its pages).
           ((isLocalPageAddress(address) || address.isLocalFile()) &&
            path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive));
}

bool pageMayRunScripts(const QUrl& page) {
    if (isWebScheme(page.scheme())) return true;
    const QString file = isLocalPageAddress(page) ? fileOfLocalPage(page) : page.isLocalFile() ? page.toLocalFile() : QString();
    if (file.isEmpty()) return false;
    const QString canonical = QFileInfo(file).canonicalFilePath();
    const auto declared = scriptPages().constFind(canonical);
    return !canonical.isEmpty() && declared != scriptPages().constEnd() && *declared == fileHash(canonical);
}

void WebPage::allowScriptsFor(const QUrl& page) {
    const bool allowed = pageMayRunScripts(page);
    if (settings()->testAttribute(QWebEngineSettings::JavascriptEnabled) != allowed)
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, allowed);
}

namespace {

// The engine's errors for a redirect to an address a web page may not open.
constexpr int kUnsafeRedirect = -311;     // net::ERR_UNSAFE_REDIRECT
constexpr int kDisallowedScheme = -301;   // net::ERR_DISALLOWED_URL_SCHEME

// How soon after the user's click a page that runs scripts may leave the program.
constexpr qint64 kClickWindow = 1500;
// The dialogs a page may open in a row (a dialog opened within this long of the last one's
// closing is one more in the row).
constexpr int kDialogsInARow = 3;
constexpr qint64 kDialogRowPause = 10000;

qint64 now() { return QDeadlineTimer::current().deadline(); }

// An outside address in one form whatever wrote it: the engine sends a link's query in the
// page's encoding (Windows-1252) and its blanks escaped, a page's file holds them as they are.
QString addressKey(const QUrl& address) {
    QUrl url = address.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveFragment);
    if (url.path().isEmpty() && !url.host().isEmpty()) url.setPath(QStringLiteral("/"));
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.toEncoded(QUrl::FullyEncoded));
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? toQt(bytes.toStdString()) : text;
}

// Whether the page's file itself writes this address as a link ("<a href=…>"): a link of the
// page, not an address a script made up.
bool fileWritesLink(const QString& file, const QUrl& address) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QString page = toQt(f.read(16 * 1024 * 1024).toStdString());
    static const QRegularExpression href(QStringLiteral("<(?:a|area)\\s[^>]*?\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString wanted = addressKey(address);
    for (auto it = href.globalMatch(page); it.hasNext();) {
        const auto match = it.next();
        QString written = match.captured(1) + match.captured(2) + match.captured(3);
        written.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
        const QUrl link(written.trimmed(), QUrl::TolerantMode);
        if (link.isValid() && !link.isRelative() && addressKey(link) == wanted) return true;
    }
    return false;
}

}  // namespace

namespace {

// The message refusing a document a page links to, named by its place in its folder (never by
// a full path), with the reason.
QString documentLinkRefusal(const QString& name, const QString& reason) {
    return QStringLiteral("Le document \u00AB %1 \u00BB n'est pas affich\u00E9 : %2").arg(shortAddress(name), reason);
}

// The message refusing a page or another file that is not shown, named by its place in its
// folder (by its name alone when it lies elsewhere), with the reason.
QString fileRefusal(const QString& file) {
    const QString why = documentRefusal(file, kMaxDocumentBytes)
                            .value_or(QStringLiteral("il n'est pas dans le dossier du programme ni dans celui de "
                                                     "l'utilisateur."));
    return QStringLiteral("Le fichier \u00AB %1 \u00BB n'est pas affich\u00E9 : %2").arg(shortAddress(documentName(file)), why);
}

// Why a link to a document of the program's readers (a local DjVu or help file, or a
// compiled-help address) is refused, or an empty text when the reader may open it.
QString readerLinkRefusal(const QUrl& url) {
    if (url.scheme().compare(QStringLiteral("mk"), Qt::CaseInsensitive) == 0) {
        const auto parsed = parseCompiledHelpAddress(QUrl::fromPercentEncoding(url.toEncoded()));
        if (!parsed) return QStringLiteral("Cette adresse d'aide n'est pas valide.");
        return compiledHelpFileInData(parsed->file) ? QString() : compiledHelpRefusal(*parsed);
    }
    if (!isLocalPageAddress(url)) {
        // A document of the program's readers is read from the two folders only (a DjVu file of
        // the web is fetched by the window).
        if (isWebScheme(url.scheme().toLower()) || url.isLocalFile()) return {};
        return documentLinkRefusal(QFileInfo(url.path(QUrl::FullyDecoded)).fileName(),
                                   QStringLiteral("il n'est pas dans le dossier du programme ni dans celui de "
                                                  "l'utilisateur."));
    }
    const QString name = url.path(QUrl::FullyDecoded).mid(1);
    const QString file = fileOfLocalPage(url);
    if (file.isEmpty()) return documentLinkRefusal(name, QStringLiteral("il est introuvable dans le dossier des donn\u00E9es."));
    const auto why = documentRefusal(file, kMaxDocumentBytes);
    return why ? documentLinkRefusal(documentName(file), *why) : QString();
}

}  // namespace

void WebPage::userInput() { lastUserInput_ = now(); }

bool WebPage::userJustActed() const { return lastUserInput_ >= 0 && now() - lastUserInput_ <= kClickWindow; }

void WebPage::sayBounded(std::function<void()> say, bool byUser, Asked asked) {
    QPointer<WebPage> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, byUser, asked, say = std::move(say)] {
            if (!byUser && !self->admitRefusal(asked)) return;
            say();
            if (!byUser && self) self->dialogClosed();
        },
        Qt::QueuedConnection);
}

void WebPage::refuseLater(const QUrl& address, const QString& reason, Asked asked) {
    sayBounded([address, reason] { reason.isEmpty() ? refuseAddress(address) : refuseAddress(address, reason); },
               userJustActed(), asked);
}

void WebPage::sayLater(const QString& message) { sayBounded([message] { sayRefusal(message); }, userJustActed()); }

void WebPage::followNewWindowLink(const QUrl& address) {
    // A web page reaches none of the program's own pages or files, with a new window or without.
    const QString scheme = address.scheme().toLower();
    if (!isLocalPage(url()) && (isLocalPageAddress(address) || scheme == QLatin1String(kCompiledHelpScheme) ||
                                scheme == QLatin1String("mk") || scheme == QLatin1String("file"))) {
        refuseLater(address, QStringLiteral("une page web n'ouvre pas les pages du programme."), Asked::Window);
        return;
    }
    if (acceptNavigationRequest(address, NavigationTypeLinkClicked, true)) load(address);
}

WebPage::Leaving WebPage::leaving(const QUrl& url, NavigationType type) const {
    // The program's own loads (a message page, the window's next page) are not the page's.
    if (type == NavigationTypeTyped) return Leaving::Stay;
    const QUrl shown = QWebEnginePage::url();
    if (!isLocalPage(shown) || isLocalPageAddress(url) || !pageMayRunScripts(shown)) return Leaving::Stay;
    // A page of the program's that runs scripts reaches an outside address only by the user's
    // click on one of the links its file writes, handed to the desktop by the program; whatever
    // its scripts ask (a made-up address, a window, a timer's move) is refused.
    const bool clicked = type == NavigationTypeLinkClicked && lastUserInput_ >= 0 && now() - lastUserInput_ <= kClickWindow;
    if (clicked && isLocalPageAddress(shown) && fileWritesLink(fileOfLocalPage(shown), url)) return Leaving::Open;
    return Leaving::Refuse;
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // A refusal is said once the engine has its answer: a message box open meanwhile would hold the
    // page, and the watchdog would stop it while the user reads.
    // A refusal that the page brought about by itself (a script, a timer) counts as one of its
    // dialogs: one at a time and a few in a row, so that a page asking without end is stopped
    // rather than piling up boxes; one that follows the user's click is always said.
    const bool byUser = type == NavigationTypeLinkClicked && userJustActed();
    // What a frame, an object or an embed of the page asks for by itself is refused without a
    // word: it stays empty and the page is shown whole. What the user asks (an address typed, a
    // link clicked, a form sent) and what the page itself asks are said.
    const bool quiet = !isMainFrame && !byUser && type != NavigationTypeFormSubmitted;
    const auto refuseLater = [this, byUser, quiet](const QUrl& address, const QString& reason = QString()) {
        if (quiet) return;
        sayBounded([address, reason] { reason.isEmpty() ? refuseAddress(address) : refuseAddress(address, reason); },
                   byUser);
    };
    const auto sayLater = [this, byUser, quiet](const QString& message) {
        if (!quiet) sayBounded([message] { sayRefusal(message); }, byUser);
    };
    const QUrl refusedScript = scriptLinkAddress(url);
    if (!refusedScript.isEmpty()) {
        refuseLater(refusedScript);
        return false;
    }
    if (const QUrl refused = linkAddress(url, kRefusedLinkScheme); !refused.isEmpty()) {
        // A file a web page links to is named by its place in its folder, never by its path.
        if (refused.isLocalFile())
            sayLater(QStringLiteral("Le fichier \u00AB %1 \u00BB n'est pas affich\u00E9 : %2")
                         .arg(shortAddress(documentName(refused.toLocalFile())), refusedLinkReason(refused)));
        else
            refuseLater(refused, refusedLinkReason(refused));
        return false;
    }
    if (const QUrl download = linkAddress(url, kDownloadLinkScheme); !download.isEmpty()) {
        refuseLater(download, downloadRefusal());
        return false;
    }
    // A file address: the local page of a file of the two layers, loaded under its own address;
    // a file elsewhere is refused.
    if (url.isLocalFile() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0) {
        // A document goes to the program's reader once it passed the folder checks, and is
        // otherwise refused with the reason, named by its place in its folder.
        if (opensInProgramReader(url) && url.isLocalFile()) {
            const QString file = url.toLocalFile();
            if (const auto why = documentRefusal(file, kMaxDocumentBytes)) {
                sayLater(documentLinkRefusal(documentName(file), *why));
                return false;
            }
            if (isMainFrame) emit readerLinkClicked(url);
            return false;
        }
        const QUrl page = localPageAddress(url);
        // A file of the folders that is a link to a file elsewhere is refused as that file is.
        const QString file = url.toLocalFile();
        if (page.isEmpty() || (QFileInfo::exists(file) && !documentInDataFolders(file))) {
            sayLater(fileRefusal(file));
            return false;
        }
        if (isMainFrame) QMetaObject::invokeMethod(this, [this, page] { load(page); }, Qt::QueuedConnection);
        return false;
    }
    // A page that runs no script goes elsewhere only when the user clicks a link or the program
    // asks: a page that sends itself on (a "refresh" heading) is held where it is, and says why.
    // A server's redirect of a navigation still coming goes through.
    const QUrl shown = QWebEnginePage::url();
    if (isMainFrame && (type == NavigationTypeRedirect || type == NavigationTypeOther) && !awaitingCommit_ &&
        !shown.isEmpty() && shown != QUrl(QStringLiteral("about:blank")) && !pageMayRunScripts(shown)) {
        refuseLater(url, QStringLiteral("une page ne change pas d'adresse d'elle-m\u00EAme ; seul un lien que vous "
                                        "cliquez la quitte."));
        return false;
    }
    // A form of a local page is sent to the program's own pages only.
    if (type == NavigationTypeFormSubmitted && isLocalPage(shown) && !shown.isEmpty() && !isLocalPageAddress(url) &&
        url.scheme() != QLatin1String(kCompiledHelpScheme)) {
        refuseLater(url, QStringLiteral("un formulaire d'une page du programme n'est pas envoy\u00E9 hors du programme."));
        return false;
    }
    switch (leaving(url, type)) {
    case Leaving::Stay:
        break;
    case Leaving::Open:
        if (isMainFrame) openAddress(url);
        return false;
    case Leaving::Refuse:
        refuseLater(url, QStringLiteral("une page du programme ne quitte le programme que par un lien "
                                          "\u00E9crit dans son fichier, sur lequel vous cliquez."));
        return false;
    }
    if (opensInProgramReader(url)) {
        if (const QString refusal = readerLinkRefusal(url); !refusal.isEmpty()) {
            sayLater(refusal);
            return false;
        }
        if (isMainFrame) emit readerLinkClicked(url);
        return false;
    }
    // An SVG or XML file of the program's folders is a picture of a page, not a page of its own
    // (its scripts would run without the pages' policy).
    if ((isLocalPageAddress(url) || url.scheme().compare(QLatin1String(kCompiledHelpScheme), Qt::CaseInsensitive) == 0) &&
        servedAsXmlDocument(url.path(QUrl::FullyDecoded))) {
        if (isMainFrame) {
            const QString file = isLocalPageAddress(url) ? fileOfLocalPage(url) : QString();
            sayLater(documentLinkRefusal(file.isEmpty() ? QFileInfo(url.path(QUrl::FullyDecoded)).fileName() : documentName(file),
                                         QStringLiteral("une image SVG ou un fichier XML n'est montr\u00E9 que dans une page.")));
        }
        return false;
    }
    // An address of the compiled-help scheme that names no help file the reader let through
    // (made up, or climbing out of a help file's address).
    if (url.scheme().compare(QLatin1String(kCompiledHelpScheme), Qt::CaseInsensitive) == 0 &&
        !knownCompiledHelpAddress(url)) {
        if (isMainFrame) refuseLater(url, QStringLiteral("ce n'est pas une page d'un fichier d'aide du programme."));
        return false;
    }
    if (!navigableInProgram(url, type == NavigationTypeLinkClicked)) {
        // A mail address goes to the mail program; any other scheme is refused with a message,
        // never handed to the desktop (which could connect to a share with the user's name).
        if (!quiet) openAddress(url);
        return false;
    }
    if (!QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame)) return false;
    noteNavigation(url, this, quiet);
    if (isMainFrame && type != NavigationTypeRedirect) awaitingCommit_ = true;
    // Before the page is there: its scripts run or not from its first line.
    if (isMainFrame) allowScriptsFor(url);
    return true;
}

namespace {
bool closingPageWindow();
}  // namespace

bool WebPage::admitDialog(Asked asked) {
    // Its window is closing: the page's question is answered at once ("Annuler").
    if (windowClosing_ || closingPageWindow()) return false;
    if (dialogs_ > 0) {
        emit stopAsked(asked == Asked::Dialog
                           ? QStringLiteral("elle a demand\u00E9 une nouvelle fen\u00EAtre alors qu'une autre \u00E9tait "
                                            "ouverte")
                       : asked == Asked::Window
                           ? QStringLiteral("elle a demand\u00E9 une nouvelle fen\u00EAtre alors qu'un message \u00E9tait "
                                            "ouvert")
                           : QStringLiteral("elle a demand\u00E9 une autre adresse alors qu'un message \u00E9tait ouvert"));
        return false;
    }
    if (now() - lastDialogClosed_ > kDialogRowPause) dialogsInARow_ = 0;
    if (dialogsInARow_ >= kDialogsInARow) {
        emit stopAsked(asked == Asked::Dialog
                           ? QStringLiteral("elle a ouvert %1 fen\u00EAtres \u00E0 la suite").arg(kDialogsInARow)
                           : QStringLiteral("elle a demand\u00E9 ce qui lui est refus\u00E9 plus de %1 fois \u00E0 la suite")
                                 .arg(kDialogsInARow));
        return false;
    }
    ++dialogsInARow_;
    ++dialogs_;
    return true;
}

bool WebPage::admitRefusalOfLoad() {
    // Said at once after the user's click; a load the page's script asked for counts as one of
    // its dialogs.
    if (lastUserInput_ >= 0 && now() - lastUserInput_ <= 5000) {
        ++dialogs_;
        return true;
    }
    return admitRefusal();
}

bool WebPage::admitRefusal(Asked asked) {
    // Once the page was stopped for its refusals, those still on their way are dropped.
    if (refusalsStopped_) return false;
    if (admitDialog(asked)) return true;
    refusalsStopped_ = true;
    return false;
}

void WebPage::dialogClosed() {
    --dialogs_;
    lastDialogClosed_ = now();
}

namespace {

// The page dialogs open now (alerts, confirmations, prompts). Each holds the input of its view's
// window as a modal box would, but not its closing: Qt drops a close asked of a window a modal
// box blocks, so that a page asking without end would keep its window, and the program, open.
// A window asked to close while a page inside it waits for an answer (or the main window, which
// ends the program) has the page's dialog answered "Annuler", and closes once the page's call has
// returned (never from inside it, where the view must stay).
class PageDialogs : public QObject, public QAbstractNativeEventFilter {
public:
    static PageDialogs& instance() {
        static auto* dialogs = new PageDialogs(qApp);
        return *dialogs;
    }

    // Shows the dialog over its view and waits for its answer.
    int run(QDialog* dialog, QWidget* view) {
        QPointer<QDialog> guard(dialog);
        QEventLoop loop;
        connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
        open_.append({guard, QPointer<QWidget>(view)});
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        loop.exec(QEventLoop::DialogExec);
        open_.removeIf([dialog](const Open& o) { return !o.dialog || o.dialog == dialog; });
        const int result = guard ? guard->result() : QDialog::Rejected;
        if (guard) {
            guard->hide();
            guard->deleteLater();
        }
        if (open_.isEmpty() && !heldCloses_.isEmpty())
            QTimer::singleShot(0, this, [this] {
                const auto windows = std::exchange(heldCloses_, {});
                for (const QPointer<QWidget>& window : windows)
                    if (window) window->close();
            });
        return result;
    }

    // A window is closing: the pages inside it open no more dialogs meanwhile.
    bool closing() const { return !heldCloses_.isEmpty(); }

    bool anyOpen() const { return !open_.isEmpty(); }

    // The program ends: every page's question is answered "Annuler", and those pages ask
    // nothing more.
    void answerAll() {
        const auto open = open_;
        for (const Open& o : open) {
            if (auto* view = qobject_cast<QWebEngineView*>(o.view.data()))
                if (auto* page = qobject_cast<WebPage*>(view->page())) page->windowClosing();
            if (o.dialog) o.dialog->reject();
        }
    }

    // The window manager's close of a window that a modal window blocks (the main window under
    // the modal commentary window, whose page asks without end) never reaches the window: Qt
    // drops it. While a page asks, it is taken here and held as any other close.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (open_.isEmpty() || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        if (client->format != 32 || protocols == XCB_ATOM_NONE || client->type != protocols ||
            client->data.data32[0] != atom("WM_DELETE_WINDOW"))
            return false;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->internalWinId() == client->window && window->isVisible()) {
                QCloseEvent close;
                return holdClose(window, &close);
            }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (open_.isEmpty() || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Close:
            return holdClose(widget, event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!blocked(widget)) return false;
            bringForward();
            return true;
        case QEvent::ShortcutOverride:
            // Taken here: no shortcut of the window runs.
            if (!blocked(widget)) return false;
            event->accept();
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return blocked(widget);
        default:
            return false;
        }
    }

private:
    struct Open {
        QPointer<QDialog> dialog;
        QPointer<QWidget> view;
    };

    explicit PageDialogs(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }

    // An atom of the X server, asked once.
    static xcb_atom_t atom(const char* name) {
        static QHash<QByteArray, xcb_atom_t> atoms;
        if (const auto found = atoms.constFind(name); found != atoms.constEnd()) return *found;
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c) return XCB_ATOM_NONE;
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atoms[name] = a;
    }

    bool isPageDialog(const QWidget* w) const {
        return std::any_of(open_.begin(), open_.end(), [w](const Open& o) { return o.dialog == w; });
    }

    // Input to the window of a page that waits for its dialog is held, but for the frame of an
    // inner window (its title bar and buttons, in the menu bar when it is maximised).
    bool blocked(QWidget* widget) const {
        if (qobject_cast<QMdiSubWindow*>(widget) || widget->inherits("QMdi::ControllerWidget")) return false;
        const QWidget* window = widget->window();
        for (const Open& o : open_)
            if (o.dialog && o.view && o.view->window() == window && !isPageDialog(window)) return true;
        return false;
    }

    void bringForward() {
        for (const Open& o : open_)
            if (o.dialog && o.dialog->isVisible()) {
                o.dialog->raise();
                o.dialog->activateWindow();
            }
    }

    bool holdClose(QWidget* widget, QEvent* event) {
        const bool window = widget->isWindow() && !isPageDialog(widget) && widget->windowType() != Qt::Popup &&
                            widget->windowType() != Qt::ToolTip;
        if (!window && !qobject_cast<QMdiSubWindow*>(widget)) return false;
        // The main window's close ends the program: every page answers.
        const bool ending = qobject_cast<QMainWindow*>(widget) && !widget->parentWidget();
        QList<QPointer<QDialog>> answered;
        for (const Open& o : open_)
            if (o.dialog && (ending || (o.view && (o.view == widget || widget->isAncestorOf(o.view))))) {
                answered << o.dialog;
                if (auto* view = qobject_cast<QWebEngineView*>(o.view.data()))
                    if (auto* page = qobject_cast<WebPage*>(view->page())) page->windowClosing();
            }
        if (answered.isEmpty()) return false;
        event->ignore();
        if (!heldCloses_.contains(widget)) heldCloses_ << QPointer<QWidget>(widget);
        for (const QPointer<QDialog>& dialog : answered)
            if (dialog) dialog->reject();
        return true;
    }

    QList<Open> open_;
    QList<QPointer<QWidget>> heldCloses_;
};

bool closingPageWindow() { return PageDialogs::instance().closing(); }

}  // namespace

void answerPageDialogs() { PageDialogs::instance().answerAll(); }

namespace {

const QString& dialogCaption() {
    static const QString caption = QStringLiteral("Message de la page");
    return caption;
}

// The page's text, as much as a dialog shows.
QString dialogText(const QString& text) { return text.size() > 2000 ? text.left(2000) + QChar(0x2026) : text; }

// A page the user does not see (a view hidden, or in a window not shown: the update check's
// version page) opens no dialog: its question is answered at once ("Annuler"), since a dialog
// nobody sees would hold every page of the program until it is found.
bool pageUnseen(QWebEnginePage* page) {
    const QWidget* view = QWebEngineView::forPage(page);
    return !view || !view->isVisible() || view->window()->isMinimized();
}

}  // namespace

void WebPage::javaScriptAlert(const QUrl&, const QString& msg) {
    if (pageUnseen(this) || !admitDialog()) return;
    QPointer<WebPage> self(this);
    QWidget* view = QWebEngineView::forPage(this);
    auto* box = new QMessageBox(QMessageBox::Information, dialogCaption(), dialogText(msg), QMessageBox::Ok, view);
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    PageDialogs::instance().run(box, view);
    if (self) dialogClosed();
}

bool WebPage::javaScriptConfirm(const QUrl&, const QString& msg) {
    if (pageUnseen(this) || !admitDialog()) return false;
    QPointer<WebPage> self(this);
    QWidget* view = QWebEngineView::forPage(this);
    auto* box = new QMessageBox(QMessageBox::Question, dialogCaption(), dialogText(msg),
                                QMessageBox::Ok | QMessageBox::Cancel, view);
    box->setTextFormat(Qt::PlainText);
    QPointer<QAbstractButton> ok = box->button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    box->button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    QPointer<QMessageBox> guard(box);
    PageDialogs::instance().run(box, view);
    const bool answer = guard && ok && guard->clickedButton() == ok;
    if (self) dialogClosed();
    return answer;
}

bool WebPage::javaScriptPrompt(const QUrl&, const QString& msg, const QString& defaultValue, QString* result) {
    if (pageUnseen(this) || !admitDialog()) return false;
    QPointer<WebPage> self(this);
    QWidget* view = QWebEngineView::forPage(this);
    auto* dialog = new QInputDialog(view);
    QPointer<QInputDialog> guard(dialog);
    dialog->setWindowTitle(dialogCaption());
    dialog->setLabelText(dialogText(msg));
    dialog->setTextValue(defaultValue);
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("Annuler"));
    const bool answer = PageDialogs::instance().run(dialog, view) == QDialog::Accepted;
    if (answer && result && guard) *result = guard->textValue();
    if (self) dialogClosed();
    return answer;
}

namespace {

// The live views, so that the views of a page process that ended find out which of them held
// the page that ended it.
QList<WebView*>& liveViews() {
    static QList<WebView*> views;
    return views;
}

// The view held to have crashed each page process that ended (by process id).
QHash<qint64, QPointer<WebView>>& crashers() {
    static QHash<qint64, QPointer<WebView>> views;
    return views;
}

}  // namespace

void WebView::showWantedVerse() {
    if (isWebScheme(url().scheme())) return;
    // The page takes the view's new size a moment later: a size it takes within a second is
    // followed.
    page()->runJavaScript(QStringLiteral("(function(){var a=document.getElementById('%1');if(!a)return;"
                                         "var go=function(){a.scrollIntoView({block:'center'});};go();"
                                         "window.addEventListener('resize',go);"
                                         "setTimeout(function(){window.removeEventListener('resize',go);},1000);})()")
                              .arg(toQt(chapter::kWantedVerseAnchor)),
                          QWebEngineScript::ApplicationWorld);
}

void WebView::contextMenuEvent(QContextMenuEvent* event) {
    // The engine's menu without the items every page refuses: the program saves no page,
    // shows no page source and downloads nothing from its pages.
    QMenu* menu = createStandardContextMenu();
    for (const QWebEnginePage::WebAction refused :
         {QWebEnginePage::SavePage, QWebEnginePage::ViewSource, QWebEnginePage::DownloadLinkToDisk,
          QWebEnginePage::DownloadImageToDisk, QWebEnginePage::DownloadMediaToDisk})
        menu->removeAction(pageAction(refused));
    menu->popup(event->globalPos());
}

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {
    liveViews() << this;
    // The page first: the settings below are the page's.
    auto* webPage = new WebPage(this);
    setPage(webPage);
    connect(webPage, &WebPage::readerLinkClicked, this, &WebView::readerLinkClicked);
    connect(webPage, &WebPage::stopAsked, this, &WebView::stopPage);
    // A link that asks for a new window: no window is opened for it, and it is followed, handed
    // on or refused as the same link without it. A local page that runs scripts opens no window
    // at all.
    connect(webPage, &QWebEnginePage::newWindowRequested, this, [this, webPage](QWebEngineNewWindowRequest& request) {
        const QUrl address = request.requestedUrl();
        if (isLocalPage(url()) && settings()->testAttribute(QWebEngineSettings::JavascriptEnabled))
            return webPage->refuseLater(address, QStringLiteral("une page du programme n'ouvre pas de fen\u00EAtre."),
                                        WebPage::Asked::Window);
        // Once the engine's call has returned: the link is followed as in the page itself.
        QMetaObject::invokeMethod(
            webPage, [webPage, address] { webPage->followNewWindowLink(address); }, Qt::QueuedConnection);
    });
    configureProfile(page()->profile());
    // F5 and the other keys of the window's menus run their commands, not the page's own.
    letProgramKeysWin(this);
    // Loads that ask no navigation question (a page set from memory) get their rule too, and a
    // navigation that came to nothing leaves the rule of the page still shown.
    connect(webPage, &QWebEnginePage::loadingChanged, this, [this, webPage](const QWebEngineLoadingInfo& loading) {
        if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            webPage->allowScriptsFor(loading.url());
            // A page is named by the page it shows: a navigation it asks for (refused, or never
            // there) renames it only once its page is there; a view showing nothing yet is named
            // by the page coming.
            if (pageName_.isEmpty()) notePageName(loading.url());
        } else {
            webPage->allowScriptsFor(webPage->url());
        }
        // A server's redirect to an address a web page may not open (a file, a page of the
        // program) ends in the engine's error page: the program's refusal is shown in its place,
        // and said as a refused link is (a script's own loads bounded as its dialogs).
        if (loading.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
            (loading.errorCode() == kUnsafeRedirect || loading.errorCode() == kDisallowedScheme)) {
            const QString reason = QStringLiteral("le serveur renvoie vers un fichier ou une page du programme, qu'une "
                                                  "page web n'ouvre pas.");
            QPointer<WebPage> page(webPage);
            QMetaObject::invokeMethod(
                this,
                [this, page, address = loading.url(), reason] {
                    showMessagePage(QStringLiteral("L'adresse \u00AB %1 \u00BB n'est pas ouverte : %2")
                                        .arg(shortAddress(address.toString()), reason));
                    if (!page || !page->admitRefusalOfLoad()) return;
                    refuseAddress(address, reason);
                    if (page) page->dialogClosed();
                },
                Qt::QueuedConnection);
        }
    });
    connect(webPage, &QWebEnginePage::urlChanged, this, [this](const QUrl& address) { notePageName(address); });
    // A local chapter page (or one shown from memory) opens on its wanted verse, in the middle
    // of the view (the program's own script, run beside the page's, so it runs on pages whose
    // scripts are off too).
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok) showWantedVerse();
    });
    // A navigation the page accepted is still coming until its page is there: a redirect
    // meanwhile is the server's, not the page's own.
    connect(webPage, &QWebEnginePage::urlChanged, webPage, [webPage] { webPage->navigationCommitted(); });
    connect(webPage, &QWebEnginePage::loadFinished, webPage, [webPage] { webPage->navigationCommitted(); });
    // Links the engine would drop without a word are given an address of their own, refused with
    // a message when clicked: "javascript:" links of a page that runs no script, on local pages,
    // pages written in their address ("data:"), page sources and downloads, and on web pages,
    // the program's own pages and files.
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok) return;
        const bool scripts = settings()->testAttribute(QWebEngineSettings::JavascriptEnabled);
        const bool local = isLocalPage(url());
        page()->runJavaScript(
            QStringLiteral("(function(){var l=document.querySelectorAll('a[href],area[href]');"
                           "for(var i=0;i<l.length;i++){var h=l[i].getAttribute('href');"
                           "if(%1&&/^[\\s\\u0000-\\u001f]*javascript:/i.test(h))"
                           "l[i].setAttribute('href','%2:'+encodeURIComponent(h.trim()));"
                           "else if(%3&&/^[\\s\\u0000-\\u001f]*(data|view-source):/i.test(h))"
                           "l[i].setAttribute('href','%4:'+encodeURIComponent(h.trim()));"
                           "else if(%3&&l[i].hasAttribute('download')){l[i].removeAttribute('download');"
                           "l[i].setAttribute('href','%5:'+encodeURIComponent(l[i].href));}"
                           "else if(%6&&/^(file|%7|%8|mk):/i.test(l[i].href))"
                           "l[i].setAttribute('href','%4:'+encodeURIComponent(l[i].href));}})()")
                .arg(scripts ? "false" : "true", QLatin1String(kScriptLinkScheme), local ? "true" : "false",
                     QLatin1String(kRefusedLinkScheme), QLatin1String(kDownloadLinkScheme), local ? "false" : "true",
                     QLatin1String(kLocalPageScheme), QLatin1String(kCompiledHelpScheme)),
            QWebEngineScript::ApplicationWorld);
    });
    // The watchdog of every page.
    watchdog_ = new QTimer(this);
    watchdog_->setInterval(1000);
    connect(watchdog_, &QTimer::timeout, this, &WebView::watch);
    watchdog_->start();
    connect(webPage, &QWebEnginePage::loadStarted, this, [this, webPage] {
        endedAsHung_ = false;
        ping_ = 0;
        loadStartedAt_ = now();
        webPage->pageStarted();
    });
    // A page still coming (its process may not be there yet) answers once it is: a ping sent
    // meanwhile counts for nothing.
    connect(webPage, &QWebEnginePage::loadProgress, this, [this] { ping_ = 0; });
    // A page's print request waits for the window's print dialog: the page is not hung while
    // the dialog is open, and is watched again once it is closed. A page asking again while the
    // dialog is open, or too often in a row, is stopped.
    connect(webPage, &QWebEnginePage::printRequested, this, [this, webPage] {
        if (printing_ > 0) {
            stopPage(QStringLiteral("elle a demand\u00E9 une nouvelle impression alors qu'une autre \u00E9tait en "
                                    "cours"));
            return;
        }
        if (!webPage->admitDialog()) return;
        QPointer<WebView> self(this);
        ++printing_;
        // The windows open before: a dialog opened for this print is closed with the page's stop.
        const QWidgetList before = QApplication::topLevelWidgets();
        windowsBeforePrint_ = QSet<QWidget*>(before.begin(), before.end());
        emit printAsked();
        if (!self) return;
        --printing_;
        webPage->dialogClosed();
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        const QUrl shown = url();
        const QString file = !ok ? QString() : isLocalPageAddress(shown) ? fileOfLocalPage(shown) : QString();
        const QFileInfo info(file);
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
    // Local pages read only the files of the two layers, through the program's scheme: the
    // engine reads no file itself (see LocalPageGuard), and nothing of theirs reaches the network.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
}

WebView::~WebView() {
    liveViews().removeAll(this);
    keepPagePrinting(this);
    // Its page's script may still run in a page process shared with other windows (see
    // orphanedProcess).
    if (const qint64 pid = page()->renderProcessPid();
        pid > 0 && pid != endedProcess() && settings()->testAttribute(QWebEngineSettings::JavascriptEnabled))
        orphanedProcess() = {pid, now()};
}

void WebView::childEvent(QChildEvent* event) {
    // The widget that takes the page's mouse and keys: the user's clicks are seen there.
    if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
    QWebEngineView::childEvent(event);
}

bool WebView::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress)
        static_cast<WebPage*>(page())->userInput();
    return QWebEngineView::eventFilter(watched, event);
}

namespace {

QUrl localBase(const QUrl& base) {
    if (!base.isLocalFile()) return base;
    return localPageAddress(base);
}

}  // namespace

void WebView::load(const QUrl& url) {
    if (url.isLocalFile()) {
        QUrl page = localPageAddress(url);
        // The folder of a layer itself is refused as a folder, under its own page address.
        if (page.isEmpty()) page = layerFolderPageAddress(url);
        if (page.isEmpty()) return showMessagePage(fileRefusal(url.toLocalFile()));
        return QWebEngineView::load(page);
    }
    QWebEngineView::load(url);
}

void WebView::setHtml(const QString& html, const QUrl& baseUrl) {
    const QUrl base = localBase(baseUrl);
    if (!baseUrl.isLocalFile()) return QWebEngineView::setHtml(html, base);
    QWebEngineView::setContent(withLocalBase(html.toUtf8()), QStringLiteral("text/html;charset=UTF-8"), base);
}

void WebView::setContent(const QByteArray& data, const QString& mimeType, const QUrl& baseUrl) {
    QWebEngineView::setContent(withLocalBase(data), mimeType, localBase(baseUrl));
}

void WebView::showMessagePage(const QString& message) {
    QWebEngineView::setHtml(QStringLiteral("<html><body><p>%1</p></body></html>").arg(message.toHtmlEscaped()));
}

namespace {

// A page as messages name it: a local page by its place in its folder, any other by its address.
QString shownPage(const QUrl& address) {
    const QString file = isLocalPageAddress(address) ? fileOfLocalPage(address) : QString();
    const QString shown = !file.isEmpty() ? shownPath(file)
                          : isLocalPageAddress(address) ? address.path(QUrl::FullyDecoded).mid(1)
                                                        : address.toDisplayString();
    return shortAddress(shown);
}

}  // namespace

void WebView::notePageName(const QUrl& address) {
    // A page set from memory (a message, a working page that could not be written) keeps the
    // name of the page it stands for.
    const QString scheme = address.scheme().toLower();
    if (address.isEmpty() || scheme == QLatin1String("data") || scheme == QLatin1String("about")) return;
    if (const QString name = shownPage(address); !name.isEmpty()) pageName_ = name;
}

bool WebView::waitsForADialog() const {
    return printing_ > 0 || static_cast<const WebPage*>(page())->inDialog();
}

void WebView::watch() {
    auto* webPage = static_cast<WebPage*>(page());
    const qint64 pid = webPage->renderProcessPid();
    // Every page can stop answering (a script, or a page that takes its process into an endless
    // drawing). No page counts while a page's dialog is open, whatever its process: the engine
    // asks for the dialog from inside its own call and waits there for the answer, so that no
    // page's answer to a ping comes back meanwhile (a page of another process included), and
    // the process of the page that asked waits for the dialog too.
    bool waiting = PageDialogs::instance().anyOpen();
    for (const WebView* view : liveViews()) waiting = waiting || view->waitsForADialog();
    // Nor while a message box of the program's is open: one opened from inside an engine's
    // call (a script's answer, a page's end of loading) holds every page's answer as long.
    waiting = waiting || qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
    if (waiting || url().isEmpty()) {
        ping_ = 0;
        return;
    }
    const qint64 time = now();
    if (ping_ == 0) {
        static quint64 lastPing = 0;
        const quint64 ping = ++lastPing;
        ping_ = ping;
        pingSentAt_ = time;
        QPointer<WebView> self(this);
        webPage->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                               [self, ping, time, pid](const QVariant&) {
                                   // Also called while the view is being destroyed (no answer).
                                   if (!self || !liveViews().contains(self.data())) return;
                                   if (self->ping_ == ping) self->ping_ = 0;
                                   // A ping sent after a page's window went is answered: its
                                   // script holds the process no more.
                                   OrphanedProcess& orphan = orphanedProcess();
                                   if (orphan.pid != 0 && pid == orphan.pid && time >= orphan.since) orphan = {};
                               });
        return;
    }
    const OrphanedProcess orphan = orphanedProcess();
    const bool orphaned = pid > 0 && orphan.pid == pid;
    const qint64 since = orphaned ? std::max(pingSentAt_, orphan.since) : pingSentAt_;
    if (time - since < (orphaned ? std::min(hungPageTimeout(), kOrphanTimeout) : hungPageTimeout())) return;
    ping_ = 0;
    // A page without a process (one ended, its replacement still starting) hangs nothing.
    if (pid <= 0 || pid == endedProcess()) return;
    if (orphaned) {
        // Held by the script of a page whose window went: no page shown is to blame, and every
        // page of the process is shown again once it is ended.
        orphanedProcess() = {};
        endedProcess() = pid;
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        return;
    }
    // Every page of a hung process stops answering: the one that came to it last is held to
    // have hung it, and is the one stopped (once: the process is being ended meanwhile).
    WebView* held = this;
    for (WebView* view : liveViews())
        if (view->page()->renderProcessPid() == pid && view->loadStartedAt_ > held->loadStartedAt_) held = view;
    held->stopPage(QStringLiteral("elle ne r\u00E9pondait plus"));
}

void WebView::stopPage(const QString& reason) {
    ping_ = 0;
    // The print dialog the page asked for goes with it.
    if (printing_ > 0)
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window);
                dialog && dialog->isVisible() && dialog->isModal() && !windowsBeforePrint_.contains(window))
                dialog->reject();
    const qint64 pid = page()->renderProcessPid();
    endedAsHung_ = true;
    stopReason_ = reason;
    if (pid <= 0) {
        // No process of its own to end (the engine runs in the program): the page is let go.
        // Said once control is back in the event loop, not from inside the engine's call.
        triggerPageAction(QWebEnginePage::Stop);
        QMetaObject::invokeMethod(
            this, [this] { pageProcessEnded(QWebEnginePage::KilledTerminationStatus); }, Qt::QueuedConnection);
        return;
    }
    endedProcess() = pid;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}

void WebView::pageProcessEnded(QWebEnginePage::RenderProcessTerminationStatus status) {
    ping_ = 0;
    if (endedAsHung_) {
        endedAsHung_ = false;
        // The reason is said once: a page stopped for its dialogs is not said to have hung.
        const QString reason = stopReason_.isEmpty() ? QStringLiteral("elle ne r\u00E9pondait plus") : stopReason_;
        stopReason_.clear();
        showMessagePage(QStringLiteral("La page \u00AB %1 \u00BB a \u00E9t\u00E9 arr\u00EAt\u00E9e (%2) pour que les "
                                       "autres fen\u00EAtres restent affich\u00E9es.")
                            .arg(pageName_.isEmpty() ? QStringLiteral("sans adresse") : pageName_, reason));
        return;
    }
    if (status == QWebEnginePage::NormalTerminationStatus) return;
    if (processPid_ <= 0 || processPid_ != endedProcess()) {
        // The process ended by itself (a page crashed it): the view whose page came last to that
        // process is held to have crashed it, and says so; the others show their pages again.
        auto& held = crashers();
        if (!held.contains(processPid_)) {
            WebView* latest = nullptr;
            for (WebView* view : liveViews())
                if (view->processPid_ == processPid_ && (!latest || view->loadStartedAt_ > latest->loadStartedAt_))
                    latest = view;
            held.insert(processPid_, latest);
        }
        if (held.value(processPid_) == this) {
            showMessagePage(QStringLiteral("La page \u00AB %1 \u00BB a fait s'arr\u00EAter le processus qui affiche les "
                                           "pages : elle n'est pas affich\u00E9e de nouveau, pour que les autres "
                                           "fen\u00EAtres restent affich\u00E9es.")
                                .arg(pageName_.isEmpty() ? QStringLiteral("sans adresse") : pageName_));
            return;
        }
    }
    // Another page of the same process was ended: this one is shown again, unless its file was
    // rewritten since (a working page now holding another window's page).
    if (!shownFile_.isEmpty()) {
        const QFileInfo info(shownFile_);
        if (!info.exists() || info.size() != shownSize_ || info.lastModified().toMSecsSinceEpoch() != shownTime_) {
            showMessagePage(QStringLiteral("Cette page a \u00E9t\u00E9 ferm\u00E9e avec une page qui arr\u00EAtait "
                                           "les autres, et son fichier a chang\u00E9 depuis : affichez-la de "
                                           "nouveau depuis sa fen\u00EAtre."));
            return;
        }
    }
    reload();
}

namespace {

// The prints under way, by page. A view that goes while its page prints hands the page to a
// hidden view of its own, which keeps it until they are done (the file written, the sheets sent
// to the printer): the page is never deleted in the middle of a print.
struct PrintsUnderWay {
    int count = 0;
    std::function<void(bool)> sheetsEnd;  // the end of a print on a printer, which its view tells
};

QHash<const QWebEnginePage*, PrintsUnderWay>& printsUnderWay() {
    static QHash<const QWebEnginePage*, PrintsUnderWay> prints;
    return prints;
}

constexpr const char* kPrintKeeper = "orvanelPrintKeeper";

// The print on a printer under way ends (its view said so).
void sheetsEnded(QWebEnginePage* page, bool ok) {
    const auto it = printsUnderWay().find(page);
    if (it == printsUnderWay().end() || !it->sheetsEnd) return;
    std::exchange(it->sheetsEnd, {})(ok);
}

void printEnded(QWebEnginePage* page) {
    const auto it = printsUnderWay().find(page);
    if (it == printsUnderWay().end() || --it->count > 0) return;
    printsUnderWay().erase(it);
    if (auto* keeper = qobject_cast<QWebEngineView*>(page->parent()); keeper && keeper->property(kPrintKeeper).toBool())
        keeper->deleteLater();
}

// Said once control is back in the event loop (the engine's call is still running here).
void sayAfterPrint(const QString& text, const QPointer<QWidget>& window) {
    QMetaObject::invokeMethod(
        qApp, [text, window] { showMessage({text, QStringLiteral("Orvanel"), QMessageBox::Warning, {}, window.data()}); },
        Qt::QueuedConnection);
}

void sayPrintFailed(const QString& file, const QPointer<QWidget>& window) {
    sayAfterPrint(file.isEmpty() ? QStringLiteral("La page n'a pas pu \u00EAtre imprim\u00E9e.")
                                 : QStringLiteral("La page n'a pas pu \u00EAtre imprim\u00E9e dans le fichier "
                                                  "\u00AB %1 \u00BB.")
                                       .arg(file),
                  window);
}

}  // namespace

void keepPagePrinting(QWebEngineView* view) {
    QWebEnginePage* page = view->page();
    if (!printsUnderWay().contains(page)) return;
    // The view's own signals say nothing of a page it hands on while it goes.
    view->blockSignals(true);
    auto* keeper = new QWebEngineView;
    keeper->setAttribute(Qt::WA_DontShowOnScreen);
    keeper->setProperty(kPrintKeeper, true);
    page->setParent(keeper);
    keeper->setPage(page);
    if (printsUnderWay().value(page).sheetsEnd)
        QObject::connect(keeper, &QWebEngineView::printFinished, keeper, [page](bool ok) { sheetsEnded(page, ok); },
                         Qt::SingleShotConnection);
}

void waitForPrints(int msecs) {
    QDeadlineTimer deadline(msecs);
    while (!printsUnderWay().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void showEachPageFromItsStart(QWebEngineView* view) {
    QWebEngineScript fromTheStart;
    fromTheStart.setName(QStringLiteral("fromTheStart"));
    fromTheStart.setInjectionPoint(QWebEngineScript::DocumentCreation);
    fromTheStart.setWorldId(QWebEngineScript::ApplicationWorld);
    fromTheStart.setSourceCode(QStringLiteral("history.scrollRestoration = 'manual';"));
    view->page()->scripts().insert(fromTheStart);
}

void printWebPage(QWebEngineView* view, QPrinter* printer) {
    QWebEnginePage* page = view->page();
    const QPointer<QWidget> window = view->window();
    if (!printsUnderWay().contains(page))
        QObject::connect(page, &QObject::destroyed, qApp, [page] { printsUnderWay().remove(page); },
                         Qt::SingleShotConnection);
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        const QString file = printer->outputFileName();
        ++printsUnderWay()[page].count;
        auto finished = std::make_shared<QMetaObject::Connection>();
        *finished = QObject::connect(page, &QWebEnginePage::pdfPrintingFinished, page,
                                     [page, file, window, finished](const QString& path, bool ok) {
                                         if (path != file) return;  // another print of the page
                                         QObject::disconnect(*finished);
                                         if (!ok) sayPrintFailed(file, window);
                                         printEnded(page);
                                     });
        page->printToPdf(file, printer->pageLayout(), printer->pageRanges());
        delete printer;
        return;
    }
    // One print on a printer at a time: the view keeps the printer until the page is printed.
    if (const auto it = printsUnderWay().constFind(page); it != printsUnderWay().cend() && it->sheetsEnd) {
        delete printer;
        sayAfterPrint(QStringLiteral("La page est d\u00E9j\u00E0 en cours d'impression : imprimez-la de nouveau une "
                                     "fois cette impression termin\u00E9e."),
                      window);
        return;
    }
    PrintsUnderWay& prints = printsUnderWay()[page];
    ++prints.count;
    prints.sheetsEnd = [page, printer, window](bool ok) {
        delete printer;
        if (!ok) sayPrintFailed({}, window);
        printEnded(page);
    };
    QObject::connect(view, &QWebEngineView::printFinished, view, [page](bool ok) { sheetsEnded(page, ok); },
                     Qt::SingleShotConnection);
    view->print(printer);
}

void printWithDialog(QWidget* window, QWebEngineView* view) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    QPointer<QWebEngineView> page(view);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer, window);
    // The print starts as the dialog is accepted: the window may go before the dialog's loop has
    // returned, and its page is then kept until printed.
    auto started = std::make_shared<bool>(false);
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer, page, started] {
        if (!page || *started) return;
        *started = true;
        printWebPage(page, printer);
    });
    dialog->exec();
    delete dialog.data();
    if (!*started) delete printer;
}

}  // namespace orvanel::ui
