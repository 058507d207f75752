#include "ui/platform/chmreader.h"

#include "core/text/local_pages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/local_pages.h"
#include "ui/platform/text.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <chm_lib.h>
#include <system_error>

namespace orvanel::ui {

namespace {

// Larger objects are refused rather than read into memory.
constexpr LONGUINT64 kLargestObject = 64ull * 1024 * 1024;

// The help files the resolver let through, by the key that stands for them in addresses.
QHash<QString, QString>& filesByKey() {
    static QHash<QString, QString> files;
    return files;
}

QString keyFor(const QString& file) {
    return QString::fromLatin1(QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

QString storedName(QString page) {
    if (!page.startsWith('/')) page.prepend('/');
    return page;
}

QByteArray mimeTypeFor(const QString& name) {
    static const QHash<QString, QByteArray> types{
        {"htm", "text/html"},  {"html", "text/html"}, {"css", "text/css"},  {"js", "text/javascript"},
        {"png", "image/png"},  {"gif", "image/gif"},  {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},
        {"bmp", "image/bmp"},  {"svg", "image/svg+xml"}, {"txt", "text/plain"},
    };
    return types.value(QFileInfo(name).suffix().toLower(), "application/octet-stream");
}

QByteArray messagePage(const QString& message) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>%1</p></body></html>")
        .arg(message.toHtmlEscaped())
        .toUtf8();
}

class CompiledHelpSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl url = job->requestUrl();
        const QString file = filesByKey().value(url.host());
        const QString page = url.path(QUrl::FullyDecoded);
        if (file.isEmpty()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        const auto help = CompiledHelpFile::open(file);
        std::optional<QByteArray> bytes;
        QString found;
        if (help) {
            if (auto name = help->find(page)) {
                found = *name;
                bytes = help->read(found);
            }
        }
        QByteArray mime = mimeTypeFor(found);
        if (found.endsWith('/') && found != QLatin1String("/")) {
            // A folder of the file: said as the folders of the program's own are, never downloaded.
            bytes = messagePage(QStringLiteral("Le fichier %1 ne peut pas \u00EAtre lu : c'est un dossier.")
                                    .arg(found.mid(1).chopped(1)));
            mime = "text/html";
        } else if (!bytes) {
            // Only pages get a page saying what is missing; a missing picture stays missing.
            if (mimeTypeFor(page) != "text/html" && !QFileInfo(page).suffix().isEmpty())
                return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            bytes = messagePage(help ? QStringLiteral("La page \"%1\" est introuvable dans le fichier d'aide \"%2\".")
                                           .arg(page.mid(1), documentName(file))
                                     : QStringLiteral("Le fichier d'aide \"%1\" ne peut pas être lu.").arg(documentName(file)));
            mime = "text/html";
        }
        // A help page gets the policy of local pages: framed by a page that runs scripts, its own
        // scripts reach nothing either.
        if (mime == "text/html") bytes = QByteArray::fromStdString(withPagePolicy(bytes->toStdString(), kLocalPagePolicy));
        auto* buffer = new QBuffer(job);
        buffer->setData(*bytes);
        job->reply(mime, buffer);
    }
};

// "mk:@MSITStore:" addresses met inside pages (links, frames): sent on to the page they name.
class CompiledHelpAddressHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString address = QUrl::fromPercentEncoding(job->requestUrl().toEncoded());
        const auto parsed = parseCompiledHelpAddress(address);
        if (const auto url = parsed ? resolveCompiledHelpAddress(*parsed) : std::nullopt) return job->redirect(*url);
        auto* buffer = new QBuffer(job);
        buffer->setData(messagePage(parsed ? compiledHelpRefusal(*parsed)
                                           : QStringLiteral("Cette adresse d'aide n'est pas valide.")));
        job->reply("text/html", buffer);
    }
};

}  // namespace

void installCompiledHelpHandlers(QWebEngineProfile* profile) {
    // Only once the schemes are registered (before the application started).
    if (QWebEngineUrlScheme::schemeByName(kCompiledHelpScheme).name().isEmpty()) return;
    if (profile->urlSchemeHandler(kCompiledHelpScheme)) return;
    profile->installUrlSchemeHandler(kCompiledHelpScheme, new CompiledHelpSchemeHandler(profile));
    profile->installUrlSchemeHandler("mk", new CompiledHelpAddressHandler(profile));
}

namespace {

std::optional<std::filesystem::path> underRoot(const std::filesystem::path& file, const std::filesystem::path& root) {
    if (root.empty()) return std::nullopt;
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    const auto rel = file.lexically_relative(base);
    if (rel.empty() || *rel.begin() == ".." || rel.is_absolute()) return std::nullopt;
    return rel;
}

}  // namespace

// ---- one file ----------------------------------------------------------------------------------

std::unique_ptr<CompiledHelpFile> CompiledHelpFile::open(const QString& path) {
    // Checked first: the library opens the path itself and would block on a fifo.
    if (!QFileInfo(path).isFile() || unreadableFile(path, kMaxDocumentBytes)) return nullptr;
    chmFile* handle = chm_open(QFile::encodeName(path).constData());
    if (!handle) return nullptr;
    return std::unique_ptr<CompiledHelpFile>(new CompiledHelpFile(handle));
}

CompiledHelpFile::~CompiledHelpFile() { chm_close(handle_); }

std::optional<QString> CompiledHelpFile::find(const QString& page) const {
    const QString wanted = storedName(page);
    chmUnitInfo info{};
    if (chm_resolve_object(handle_, wanted.toUtf8().constData(), &info) == CHM_RESOLVE_SUCCESS)
        return QString::fromUtf8(info.path);
    struct Search {
        QString wanted;
        std::optional<QString> found;
    } search{wanted, std::nullopt};
    chm_enumerate(
        handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* ui, void* context) -> int {
            auto* s = static_cast<Search*>(context);
            const QString name = QString::fromUtf8(ui->path, static_cast<int>(qstrnlen(ui->path, CHM_MAX_PATHLEN)));
            if (name.compare(s->wanted, Qt::CaseInsensitive) != 0) return CHM_ENUMERATOR_CONTINUE;
            s->found = name;
            return CHM_ENUMERATOR_SUCCESS;
        },
        &search);
    return search.found;
}

std::optional<QByteArray> CompiledHelpFile::read(const QString& name) const {
    chmUnitInfo info{};
    if (chm_resolve_object(handle_, name.toUtf8().constData(), &info) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    if (info.length > kLargestObject) return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    if (info.length == 0) return bytes;
    const LONGINT64 got = chm_retrieve_object(handle_, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                                              static_cast<LONGINT64>(info.length));
    if (got != static_cast<LONGINT64>(info.length)) return std::nullopt;
    return bytes;
}

std::optional<QString> CompiledHelpFile::defaultTopic() const {
    if (const auto system = read(QStringLiteral("/#SYSTEM"))) {
        const QString topic = defaultTopicOfSystem(*system);
        if (!topic.isEmpty())
            if (auto found = find(topic)) return found;
    }
    for (const char* usual : {"/index.htm", "/index.html", "/default.htm", "/default.html"})
        if (auto found = find(QString::fromLatin1(usual))) return found;
    std::optional<QString> first;
    chm_enumerate(
        handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* ui, void* context) -> int {
            const QString name = QString::fromUtf8(ui->path, static_cast<int>(qstrnlen(ui->path, CHM_MAX_PATHLEN)));
            if (!name.endsWith(".htm", Qt::CaseInsensitive) && !name.endsWith(".html", Qt::CaseInsensitive))
                return CHM_ENUMERATOR_CONTINUE;
            *static_cast<std::optional<QString>*>(context) = name;
            return CHM_ENUMERATOR_SUCCESS;
        },
        &first);
    return first;
}

namespace {

// The bytes of the first record of `wanted` code, up to its first nul; empty when none.
QByteArray systemRecord(const QByteArray& system, int wanted) {
    // A version number, then records: a 16-bit code, a 16-bit length and that many bytes.
    qsizetype at = 4;
    while (at + 4 <= system.size()) {
        const int code = static_cast<unsigned char>(system[at]) | static_cast<unsigned char>(system[at + 1]) << 8;
        const int length = static_cast<unsigned char>(system[at + 2]) | static_cast<unsigned char>(system[at + 3]) << 8;
        at += 4;
        if (length > system.size() - at) break;
        if (code == wanted) {
            QByteArray record = system.mid(at, length);
            const qsizetype end = record.indexOf('\0');
            if (end >= 0) record.truncate(end);
            return record;
        }
        at += length;
    }
    return {};
}

}  // namespace

QString defaultTopicOfSystem(const QByteArray& system) { return QString::fromUtf8(systemRecord(system, 2)); }

QString titleOfSystem(const QByteArray& system) {
    // Written in the single-byte Western code of the help files read here.
    return toQt(std::string_view(systemRecord(system, 3))).trimmed();
}

QString compiledHelpTitle(const QString& path) {
    const std::unique_ptr<CompiledHelpFile> file = CompiledHelpFile::open(path);
    if (!file) return {};
    const auto system = file->read(QStringLiteral("/#SYSTEM"));
    return system ? titleOfSystem(*system) : QString();
}

QString compiledHelpCaption(const QString& path) {
    const QString title = compiledHelpTitle(path);
    return title.isEmpty() ? QFileInfo(path).fileName() : title;
}

// ---- addresses ---------------------------------------------------------------------------------

CompiledHelpPage splitCompiledHelpPage(const QString& page) {
    CompiledHelpPage out;
    QString name = page;
    const qsizetype hash = name.indexOf('#');
    if (hash >= 0) {
        out.anchor = name.mid(hash + 1);
        name.truncate(hash);
    }
    name.replace('\\', '/');
    name = QUrl::fromPercentEncoding(name.toUtf8());
    while (name.startsWith('/')) name.remove(0, 1);
    out.name = name.isEmpty() ? QString() : "/" + name;
    return out;
}

namespace {

// Where a help file named in an address lies, or why it is not read.
struct HelpFileLookup {
    std::optional<QString> file;  // a file of the folders that passes the document checks
    QString name;                 // the file as messages give it
    QString refusal;              // why not, when not
};

HelpFileLookup lookUpHelpFile(const QString& fileInAddress) {
    HelpFileLookup out;
    const DataFolder& folder = dataFolder();
    QString written = fileInAddress.trimmed();
    written.replace('\\', '/');
    out.name = QFileInfo(written).fileName();
    if (written.isEmpty()) {
        out.refusal = QStringLiteral("l'adresse ne nomme aucun fichier.");
        return out;
    }
    const std::filesystem::path asked = std::filesystem::path(written.toStdString()).lexically_normal();
    std::string legacy;
    for (const auto* root : {&folder.userDir(), &folder.dataDir()}) {
        if (const auto rel = underRoot(asked, *root)) {
            for (const auto& part : *rel) legacy += "\\" + fromQt(QString::fromStdString(part.string()));
            break;
        }
    }
    // Not under either layer: a path written from the program folder ("\ref\x.chm").
    if (legacy.empty()) {
        const auto rel = asked.relative_path();
        if (!rel.empty() && *rel.begin() != "..")
            for (const auto& part : rel) legacy += "\\" + fromQt(QString::fromStdString(part.string()));
    }
    const auto found = legacy.empty() || legacy.find("\\..") != std::string::npos ? std::nullopt : folder.find(legacy);
    if (!found) {
        if (asked.is_absolute() && QFileInfo::exists(written))
            out.refusal = QStringLiteral("il n'est pas dans le dossier du programme ni dans celui de l'utilisateur.");
        else if (legacy.empty() || legacy.find("\\..") != std::string::npos)
            out.refusal = QStringLiteral("son chemin m\u00E8ne hors du dossier du programme.");
        else {
            // Named as the program folder has it ("ref/x.chm").
            QString inFolder = toQt(legacy).replace('\\', '/');
            out.name = inFolder.mid(1);
            out.refusal = QStringLiteral("il est introuvable dans le dossier des donn\u00E9es.");
        }
        return out;
    }
    const QString path = QString::fromStdString(found->string());
    out.name = documentName(path);
    if (const auto why = documentRefusal(path, kMaxDocumentBytes)) {
        out.refusal = *why;
        return out;
    }
    out.file = path;
    return out;
}

}  // namespace

std::optional<QString> compiledHelpFileInData(const QString& fileInAddress) { return lookUpHelpFile(fileInAddress).file; }

QString compiledHelpRefusal(const CompiledHelpAddress& address) {
    const HelpFileLookup help = lookUpHelpFile(address.file);
    // A file that passed the checks but could not be opened is no compiled help.
    const QString why = help.refusal.isEmpty() ? QStringLiteral("ce n'est pas un fichier d'aide lisible.") : help.refusal;
    return QStringLiteral("Le fichier d'aide \u00AB %1 \u00BB n'est pas affich\u00E9 : %2").arg(help.name, why);
}

bool knownCompiledHelpAddress(const QUrl& address) {
    return address.scheme() == QLatin1String(kCompiledHelpScheme) && filesByKey().contains(address.host());
}

std::optional<QUrl> resolveCompiledHelpAddress(const CompiledHelpAddress& address) {
    const auto file = compiledHelpFileInData(address.file);
    if (!file) return std::nullopt;
    const auto help = CompiledHelpFile::open(*file);
    if (!help) return std::nullopt;
    const CompiledHelpPage page = splitCompiledHelpPage(address.page);
    QString name = page.name;
    if (name.isEmpty()) name = help->defaultTopic().value_or(QString());
    else if (auto found = help->find(name)) name = *found;
    if (name.isEmpty()) name = QStringLiteral("/");

    installCompiledHelpHandlers(QWebEngineProfile::defaultProfile());
    const QString key = keyFor(*file);
    filesByKey().insert(key, *file);
    QUrl url;
    url.setScheme(QString::fromLatin1(kCompiledHelpScheme));
    url.setHost(key);
    url.setPath(name);
    if (!page.anchor.isEmpty()) url.setFragment(page.anchor);
    return url;
}

void installCompiledHelpReader() {
    static bool done = false;
    if (done) return;
    done = true;
    QWebEngineUrlScheme scheme(kCompiledHelpScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // A local scheme: web pages cannot load its files. Local access: a help page loads its own
    // pictures and style sheets and follows its "mk:" links (the engine treats every file of a
    // local scheme as local); a "file:" address stays refused by the views' request guard.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    QWebEngineUrlScheme addresses("mk");
    addresses.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    addresses.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(addresses);
    setCompiledHelpResolver(resolveCompiledHelpAddress);
}

}  // namespace orvanel::ui
