#include "ui/platform/webview.h"

#include "core/concordance/concordance_pages.h"
#include "core/readers/chapter/page.h"
#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/locale.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageRanges>
#include <QPrinter>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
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

bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
           scheme == QLatin1String("wss") || scheme == QLatin1String("ftp");
}

// Pages of the program's folders and of compiled-help files.
bool isLocalPage(const QUrl& page) {
    return page.isLocalFile() || page.scheme() == QLatin1String(kCompiledHelpScheme) ||
           page.scheme().compare(QStringLiteral("mk"), Qt::CaseInsensitive) == 0;
}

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
// taken from the other layer. A local page reaches no web server (no picture, script, frame or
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

// The same file, whatever the spelling of its path.
bool sameFile(const QString& a, const std::filesystem::path& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(QString::fromStdString(b.string())).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == canonicalB;
}

}  // namespace

QByteArray webEngineFlags(const QByteArray& fromEnvironment) {
    QByteArray flags = fromEnvironment.trimmed();
    // Without it every document window starts a page process of its own (some 80 MB each);
    // local pages are all one site, so they share one process.
    const QByteArray processModel = "--process-per-site";
    const bool modelGiven = flags.contains(processModel) || flags.contains("--process-per-tab") ||
                            flags.contains("--single-process") || flags.contains("--renderer-process-limit");
    if (!modelGiven) flags += (flags.isEmpty() ? "" : " ") + processModel;
    return flags;
}

void prepareWebEngine() {
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")).constData(), 1);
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

bool opensInProgramReader(const QUrl& address) {
    if (address.scheme().compare(QStringLiteral("mk"), Qt::CaseInsensitive) == 0) return true;
    const QString path = address.path();
    return path.endsWith(QStringLiteral(".djvu"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive);
}

bool pageMayRunScripts(const QUrl& page) {
    if (isWebScheme(page.scheme())) return true;
    if (!page.isLocalFile()) return false;
    const QString file = page.toLocalFile();
    const DataFolder& folder = dataFolder();
    return sameFile(file, folder.userPath(concordance::kScratchPage)) ||
           sameFile(file, folder.fullPath(concordance::kScratchPage));
}

void WebPage::allowScriptsFor(const QUrl& page) {
    const bool allowed = pageMayRunScripts(page);
    if (settings()->testAttribute(QWebEngineSettings::JavascriptEnabled) != allowed)
        settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, allowed);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (opensInProgramReader(url)) {
        emit readerLinkClicked(url);
        return false;
    }
    if (!QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame)) return false;
    // Before the page is there: its scripts run or not from its first line.
    if (isMainFrame) allowScriptsFor(url);
    return true;
}

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {
    // The page first: the settings below are the page's.
    auto* webPage = new WebPage(this);
    setPage(webPage);
    connect(webPage, &WebPage::readerLinkClicked, this, &WebView::readerLinkClicked);
    configureProfile(page()->profile());
    // F5 and the other keys of the window's menus run their commands, not the page's own.
    letProgramKeysWin(this);
    // Loads that ask no navigation question (a page set from memory) get their rule too, and a
    // navigation that came to nothing leaves the rule of the page still shown.
    connect(webPage, &QWebEnginePage::loadingChanged, this, [webPage](const QWebEngineLoadingInfo& loading) {
        if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus) webPage->allowScriptsFor(loading.url());
        else webPage->allowScriptsFor(webPage->url());
    });
    // A local chapter page opens on its wanted verse, in the middle of the view (the program's
    // own script, run beside the page's, so it runs on pages whose scripts are off too).
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok || !url().isLocalFile()) return;
        page()->runJavaScript(QStringLiteral("(function(){var a=document.getElementById('%1');"
                                             "if(a)a.scrollIntoView({block:'center'});})()")
                                  .arg(toQt(chapter::kWantedVerseAnchor)),
                              QWebEngineScript::ApplicationWorld);
    });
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
