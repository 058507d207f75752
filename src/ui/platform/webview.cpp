#include "ui/platform/webview.h"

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
#include <QWebEngineProfile>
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

class LayeredFileInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl other = layeredFileAddress(info.requestUrl());
        if (!other.isEmpty()) info.redirect(other);
    }
};

void configureProfile(QWebEngineProfile* profile) {
    static bool done = false;
    if (done) return;
    done = true;
    profile->setUrlRequestInterceptor(new LayeredFileInterceptor(profile));
    installCompiledHelpHandlers(profile);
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

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (!opensInProgramReader(url)) return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    emit readerLinkClicked(url);
    return false;
}

WebView::WebView(QWidget* parent) : QWebEngineView(parent) {
    // The page first: the settings below are the page's.
    auto* webPage = new WebPage(this);
    setPage(webPage);
    connect(webPage, &WebPage::readerLinkClicked, this, &WebView::readerLinkClicked);
    configureProfile(page()->profile());
    // F5 and the other keys of the window's menus run their commands, not the page's own.
    letProgramKeysWin(this);
    // A local chapter page opens on its wanted verse, in the middle of the view.
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok || !url().isLocalFile()) return;
        page()->runJavaScript(QStringLiteral("(function(){var a=document.getElementById('%1');"
                                             "if(a)a.scrollIntoView({block:'center'});})()")
                                  .arg(toQt(chapter::kWantedVerseAnchor)));
    });
    QWebEngineSettings* s = settings();
    s->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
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
