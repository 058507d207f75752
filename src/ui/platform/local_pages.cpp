#include "ui/platform/local_pages.h"

#include "core/text/local_pages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QRegularExpression>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <sys/stat.h>

namespace orvanel::ui {

namespace {

QByteArray mimeTypeFor(const QString& name) {
    static const QHash<QString, QByteArray> types{
        {"htm", "text/html"},        {"html", "text/html"},         {"xhtml", "text/html"},
        {"css", "text/css"},         {"js", "text/javascript"},     {"txt", "text/plain"},
        {"xml", "text/xml"},         {"png", "image/png"},          {"gif", "image/gif"},
        {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},        {"bmp", "image/bmp"},
        {"ico", "image/x-icon"},     {"svg", "image/svg+xml"},      {"webp", "image/webp"},
        {"ttf", "font/ttf"},         {"otf", "font/otf"},           {"woff", "font/woff"},
        {"woff2", "font/woff2"},     {"mp3", "audio/mpeg"},         {"wav", "audio/wav"},
        {"pdf", "application/pdf"},
    };
    const QString suffix = QFileInfo(name).suffix().toLower();
    // A page named without an extension is a page.
    if (suffix.isEmpty()) return "text/html";
    return types.value(suffix, "application/octet-stream");
}

// An XHTML page is served as HTML: it gets the policy heading as every page does (an XML
// document would take the heading for a second root element and obey none of it).
bool isPage(const QByteArray& mime) { return mime == "text/html"; }

QByteArray messagePage(const QString& message) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>%1</p></body></html>")
        .arg(message.toHtmlEscaped())
        .toUtf8();
}

std::optional<LocalPageAddress> parsed(const QUrl& address) {
    if (!isLocalPageAddress(address)) return std::nullopt;
    return parseLocalPageAddress(address.host().toStdString(), address.path(QUrl::FullyDecoded).toUtf8().toStdString());
}

// The name of the layer's folder that a local page address names with no path
// ("orvanel-page://data/"); empty for any other address.
QString layerFolderName(const QUrl& address) {
    if (!isLocalPageAddress(address)) return {};
    const QString host = address.host().toLower();
    if (host != QLatin1String("data") && host != QLatin1String("user")) return {};
    for (const QString& part : address.path(QUrl::FullyDecoded).split('/', Qt::SkipEmptyParts))
        if (part != QLatin1String(".")) return {};
    const DataFolder& folder = dataFolder();
    const auto& root = host == QLatin1String("user") ? folder.userDir() : folder.dataDir();
    if (root.empty()) return {};
    return QFileInfo(QDir::cleanPath(QFile::decodeName(root.c_str()))).fileName();
}

// The addresses last asked for as a window's page, without their anchors.
QList<QUrl>& askedAsPages() {
    static QList<QUrl> asked;
    return asked;
}

// One request answers one asking: the same address asked again at once (a typing's last letter,
// then Enter) is asked for twice before the first is answered.
bool takeAskedAsPage(const QUrl& address) {
    return askedAsPages().removeOne(address.adjusted(QUrl::RemoveFragment));
}

class LocalPageHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        // Pages are only read, never sent to.
        if (job->requestMethod() != "GET") return job->fail(QWebEngineUrlRequestJob::RequestDenied);
        const QUrl url = job->requestUrl();
        const auto address = parsed(url);
        const QString name = url.path(QUrl::FullyDecoded);
        const QByteArray mime = mimeTypeFor(name);
        const LocalPageRead read = address ? readLocalPage(dataFolder(), *address) : LocalPageRead{};
        const bool asPage = takeAskedAsPage(url);
        if (read.status == LocalPageRead::Status::Served) {
            auto* buffer = new QBuffer(job);
            buffer->setData(isPage(mime) ? withLocalBase(QByteArray::fromStdString(withPagePolicy(read.bytes, kLocalPagePolicy)))
                                         : QByteArray::fromStdString(read.bytes));
            return job->reply(mime, buffer);
        }
        // Only a window's page gets a page saying why; a missing or refused picture stays missing.
        if (!isPage(mime) && !asPage)
            return job->fail(read.status == LocalPageRead::Status::Missing ? QWebEngineUrlRequestJob::UrlNotFound
                                                                            : QWebEngineUrlRequestJob::RequestDenied);
        const QString folder = layerFolderName(url);
        const QString message =
            read.status == LocalPageRead::Status::Refused ? toQt(read.problem)
            // A layer's own folder is a folder as those inside it are.
            : !folder.isEmpty() ? QStringLiteral("Le fichier %1 ne peut pas \u00EAtre lu : c'est un dossier.").arg(folder)
                                : (isPage(mime) ? QStringLiteral("La page \u00AB %1 \u00BB est introuvable dans le dossier du programme.")
                                                : QStringLiteral("Le fichier \u00AB %1 \u00BB est introuvable dans le dossier du programme."))
                                      .arg(QString(name).remove(0, name.startsWith('/') ? 1 : 0).left(200));
        auto* buffer = new QBuffer(job);
        buffer->setData(withPagePolicy(messagePage(message).toStdString(), kLocalPagePolicy).c_str());
        job->reply("text/html", buffer);
    }
};

}  // namespace

// A base written in a page as a file address ("<base href=\"file:///…\">") becomes the
// local page address, so that the page's relative links keep their place.
QByteArray withLocalBase(const QByteArray& html) {
    static const QRegularExpression base(QStringLiteral("(<base\\s[^>]*href\\s*=\\s*[\"']?)(file:[^\"'\\s>]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(html.left(4096));
    const auto match = base.match(head);
    if (!match.hasMatch()) return html;
    QByteArray out = html;
    out.replace(match.capturedStart(2), match.capturedLength(2), localPageAddress(QUrl(match.captured(2))).toEncoded());
    return out;
}

void registerLocalPageScheme() {
    static bool done = false;
    if (done) return;
    done = true;
    QWebEngineUrlScheme scheme(kLocalPageScheme);
    // Host syntax: relative links, pictures and anchors resolve as on a web site, and never climb
    // above the layer's folder.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // A local scheme: web pages cannot load its files. Local access: a page of one layer loads and
    // opens the files of the other (a "file:" address stays refused by the views' request guard).
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void installLocalPageHandler(QWebEngineProfile* profile) {
    if (QWebEngineUrlScheme::schemeByName(kLocalPageScheme).name().isEmpty()) return;
    if (profile->urlSchemeHandler(kLocalPageScheme)) return;
    profile->installUrlSchemeHandler(kLocalPageScheme, new LocalPageHandler(profile));
}

void noteAskedAsPage(const QUrl& address) {
    if (!isLocalPageAddress(address)) return;
    QList<QUrl>& asked = askedAsPages();
    asked.append(address.adjusted(QUrl::RemoveFragment));
    // Asked for and never served (a navigation given up): forgotten after a while.
    if (asked.size() > 64) asked.removeFirst();
}

bool servedAsXmlDocument(const QString& name) { return mimeTypeFor(name).endsWith("xml"); }

bool isLocalPageAddress(const QUrl& address) {
    return address.scheme().compare(QLatin1String(kLocalPageScheme), Qt::CaseInsensitive) == 0;
}

QUrl localPageAddress(const QUrl& fileAddress) {
    if (!fileAddress.isLocalFile()) return {};
    // A file named by a host ("file://server/share") is no file of this machine.
    if (!fileAddress.host().isEmpty() && fileAddress.host() != QLatin1String("localhost")) return {};
    const auto address = localPageOfFile(dataFolder(), localPath(fileAddress.toLocalFile()));
    if (!address) return {};
    QUrl url;
    url.setScheme(QString::fromLatin1(kLocalPageScheme));
    url.setHost(QString::fromStdString(localPageHost(address->layer)));
    url.setPath(QString::fromUtf8(localPagePath(*address)), QUrl::DecodedMode);
    if (fileAddress.hasQuery()) url.setQuery(fileAddress.query(QUrl::FullyEncoded), QUrl::StrictMode);
    if (fileAddress.hasFragment()) url.setFragment(fileAddress.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

QUrl layerFolderPageAddress(const QUrl& fileAddress) {
    if (!fileAddress.isLocalFile()) return {};
    if (!fileAddress.host().isEmpty() && fileAddress.host() != QLatin1String("localhost")) return {};
    const QString given = QDir::cleanPath(QFileInfo(fileAddress.toLocalFile()).absoluteFilePath());
    const DataFolder& folder = dataFolder();
    for (const char* host : {"user", "data"}) {
        const auto& root = QByteArray(host) == "user" ? folder.userDir() : folder.dataDir();
        if (root.empty()) continue;
        const QFileInfo named(QFile::decodeName(root.c_str()));
        const QString forms[] = {QDir::cleanPath(named.absoluteFilePath()), named.canonicalFilePath()};
        for (const QString& form : forms)
            if (!form.isEmpty() && form == given) return QUrl(QString::fromLatin1(kLocalPageScheme) + "://" + host + "/");
    }
    return {};
}

QUrl localPageAddress(const QString& file) { return localPageAddress(QUrl::fromLocalFile(file)); }

QString fileOfLocalPage(const QUrl& address) {
    const auto page = parsed(address);
    if (!page) return {};
    const DataFolder& folder = dataFolder();
    const auto& first = page->layer == PageLayer::User ? folder.userDir() : folder.dataDir();
    const auto& second = page->layer == PageLayer::User ? folder.dataDir() : folder.userDir();
    auto found = findCaseInsensitive(first, page->components);
    if (!found) found = findCaseInsensitive(second, page->components);
    return found ? QFile::decodeName(found->c_str()) : QString();
}

QUrl shownFileAddress(const QUrl& address) {
    if (!isLocalPageAddress(address)) return address;
    const QString file = fileOfLocalPage(address);
    if (file.isEmpty()) return address;
    QUrl shown = QUrl::fromLocalFile(file);
    if (address.hasFragment()) shown.setFragment(address.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return shown;
}

QString documentName(const QString& file) {
    if (const auto address = localPageOfFile(dataFolder(), localPath(file))) {
        QStringList parts;
        for (const auto& part : address->components) parts << QString::fromStdString(part);
        return parts.join('/');
    }
    return QFileInfo(file).fileName();
}

std::optional<QString> documentRefusal(const QString& file, std::uintmax_t limit) {
    // Only the file's status is asked (no open): a fifo does not block.
    const QFileInfo named(file);
    if (!named.exists() && !named.isSymLink()) return QStringLiteral("il est introuvable dans le dossier des donn\u00E9es.");
    if (!localPageOfFile(dataFolder(), localPath(file)))
        return QStringLiteral("il n'est pas dans le dossier du programme ni dans celui de l'utilisateur.");
    if (!named.exists()) return QStringLiteral("c'est un lien vers un fichier qui n'existe pas.");
    if (named.isDir()) return QStringLiteral("c'est un dossier.");
    if (!named.isFile()) return QStringLiteral("il ne peut pas \u00EAtre lu : ce n'est pas un fichier ordinaire.");
    if (static_cast<std::uintmax_t>(named.size()) > limit)
        return QStringLiteral("il ne peut pas \u00EAtre lu : il d\u00E9passe %1 Mo.").arg(static_cast<qulonglong>(limit >> 20));
    if (!documentInDataFolders(file))
        return QStringLiteral("c'est un lien qui m\u00E8ne hors du dossier du programme et de celui de l'utilisateur.");
    // A second name (hard link) of a file that may lie anywhere: data files have one name.
    if (struct stat st {}; ::stat(QFile::encodeName(file).constData(), &st) == 0 && st.st_nlink > 1)
        return QStringLiteral("il ne peut pas \u00EAtre lu : c'est un fichier \u00E0 plusieurs liens, qui peut se "
                              "trouver aussi hors du dossier du programme.");
    if (!named.isReadable()) return QStringLiteral("il ne peut pas \u00EAtre lu : acc\u00E8s refus\u00E9.");
    return std::nullopt;
}

std::optional<QString> documentInDataFolders(const QString& file) {
    const auto real = realFileInDataFolders(dataFolder(), localPath(file));
    if (!real) return std::nullopt;
    return QFile::decodeName(real->c_str());
}

}  // namespace orvanel::ui
