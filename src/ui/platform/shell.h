// The desktop's services: open a document or an address with its default application, write
// a mail, start a program.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

class QWidget;

namespace orvanel::ui {

// Builds an outside address from a fixed base and pieces of typed or data text. Every piece of
// text is percent-encoded (as UTF-8), so a blank, "&", "#", "?" or "/" in a word can never change
// what the address means; fixed address text written in the code is appended as it stands.
//   AddressBuilder("https://example.org/search?q=").text(word).fixed("&lang=fr").url()
class AddressBuilder {
public:
    explicit AddressBuilder(QString base) : address_(std::move(base)) {}
    AddressBuilder& text(std::string_view windows1252Bytes);
    AddressBuilder& text(const QString& text);
    AddressBuilder& fixed(const QString& addressText);
    const QString& toString() const { return address_; }
    QUrl url() const;

private:
    QString address_;
};

// The base followed by each part, every part percent-encoded.
QUrl buildAddress(const QString& base, std::initializer_list<std::string_view> parts);

// Percent-encodes one piece of text (Windows-1252 bytes, sent as UTF-8).
QString percentEncoded(std::string_view windows1252Bytes);

// Opens a web or mail address (http, https, mailto) with the default application. Any other
// address (javascript:, file:, smb:, an empty or relative one…) never leaves the program: it
// is refused with a message, and false is returned. A mail address leaves as sentMailAddress
// makes it. A local file goes through openDocument.
bool openAddress(const QUrl& address);

// The mail address that leaves the program for a "mailto:" address: rebuilt from its addresses
// and its to, cc, bcc, subject and body fields only (percent-encoded); any other field
// ("attach=", a heading) is left out, and the heading fields (addresses, subject) keep no line
// break, so that none can add a heading of its own. Any other address is returned as it is.
QUrl sentMailAddress(const QUrl& address);

// Refuses an address with the message of openAddress, whatever its scheme (a page's own
// navigation, a local file outside the data folder).
void refuseAddress(const QUrl& address);
// Refuses an address with the reason given ("L'adresse « … » n'est pas ouverte : <reason>").
void refuseAddress(const QUrl& address, const QString& reason);

// Shows a refusal message written in full (a document a page links to), as refuseAddress shows
// its own.
void sayRefusal(const QString& message);

// An address as the messages show it: a long one shortened in the middle ("http://site/…/page.htm"),
// so that the message box stays within a small screen.
QString shortAddress(const QString& address);

// Why openAddress refuses an address (the French message), or an empty text when it opens it.
QString addressRefusal(const QUrl& address);

// Where openAddress shows its refusal: a warning box by default; a test records it instead.
// Installs (or, with an empty function, removes) the hook; returns the previous one.
using AddressRefusalHook = std::function<void(const QString& message)>;
AddressRefusalHook setAddressRefusalHook(AddressRefusalHook hook);

// Opens a local file with its default application. Compiled-help (.chm) and DjVu (.djvu)
// files, which desktops seldom have a viewer for, go to the program's own reader instead
// (see setProgramReaderOpener). `from` is the window the user opened it from (the program's
// reader shows it in front of that window); none: the main window.
bool openDocument(const std::filesystem::path& file, QWidget* from = nullptr);

// Opens a local file as openDocument does, but tells `outcome` instead of the user: an empty
// text once the file is opened (the desktop's opener ended well, or is still at work after a
// few seconds), or the message that says why it was not, maybe later. An opener still at work
// that fails after all tells that failure too.
void openDocumentTellingOutcome(const std::filesystem::path& file, std::function<void(const QString& failure)> outcome);

// The document window installs what opens a .chm or .djvu file in a new window of its own.
using ProgramReaderOpener = std::function<bool(const std::filesystem::path&, QWidget* from)>;
void setProgramReaderOpener(ProgramReaderOpener opener);
bool isProgramReaderDocument(const std::filesystem::path& file);

// Opens a new mail message to the address, with the subject and body given.
QUrl mailAddress(const QString& to, const QString& subject = {}, const QString& body = {});
bool openMail(const QString& to, const QString& subject = {}, const QString& body = {});

// The desktop's opener (xdg-open), installed at start as what opens web, mail and file
// addresses. It runs apart from the program; when it cannot be started, or ends in failure
// (no program for the address, a missing file), the user is told over the active window.
void installDesktopOpener();

// That message, by the address and the opener's exit status (-1: the opener could not be started).
QString desktopOpenFailure(const QUrl& address, int exitCode);

// Starts a program with an argument list (no shell ever sees the arguments); false when it
// could not be started.
bool startProgram(const QString& program, const QStringList& arguments = {});

// What starts the program instead, when installed (a test records it); returns what
// startProgram returns. Installs (or, with an empty function, removes) it; returns the previous.
using ProgramStartHook = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStartHook setProgramStartHook(ProgramStartHook hook);

}  // namespace orvanel::ui
