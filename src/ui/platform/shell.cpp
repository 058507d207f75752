#include "ui/platform/shell.h"
#include "ui/platform/file_checks.h"
#include "ui/display/messages.h"

#include "ui/platform/text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QUrlQuery>
#include <memory>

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

// Stands between the desktop services and xdg-open, for the schemes the program hands out.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void open(const QUrl& address) {
        auto* process = new QProcess(this);
        // Shown once: a process that cannot start also ends with a crash status.
        auto said = std::make_shared<bool>(false);
        const auto fail = [address, said](int exitCode) {
            if (*said) return;
            *said = true;
            showMessage({desktopOpenFailure(address, exitCode), QStringLiteral("Orvanel"), QMessageBox::Warning});
        };
        connect(process, &QProcess::errorOccurred, this, [process, fail](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            fail(-1);
            process->deleteLater();
        });
        connect(process, &QProcess::finished, this,
                [process, fail](int exitCode, QProcess::ExitStatus status) {
                    if (status == QProcess::NormalExit && exitCode != 0) fail(exitCode);
                    process->deleteLater();
                });
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(QStringLiteral("xdg-open"), {address.toString(QUrl::FullyEncoded)});
    }
};

}  // namespace

void installDesktopOpener() {
    static DesktopOpener* opener = new DesktopOpener(qApp);
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), opener, "open");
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
