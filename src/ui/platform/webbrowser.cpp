#include "ui/platform/webbrowser.h"

#include "ui/platform/appdata.h"
#include "ui/platform/chmreader.h"
#include "ui/platform/compiledhelp.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/djvuview.h"
#include "ui/platform/local_pages.h"
#include "ui/platform/shell.h"
#include "ui/platform/webview.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineHistoryItem>

#include <algorithm>
#include <climits>
#include <utility>

namespace orvanel::ui {

namespace {

// "http:", "file:", "about:" …: two letters or more, so that "C:\…" stays a file path.
bool hasScheme(const QString& address) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return re.match(address).hasMatch();
}

bool isPdfFile(const QString& file) { return file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }
bool isDjvuFile(const QString& file) { return file.endsWith(QStringLiteral(".djvu"), Qt::CaseInsensitive); }
bool isHelpFile(const QString& file) { return file.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive); }

// "#page=N" of a PDF or DjVu address; 1 without one.
int pageOfFragment(const QUrl& url) {
    const QString f = url.fragment();
    if (!f.startsWith(QStringLiteral("page="), Qt::CaseInsensitive)) return 1;
    bool ok = false;
    const int page = f.mid(5).toInt(&ok);
    return ok ? page : 1;
}

bool isWebAddress(const QUrl& url) {
    return url.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0 ||
           url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0;
}

// The addresses with a scheme that the view loads: web pages with a host, the program's
// compiled-help pages and the empty page.
bool showableAddress(const QUrl& url) {
    if (isWebAddress(url)) return url.isValid() && !url.host().isEmpty();
    return url == QUrl(QStringLiteral("about:blank")) || url.scheme() == QLatin1String(kCompiledHelpScheme) ||
           isLocalPageAddress(url);
}

// A file as an address box shows it: a file of the two folders by its local page address, any
// other by its name alone (no path of the disk is shown).
QString programAddressOf(const QString& file) {
    const QUrl page = localPageAddress(file);
    return page.isEmpty() ? documentName(file) : page.toDisplayString();
}

}  // namespace

QString shownAskedAddress(const QString& asked) {
    if (asked.isEmpty() || asked.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) return asked;
    const QUrl url = hasScheme(asked) ? QUrl(asked) : QUrl::fromLocalFile(asked);
    if (!url.isLocalFile()) return asked;
    const QUrl page = localPageAddress(url);
    return page.isEmpty() ? asked : page.toDisplayString();
}

namespace {

// A document that is not opened: named by its place in its folder, with the reason.
QString refusedDocumentMessage(const QString& file, const QString& reason) {
    return QStringLiteral("Le document \u00AB %1 \u00BB n'est pas affich\u00E9 : %2").arg(documentName(file), reason);
}

// A remote document larger than this is not fetched.
constexpr qint64 kMaxRemoteDocument = 200LL * 1024 * 1024;

QNetworkAccessManager& network() {
    static QNetworkAccessManager* manager = [] {
        auto* m = new QNetworkAccessManager(QCoreApplication::instance());
        // Redirects are followed only towards http or https, never from https down to http.
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return *manager;
}

// The PDF and DjVu documents of the history: the web view's history holds its pages only, so
// the documents shown after each of its pages are kept here, by that page's index (-1: before
// any page). While a document is shown, the web view stays on the page the document follows.
class DocumentTrail : public QObject {
public:
    struct Document {
        QString file;
        bool djvu = false;
        int page = 1;
    };
    using QObject::QObject;

    QMap<int, QList<Document>> after;
    int base = -1;       // the page the shown document follows
    qsizetype at = -1;   // the shown document's place after that page; -1 while the web view is shown
    int webLimit = INT_MAX;  // the web view's pages past this one are no longer ahead
    bool replaying = false;  // a document of the history shown again: nothing recorded

    QList<Document>& shown() { return after[base]; }
    void dropAfter(int page) {
        for (auto it = after.upperBound(page); it != after.end();) it = after.erase(it);
    }
    // The web view past the page the documents follow (a link followed in that page after they
    // were left): they are no longer ahead of it.
    void settle(int webIndex) {
        if (replaying || at >= 0 || webLimit == INT_MAX || webIndex <= webLimit) return;
        const int left = webLimit;
        after.remove(left);
        dropAfter(left);
        webLimit = INT_MAX;
    }
    // A document just shown: after the page shown, or after the document shown before it; what
    // lay ahead is no longer ahead.
    void record(const Document& d, bool documentShownBefore, int webIndex) {
        if (replaying) return;
        if (!documentShownBefore || at < 0) {
            settle(webIndex);
            base = webIndex;
            after[base].clear();
        } else {
            QList<Document>& list = shown();
            list.erase(list.begin() + std::min(at + 1, list.size()), list.end());
        }
        dropAfter(base);
        shown().append(d);
        at = shown().size() - 1;
        webLimit = base;
    }
    // A new page asked for while the web view is on page `webIndex` (or a document after it):
    // the documents that lay ahead are dropped.
    void newPage(int webIndex) {
        if (replaying) return;
        if (at >= 0) {
            QList<Document>& list = shown();
            list.erase(list.begin() + std::min(at + 1, list.size()), list.end());
            dropAfter(base);
        } else {
            after.remove(webIndex);
            dropAfter(webIndex);
        }
        at = -1;
        webLimit = INT_MAX;
    }
};

// The browser's trail, made on first use (found by its name: the class has no meta-object of
// its own).
DocumentTrail* trailOf(QObject* browser) {
    static const QString name = QStringLiteral("orvanelDocumentTrail");
    if (auto* found = dynamic_cast<DocumentTrail*>(browser->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)))
        return found;
    auto* trail = new DocumentTrail(browser);
    trail->setObjectName(name);
    return trail;
}

// The index of the page shown by the web view in its history; -1 before any page.
int webIndexOf(WebView* web) {
    QWebEngineHistory* history = web->history();
    return history->count() == 0 ? -1 : history->currentItemIndex();
}

// The web view moves to a page of its own history (hidden, while a document is shown, or shown).
void moveWebTo(WebView* web, int index) {
    QWebEngineHistory* history = web->history();
    if (index < 0 || index >= history->count() || index == history->currentItemIndex()) return;
    history->goToItem(history->itemAt(index));
}

// The page a DjVu document was left at is the page it shows again.
void keepDjvuPage(DocumentTrail* trail, DjvuView* djvu) {
    if (!djvu || trail->at < 0 || trail->at >= trail->shown().size()) return;
    DocumentTrail::Document& d = trail->shown()[trail->at];
    if (d.djvu) d.page = djvu->currentPage();
}

// A page asked for by the program: what lay ahead of the page or document shown is dropped.
void newPageAsked(DocumentTrail* trail, WebView* web) {
    if (trail->replaying) return;
    trail->settle(webIndexOf(web));
    trail->newPage(trail->at >= 0 ? trail->base : webIndexOf(web));
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : QStackedWidget(parent), web_(new WebView(this)) {
    addWidget(web_);
    connect(web_, &WebView::readerLinkClicked, this, &WebBrowser::openReaderLink);
    connect(web_, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
        // A message page answers the address last asked for; shown again from the history, it
        // still answers the address it first answered.
        if (url.scheme() == QLatin1String("data") && !messageFor_.contains(url)) messageFor_.insert(url, asked_);
        if (currentWidget() == web_) emit shownChanged();
    });
}

void WebBrowser::touch() {
    if (used_) return;
    used_ = true;
    emit firstUse();
}

void WebBrowser::Navigate(const std::filesystem::path& file) {
    Navigate(QString::fromStdString(file.string()));
}

void WebBrowser::Navigate(const QString& address) {
    touch();
    dropFetch();
    const QString a = address.trimmed();
    // A document's own reader asked for on the way keeps the address the caller asked for.
    static int depth = 0;
    if (depth == 0) asked_ = a;
    ++depth;
    const auto done = qScopeGuard([] { --depth; });
    if (a.isEmpty()) return showWeb(QUrl(QStringLiteral("about:blank")));

    if (isCompiledHelpAddress(a)) {
        const auto parsed = parseCompiledHelpAddress(a);
        const auto& resolve = compiledHelpResolver();
        helpFile_ = compiledHelpFileInData(parsed->file).value_or(QString());
        if (const auto url = resolve ? resolve(*parsed) : std::nullopt) return showWeb(*url);
        if (resolve) return showMessage(compiledHelpRefusal(*parsed));
        return showMessage(tr("Le fichier d'aide \u00AB %1 \u00BB n'est pas affich\u00E9 : le lecteur de fichiers d'aide "
                              "n'est pas disponible.")
                               .arg(QFileInfo(QString(parsed->file).replace('\\', '/')).fileName()));
    }
    if (a.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        openAddress(QUrl(a));
        return;
    }
    if (hasScheme(a)) {
        const QUrl url(a);
        if (isLocalPageAddress(url)) {
            // A document linked from a local page goes to its reader (once it passed the folder
            // check); a page is loaded under its own address.
            const QString file = fileOfLocalPage(url);
            if (isPdfFile(file)) return showPdf(file, pageOfFragment(url));
            if (isDjvuFile(file)) return showDjvu(file, pageOfFragment(url));
            if (isHelpFile(file)) return Navigate(QStringLiteral("mk:@MSITStore:") + file);
            // A picture of a page only: said in place of the page, as the view's refusals are.
            if (servedAsXmlDocument(url.path(QUrl::FullyDecoded)))
                return showMessage(refusedDocumentMessage(file.isEmpty() ? QFileInfo(url.path(QUrl::FullyDecoded)).fileName() : file,
                                                          tr("une image SVG ou un fichier XML n'est montr\u00E9 que dans une page.")));
            return showWeb(url);
        }
        if (url.scheme() == QLatin1String(kCompiledHelpScheme) && !knownCompiledHelpAddress(url)) {
            // Said in place of the page (a box would take the keys of an address being typed).
            QString shown = url.toDisplayString();
            if (shown.size() > 200) shown = shown.left(200) + QChar(0x2026);
            return showMessage(tr("L'adresse \u00AB %1 \u00BB n'est pas ouverte : ce n'est pas une page d'un fichier "
                                  "d'aide du programme.")
                                   .arg(shown));
        }
        if (url.isLocalFile()) {
            // A document linked by a path under the user layer that only the data folder holds
            // (a page of the user layer linking "../ref/…"), or written in another letter case.
            const QUrl layered = layeredFileAddress(url);
            const QString file = (layered.isEmpty() ? url : layered).toLocalFile();
            if (isPdfFile(file)) return showPdf(file, pageOfFragment(url));
            if (isDjvuFile(file)) return showDjvu(file, pageOfFragment(url));
            if (isHelpFile(file)) return Navigate(QStringLiteral("mk:@MSITStore:") + file);
        } else if (isDjvuFile(url.path()) && isWebAddress(url)) {
            return fetchDjvu(url, pageOfFragment(url));
        } else if (isDjvuFile(url.path()) || isHelpFile(url.path())) {
            // Compiled help is read from the program's own folders only: never a download.
            return showMessage(
                refusedDocumentMessage(QFileInfo(url.path(QUrl::FullyDecoded)).fileName(),
                                       tr("il n'est pas dans le dossier du programme ni dans celui de l'utilisateur.")));
        } else if (!showableAddress(url)) {
            // A "javascript:", "data:" or hostless address, from a page or a setting: never loaded.
            QString shown = url.toDisplayString();
            if (shown.size() > 200) shown = shown.left(200) + QChar(0x2026);
            return showMessage(tr("L'adresse \u00AB %1 \u00BB n'est pas affichée : seules les adresses web (http, "
                                  "https) et les fichiers du programme le sont.")
                                   .arg(shown));
        }
        return showWeb(url);
    }
    if (a.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) return showWeb(QUrl("http://" + a));
    if (isPdfFile(a)) return showPdf(a);
    if (isDjvuFile(a)) return showDjvu(a, 1);
    if (isHelpFile(a)) return Navigate(QStringLiteral("mk:@MSITStore:") + a);
    showWeb(QUrl::fromLocalFile(a));
}

void WebBrowser::openReaderLink(const QUrl& address) {
    if (address.scheme().compare(QStringLiteral("mk"), Qt::CaseInsensitive) == 0)
        return Navigate(QUrl::fromPercentEncoding(address.toEncoded()));
    Navigate(address.toString());
}

bool WebBrowser::showsPdf() const { return pdf_ && currentWidget() == static_cast<QWidget*>(pdf_); }

bool WebBrowser::showsDjvu() const { return djvu_ && currentWidget() == static_cast<QWidget*>(djvu_); }

void WebBrowser::showTrailDocument(int base, qsizetype at) {
    DocumentTrail* trail = trailOf(this);
    trail->base = base;
    trail->at = at;
    const DocumentTrail::Document d = trail->shown()[at];
    trail->replaying = true;
    if (d.djvu) showDjvu(d.file, d.page);
    else showPdf(d.file, d.page);
    trail->replaying = false;
}

void WebBrowser::GoBack() {
    touch();
    DocumentTrail* trail = trailOf(this);
    if (showsPdf() || showsDjvu()) {
        // The document shown before this one, or else the page it follows.
        keepDjvuPage(trail, djvu_);
        if (trail->at > 0 && trail->at < trail->shown().size()) return showTrailDocument(trail->base, trail->at - 1);
        if (trail->base < 0) return;  // nothing was shown before the documents
        trail->at = -1;
        setCurrentWidget(web_);
        moveWebTo(web_, trail->base);
        emit shownChanged();
        return;
    }
    // From a page: the last document shown after the page before it, or that page. The web view
    // goes back to that page too, so that it stays on the page the document follows.
    const int here = webIndexOf(web_);
    trail->settle(here);
    const auto documents = trail->after.constFind(here - 1);
    if (here >= 0 && documents != trail->after.constEnd() && !documents->isEmpty()) {
        if (here > 0) moveWebTo(web_, here - 1);
        return showTrailDocument(here - 1, documents->size() - 1);
    }
    if (!web_->history()->canGoBack()) return;
    web_->back();
}

void WebBrowser::GoForward() {
    touch();
    DocumentTrail* trail = trailOf(this);
    if (showsPdf() || showsDjvu()) {
        // The next document, or else the page that followed these documents.
        keepDjvuPage(trail, djvu_);
        if (trail->at >= 0 && trail->at + 1 < trail->shown().size()) return showTrailDocument(trail->base, trail->at + 1);
        const int next = trail->base + 1;
        if (next > trail->webLimit || next >= web_->history()->count() || web_->url().isEmpty()) return;
        trail->at = -1;
        setCurrentWidget(web_);
        moveWebTo(web_, next);
        emit shownChanged();
        return;
    }
    // From a page: the first document shown after it, or the next page.
    const int here = webIndexOf(web_);
    trail->settle(here);
    const auto documents = trail->after.constFind(here);
    if (documents != trail->after.constEnd() && !documents->isEmpty()) return showTrailDocument(here, 0);
    if (here + 1 > trail->webLimit || !web_->history()->canGoForward()) return;
    web_->forward();
}

QString WebBrowser::shownAddressText() const {
    if (showsPdf()) return programAddressOf(pdfFile_);
    if (showsDjvu()) {
        const auto remote = fetchedFrom_.constFind(djvu_->file());
        return remote != fetchedFrom_.constEnd() ? remote->toDisplayString() : programAddressOf(djvu_->file());
    }
    const QUrl url = web_->url();
    if (url.isEmpty() || url == QUrl(QStringLiteral("about:blank"))) return {};
    if (url.scheme() == QLatin1String("data")) return shownAskedAddress(messageFor_.value(url));
    if (url.isLocalFile()) return programAddressOf(url.toLocalFile());
    return url.toDisplayString();
}

QString WebBrowser::shownDocumentName() const {
    if (!showsPdf() && !showsDjvu()) return {};
    const QString file = showsPdf() ? pdfFile_ : djvu_->file();
    const auto remote = fetchedFrom_.constFind(file);
    if (remote != fetchedFrom_.constEnd())
        return remote->toDisplayString(QUrl::RemoveScheme | QUrl::RemoveUserInfo).mid(2);
    return documentName(file);
}

QString WebBrowser::nameForMessages(const QString& file) const {
    // A document fetched from the web is named by the address it came from, not by its cache file.
    const auto remote = fetchedFrom_.constFind(file);
    return remote != fetchedFrom_.constEnd() ? remote->toDisplayString() : documentName(file);
}

QUrl WebBrowser::currentAddress() const {
    if (showsPdf()) return QUrl::fromLocalFile(pdfFile_);
    if (showsDjvu()) return QUrl::fromLocalFile(djvu_->file());
    const QUrl url = web_->url();
    // A local page: its file.
    if (isLocalPageAddress(url)) return shownFileAddress(url);
    if (url.scheme() == QLatin1String(kCompiledHelpScheme) && !helpFile_.isEmpty())
        return QUrl::fromLocalFile(helpFile_);
    return url;
}

void WebBrowser::showWeb(const QUrl& url) {
    // A local file is read by the program under its local page address (WebView::load), which
    // refuses a fifo, a device, an endless file or a file outside the two layers.
    newPageAsked(trailOf(this), web_);
    setCurrentWidget(web_);
    web_->load(url);
}

void WebBrowser::showContent(const QByteArray& page, const QString& mimeType, const QUrl& base) {
    touch();
    dropFetch();
    newPageAsked(trailOf(this), web_);
    setCurrentWidget(web_);
    web_->setContent(page, mimeType, base);
}

void WebBrowser::showMessage(const QString& message) {
    newPageAsked(trailOf(this), web_);
    setCurrentWidget(web_);
    web_->setHtml(QStringLiteral("<html><body><p>%1</p></body></html>").arg(message.toHtmlEscaped()));
}

void WebBrowser::showPdf(const QString& file, int page) {
    if (!pdf_) {
        pdfDocument_ = new QPdfDocument(this);
        pdf_ = new QPdfView(this);
        pdf_->setDocument(pdfDocument_);
        pdf_->setPageMode(QPdfView::PageMode::MultiPage);
        pdf_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        addWidget(pdf_);
    }
    if (const auto refusal = documentRefusal(file, kMaxDocumentBytes))
        return showMessage(refusedDocumentMessage(file, *refusal));
    if (pdfDocument_->load(file) != QPdfDocument::Error::None) {
        pdfDocument_->close();
        return showMessage(tr("Impossible d'ouvrir le document \u00AB %1 \u00BB.").arg(nameForMessages(file)));
    }
    const bool documentBefore = showsPdf() || showsDjvu();
    pdfFile_ = file;
    setCurrentWidget(pdf_);
    // The page asked (the last one for a page beyond it), once the view has its size too.
    page = std::clamp(page, 1, std::max(1, pdfDocument_->pageCount()));
    const auto jump = [this, file, page] {
        if (showsPdf() && pdfFile_ == file) pdf_->pageNavigator()->jump(page - 1, QPointF(), pdf_->zoomFactor());
    };
    jump();
    QTimer::singleShot(0, pdf_, jump);
    trailOf(this)->record({file, false, page}, documentBefore, webIndexOf(web_));
    emit shownChanged();
}

void WebBrowser::showDjvu(const QString& file, int page, std::optional<ShownBefore> before) {
    if (!djvu_) {
        djvu_ = new DjvuView(this);
        addWidget(djvu_);
    }
    if (const auto refusal = documentRefusal(file, kMaxDocumentBytes))
        return showMessage(refusedDocumentMessage(file, *refusal));
    DocumentTrail* trail = trailOf(this);
    if (before) {
        trail->base = before->page;
        trail->at = before->document;
    }
    const bool documentBefore = before ? before->document >= 0 : showsPdf() || showsDjvu();
    if (!trail->replaying && documentBefore) keepDjvuPage(trail, djvu_);
    if (!djvu_->open(file, page))
        return showMessage(tr("Impossible d'ouvrir le document \u00AB %1 \u00BB.").arg(nameForMessages(file)));
    // The web view goes back to the page the document follows, from the notice shown meanwhile.
    if (before) moveWebTo(web_, before->page);
    setCurrentWidget(djvu_);
    trail->record({file, true, page}, documentBefore, before ? before->page : webIndexOf(web_));
    emit shownChanged();
}

}  // namespace orvanel::ui

namespace orvanel::ui {

void WebBrowser::dropFetch() {
    if (!fetch_) return;
    fetch_->disconnect(this);
    fetch_->abort();
    fetch_->deleteLater();
    fetch_ = nullptr;
}

void WebBrowser::fetchDjvu(const QUrl& url, int page) {
    const QUrl address = url.adjusted(QUrl::RemoveFragment);
    const QString shown = address.toDisplayString();
    // One cache file per address, named by its hash: nothing of the address reaches the path.
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha1).toHex());
    const QString file =
        QString::fromStdString(dataFolder().pathForWrite("\\cache\\djvu\\" + name.toStdString() + ".djvu").string());
    fetchedFrom_.insert(file, address);
    if (QFileInfo::exists(file)) {
        showDjvu(file, page);
        if (!showsDjvu()) QFile::remove(file);
        return;
    }

    // The notice of the download is no step of the history: the document follows what was shown
    // before it (the page of its link, or a document), which « Précédent » shows again. That page
    // is found again by its address and time, as the engine may drop its oldest page meanwhile
    // (not found, the history moved meanwhile: the document follows what is shown then).
    QWebEngineHistory* history = web_->history();
    const DocumentTrail* trail = trailOf(this);
    const qsizetype documentBefore = showsPdf() || showsDjvu() ? trail->at : -1;
    const int pageBefore = webIndexOf(web_);
    const QUrl urlBefore = pageBefore >= 0 ? history->currentItem().url() : QUrl();
    const QDateTime timeBefore = pageBefore >= 0 ? history->currentItem().lastVisited() : QDateTime();
    const auto shownBefore = [this, pageBefore, urlBefore, timeBefore, documentBefore]() -> std::optional<ShownBefore> {
        if (pageBefore < 0) return ShownBefore{-1, documentBefore};
        QWebEngineHistory* history = web_->history();
        for (int i = std::min(pageBefore, history->count() - 1); i >= 0; --i) {
            const QWebEngineHistoryItem item = history->itemAt(i);
            if (item.url() == urlBefore && item.lastVisited() == timeBefore) return ShownBefore{i, documentBefore};
        }
        return std::nullopt;
    };
    showMessage(tr("Téléchargement du document \"%1\"…").arg(shown));
    QNetworkRequest request(address);
    request.setTransferTimeout(60000);
    QNetworkReply* reply = network().get(request);
    reply->setParent(this);
    fetch_ = reply;
    auto* out = new QSaveFile(file, reply);
    if (!out->open(QIODevice::WriteOnly)) {
        dropFetch();
        return showMessage(tr("Impossible de télécharger le document \"%1\" : le dossier \"%2\" n'accepte pas "
                              "l'écriture.")
                               .arg(shown, QFileInfo(file).path()));
    }
    const auto fail = [this, shown](const QString& why) {
        dropFetch();
        showMessage(tr("Impossible de télécharger le document \"%1\" : %2").arg(shown, why));
    };
    const QString tooLarge = tr("il dépasse %1 Mo.").arg(kMaxRemoteDocument / (1024 * 1024));
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, fail, tooLarge] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxRemoteDocument) fail(tooLarge);
    });
    connect(reply, &QIODevice::readyRead, this, [reply, out, fail, tooLarge] {
        const QByteArray bytes = reply->readAll();
        if (out->size() + bytes.size() > kMaxRemoteDocument) return fail(tooLarge);
        if (out->write(bytes) != bytes.size()) fail(tr("l'enregistrement dans le cache a échoué."));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, out, file, page, fail, shownBefore] {
        if (reply->error() != QNetworkReply::NoError) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            return fail(status ? tr("le serveur a répondu %1.").arg(status) : tr("la connexion a échoué."));
        }
        out->write(reply->readAll());
        if (!out->commit()) return fail(tr("l'enregistrement dans le cache a échoué."));
        dropFetch();
        showDjvu(file, page, shownBefore());
        // What came is no DjVu document: not kept, so that the next try fetches it again.
        if (!showsDjvu()) QFile::remove(file);
    });
}

}  // namespace orvanel::ui
