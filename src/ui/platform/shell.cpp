#include "ui/platform/shell.h"
#include "ui/platform/file_checks.h"
#include "ui/display/messages.h"

#include "ui/platform/text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>
#include <memory>
#include <utility>

namespace orvanel::ui {

namespace {

QString encode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// A mail's subject or body: parentheses may stand as they are (RFC 6068), and mail programs
// that show the field as it comes then show them as such.
QString encodeMailField(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("()")));
}

ProgramReaderOpener& programReaderOpener() {
    static ProgramReaderOpener opener;
    return opener;
}

AddressRefusalHook& refusalHookSlot() {
    static AddressRefusalHook hook;
    return hook;
}

// An address as a message shows it. One Qt cannot read (a host name too long, say) has no text:
// its scheme is shown.
QString refusedAddressText(const QUrl& address) {
    const QString whole = address.toString();
    if (!whole.trimmed().isEmpty() || address.isValid()) return shortAddress(whole);
    return address.scheme().isEmpty() ? QStringLiteral("\u2026") : address.scheme() + QStringLiteral(":\u2026");
}

QString refusalMessage(const QUrl& address) {
    if (address.isEmpty() || (address.isValid() && address.toString().trimmed().isEmpty()))
        return QStringLiteral("Aucune adresse à ouvrir : l'adresse est vide.");
    const QString shown = refusedAddressText(address);
    return QStringLiteral("L'adresse « %1 » n'est pas ouverte : seules les adresses web (http, https) et de "
                          "courrier (mailto) sont ouvertes hors du programme.")
        .arg(shown);
}

// An address list ("a@b.c,d@e.f") percent-encoded, its "@" and "," kept.
QString encodedAddresses(const QString& text) { return encode(text).replace("%40", "@").replace("%2C", ","); }

void showRefusal(const QString& message) {
    if (const AddressRefusalHook& hook = refusalHookSlot()) return hook(message);
    showMessage({message, QStringLiteral("Orvanel"), QMessageBox::Warning});
}

}  // namespace

QString shortAddress(const QString& address) {
    // An address is one word to the message box, which would grow to its width: a long one keeps
    // its beginning (the site) and its end (the file), the middle left out.
    constexpr qsizetype kHead = 50, kTail = 25;
    if (address.size() <= kHead + kTail + 1) return address;
    return address.left(kHead) + QChar(0x2026) + address.right(kTail);
}

QString percentEncoded(std::string_view windows1252Bytes) { return encode(toQt(windows1252Bytes)); }

AddressBuilder& AddressBuilder::text(std::string_view windows1252Bytes) {
    address_ += percentEncoded(windows1252Bytes);
    return *this;
}

AddressBuilder& AddressBuilder::text(const QString& text) {
    address_ += encode(text);
    return *this;
}

AddressBuilder& AddressBuilder::fixed(const QString& addressText) {
    address_ += addressText;
    return *this;
}

QUrl AddressBuilder::url() const { return QUrl(address_, QUrl::StrictMode); }

QUrl buildAddress(const QString& base, std::initializer_list<std::string_view> parts) {
    AddressBuilder b(base);
    for (std::string_view p : parts) b.text(p);
    return b.url();
}

QString addressRefusal(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool mail = scheme == QLatin1String("mailto");
    if (address.isValid() && ((web && !address.host().isEmpty()) || (mail && !address.path().isEmpty())))
        return {};
    return refusalMessage(address);
}

void refuseAddress(const QUrl& address) { showRefusal(refusalMessage(address)); }

void refuseAddress(const QUrl& address, const QString& reason) {
    showRefusal(QStringLiteral("L'adresse « %1 » n'est pas ouverte : %2").arg(refusedAddressText(address), reason));
}

void sayRefusal(const QString& message) { showRefusal(message); }

AddressRefusalHook setAddressRefusalHook(AddressRefusalHook hook) {
    AddressRefusalHook previous = std::move(refusalHookSlot());
    refusalHookSlot() = std::move(hook);
    return previous;
}

namespace {

// A heading field on one line: its line breaks and other control characters become blanks.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85))
            c = QLatin1Char(' ');
    return text;
}

}  // namespace

QUrl sentMailAddress(const QUrl& address) {
    if (address.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0) return address;
    QString rebuilt = "mailto:" + encodedAddresses(oneLine(address.path(QUrl::FullyDecoded)));
    QStringList fields;
    const QUrlQuery query(address.query(QUrl::FullyEncoded));
    for (const auto& [rawName, rawValue] : query.queryItems(QUrl::FullyEncoded)) {
        const QString name = QUrl::fromPercentEncoding(rawName.toUtf8()).toLower();
        // In a query, "+" is a plus sign for mail addresses (RFC 6068), not a blank.
        const QString value = QUrl::fromPercentEncoding(rawValue.toUtf8());
        if (name == QLatin1String("to") || name == QLatin1String("cc") || name == QLatin1String("bcc"))
            fields << name + "=" + encodedAddresses(oneLine(value));
        else if (name == QLatin1String("subject"))
            fields << name + "=" + encodeMailField(oneLine(value));
        else if (name == QLatin1String("body"))
            fields << name + "=" + encodeMailField(value);
    }
    if (!fields.isEmpty()) rebuilt += "?" + fields.join('&');
    return QUrl(rebuilt, QUrl::StrictMode);
}

bool openAddress(const QUrl& given) {
    // Of a mail address, only the addresses, the subject and the body leave: never a field that
    // would have the mail program attach a file or add a heading of its own.
    const QUrl address = sentMailAddress(given);
    if (const QString refusal = addressRefusal(address); !refusal.isEmpty()) {
        showRefusal(refusal);
        return false;
    }
    return QDesktopServices::openUrl(address);
}

void setProgramReaderOpener(ProgramReaderOpener opener) { programReaderOpener() = std::move(opener); }

bool isProgramReaderDocument(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.filename().string());
    return name.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive) ||
           name.endsWith(QStringLiteral(".djvu"), Qt::CaseInsensitive);
}

bool openDocument(const std::filesystem::path& file, QWidget* from) {
    if (isProgramReaderDocument(file) && programReaderOpener()) return programReaderOpener()(file, from);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

QUrl mailAddress(const QString& to, const QString& subject, const QString& body) {
    QString address = "mailto:" + encode(to).replace("%40", "@");
    QStringList fields;
    if (!subject.isEmpty()) fields << "subject=" + encodeMailField(subject);
    if (!body.isEmpty()) fields << "body=" + encodeMailField(body);
    if (!fields.isEmpty()) address += "?" + fields.join('&');
    return QUrl(address, QUrl::StrictMode);
}

bool openMail(const QString& to, const QString& subject, const QString& body) {
    return openAddress(mailAddress(to, subject, body));
}

namespace {
ProgramStartHook& programStartHookSlot() {
    static ProgramStartHook hook;
    return hook;
}
}  // namespace

namespace {

QString shownAddress(const QUrl& address) {
    // A file of the data or user folder is named by its place there ("tools/copie_dicoheb.txt").
    return shortAddress(address.isLocalFile() ? shownPath(QDir::toNativeSeparators(address.toLocalFile()))
                                              : address.toDisplayString());
}

// The folders of an XDG search path: the variable's, or its default when it is not set.
QStringList xdgFolders(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    QStringList folders = (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

// Whether a desktop-entry list line names a program for `type` ("type=prog.desktop;").
bool listsProgramFor(const QString& file, const QString& type) {
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QByteArray key = type.toUtf8();
    while (!list.atEnd()) {
        const QByteArray line = list.readLine(64 * 1024).trimmed();
        if (line.startsWith("MimeType=")) {
            // A desktop entry that declares the type.
            for (const QByteArray& t : line.mid(9).split(';'))
                if (t.trimmed() == key) return true;
        } else if (line.startsWith(key + '=')) {
            for (const QByteArray& program : line.mid(key.size() + 1).split(';'))
                if (!program.trimmed().isEmpty()) return true;
        }
    }
    return false;
}

// Whether xdg-open would find a program for an address of `scheme`: a desktop entry for
// "x-scheme-handler/<scheme>" (in the users' and the system's lists or the entries themselves),
// or one of the browsers it falls back on. Read from the files, the answer comes at once, where
// xdg-open itself takes seconds to find that there is none.
bool desktopHasProgramFor(const QString& scheme) {
    if (!qEnvironmentVariableIsEmpty("BROWSER")) return true;
    const QString type = QStringLiteral("x-scheme-handler/") + scheme;
    const QString home = QDir::homePath();
    for (const QString& folder : xdgFolders("XDG_CONFIG_HOME", home + "/.config") +
                                     xdgFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        if (listsProgramFor(folder + "/mimeapps.list", type)) return true;
    for (const QString& data : xdgFolders("XDG_DATA_HOME", home + "/.local/share") +
                                   xdgFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))) {
        const QString applications = data + "/applications";
        for (const char* list : {"/mimeapps.list", "/defaults.list", "/mimeinfo.cache"})
            if (listsProgramFor(applications + QLatin1String(list), type)) return true;
        QDirIterator entries(applications, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext())
            if (listsProgramFor(entries.next(), type)) return true;
    }
    for (const char* browser : {"x-www-browser", "firefox", "iceweasel", "seamonkey", "mozilla", "epiphany",
                                "konqueror", "chromium", "chromium-browser", "google-chrome", "www-browser",
                                "links2", "elinks", "links", "lynx", "w3m"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(browser)).isEmpty()) return true;
    return false;
}

// Runs xdg-open on an address apart from the program. `failed` gets the failure message once
// (the opener could not start, or ended in failure); `settled`, when given, is told once that
// no failure is to be expected: the opener ended well, or is still at work after a few seconds
// (xdg-open waits for the program it starts to end).
void runOpener(QObject* context, const QUrl& address, std::function<void(const QString&)> failed,
               std::function<void()> settled = {}) {
    auto* process = new QProcess(context);
    // The pointer says the program is at work while the opener looks for a program.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto busy = std::make_shared<bool>(true);
    const auto done = [busy, settled] {
        if (!*busy) return;
        *busy = false;
        QApplication::restoreOverrideCursor();
        if (settled) settled();
    };
    QTimer::singleShot(5000, context, done);
    // Said once: a process that cannot start also ends with a crash status.
    auto said = std::make_shared<bool>(false);
    const auto fail = [address, said, busy, failed](int exitCode) {
        if (*said) return;
        *said = true;
        // Told before the pointer comes back: a failure is never settled as an opening.
        if (*busy) {
            *busy = false;
            QApplication::restoreOverrideCursor();
        }
        failed(desktopOpenFailure(address, exitCode));
    };
    QObject::connect(process, &QProcess::errorOccurred, context, [process, fail](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        fail(-1);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, context,
                     [process, fail, done](int exitCode, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && exitCode != 0) fail(exitCode);
                         else done();
                         process->deleteLater();
                     });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
}

void sayOpenFailure(const QString& message) {
    showMessage({message, QStringLiteral("Orvanel"), QMessageBox::Warning});
}

// Whoever asked to be told the outcome of the address being opened now, instead of the user.
using OpenOutcome = std::function<void(const QString& failure)>;
OpenOutcome& pendingOutcome() {
    static OpenOutcome outcome;
    return outcome;
}

// Stands between the desktop services and xdg-open, for the schemes the program hands out.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void open(const QUrl& address) {
        // No mail program: said at once rather than after xdg-open's long search.
        if (address.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0 &&
            !desktopHasProgramFor(QStringLiteral("mailto"))) {
            sayOpenFailure(desktopOpenFailure(address, -1));
            return;
        }
        if (OpenOutcome outcome = std::exchange(pendingOutcome(), {})) {
            runOpener(this, address, outcome, [outcome] { outcome({}); });
            return;
        }
        runOpener(this, address, sayOpenFailure);
    }
};

}  // namespace

void installDesktopOpener() {
    static DesktopOpener* opener = new DesktopOpener(qApp);
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), opener, "open");
}

void openDocumentTellingOutcome(const std::filesystem::path& file, std::function<void(const QString&)> outcome) {
    const QUrl address = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    // The desktop's opener, when it is the file handler, takes the outcome and tells it once
    // known; any other handler answers at once.
    pendingOutcome() = outcome;
    const bool opened = openDocument(file);
    if (!std::exchange(pendingOutcome(), {})) return;
    outcome(opened ? QString() : desktopOpenFailure(address, -1));
}

QString desktopOpenFailure(const QUrl& address, int exitCode) {
    const QString shown = shownAddress(address);
    const QString scheme = address.scheme().toLower();
    if (exitCode == 2 && address.isLocalFile())
        return QStringLiteral("Le fichier « %1 » est introuvable : il n'a pas pu être ouvert.").arg(shown);
    // For a file, 4 (the action failed) is what the opener answers when the program it found
    // cannot run (a text editor that needs a terminal): to the user, no program opens it.
    if (exitCode == -1 || exitCode == 3 || (exitCode == 4 && address.isLocalFile())) {
        if (scheme == QLatin1String("mailto"))
            return QStringLiteral("Aucun programme de messagerie n'est installé pour ouvrir « %1 ».").arg(shown);
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return QStringLiteral("Aucun navigateur web n'est installé pour ouvrir l'adresse « %1 ».").arg(shown);
        return QStringLiteral("Aucun programme n'est installé pour ouvrir le fichier « %1 ».").arg(shown);
    }
    return QStringLiteral("L'ouverture de « %1 » a échoué (code %2).").arg(shown).arg(exitCode);
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (const ProgramStartHook& hook = programStartHookSlot()) return hook(program, arguments);
    return QProcess::startDetached(program, arguments);
}

ProgramStartHook setProgramStartHook(ProgramStartHook hook) {
    ProgramStartHook previous = std::move(programStartHookSlot());
    programStartHookSlot() = std::move(hook);
    return previous;
}

}  // namespace orvanel::ui

#include "shell.moc"
