// The reader of compiled-help files (chmlib): pages, pictures and style sheets of a .chm file
// served to the web view under a scheme of its own, so that relative links, pictures and
// anchors inside the file work as on a web site.
//   "mk:@MSITStore:/data/ref/grk/Book.chm::/Page%20One.htm#v4"
//     -> "orvanel-chm://<file key>/Page One.htm#v4"
#pragma once

#include "ui/platform/compiledhelp.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

struct chmFile;
class QWebEngineProfile;

namespace orvanel::ui {

inline constexpr char kCompiledHelpScheme[] = "orvanel-chm";

// Before the QApplication exists: registers the scheme with the web engine and installs the
// resolver of compiled-help addresses (the web views and F1 then use this reader).
void installCompiledHelpReader();

// Once the application runs: the profile's web views get the reader (a profile is given it
// when its first web view is made).
void installCompiledHelpHandlers(QWebEngineProfile* profile);

// One open compiled-help file.
class CompiledHelpFile {
public:
    static std::unique_ptr<CompiledHelpFile> open(const QString& path);
    ~CompiledHelpFile();
    CompiledHelpFile(const CompiledHelpFile&) = delete;
    CompiledHelpFile& operator=(const CompiledHelpFile&) = delete;

    // The stored name of a page ("/dir/Page.htm"), matched whatever its letter case;
    // nullopt when the file holds no such page.
    std::optional<QString> find(const QString& page) const;
    // The bytes of a stored object; nullopt when missing, unreadable or unreasonably large.
    std::optional<QByteArray> read(const QString& storedName) const;
    // The page shown when none is asked for: the file's default topic, else a usual start
    // page, else its first page.
    std::optional<QString> defaultTopic() const;

private:
    explicit CompiledHelpFile(chmFile* handle) : handle_(handle) {}
    chmFile* handle_;
};

// The default topic recorded in the bytes of a file's "#SYSTEM" object (empty when none).
QString defaultTopicOfSystem(const QByteArray& system);
// The title recorded there, as a help viewer captions the file (empty when none).
QString titleOfSystem(const QByteArray& system);
// The title of a compiled-help file; empty when it records none or cannot be read.
QString compiledHelpTitle(const QString& path);
// How a window showing a compiled-help file is captioned: its title, or its file name when it
// records none.
QString compiledHelpCaption(const QString& path);

// The page of an address split into its name (percent-decoded, "/" first) and its anchor.
struct CompiledHelpPage {
    QString name;
    QString anchor;
};
CompiledHelpPage splitCompiledHelpPage(const QString& page);

// The help file an address names, when it lies in the data folders (as a full path under
// either layer, or as a path written from the program folder, "\ref\x.chm"); backslashes and
// letter case do not matter. nullopt for files elsewhere or missing.
std::optional<QString> compiledHelpFileInData(const QString& fileInAddress);

// The address the web view loads for a compiled-help address; nullopt when its file is not
// a readable help file of the data folders. A missing page gives an address whose page says so.
std::optional<QUrl> resolveCompiledHelpAddress(const CompiledHelpAddress& address);

// Why the address's help file is not shown (French), the file named by its place in its folder,
// never by a full path: missing, outside the two folders, a link leading out of them, a path
// climbing out, not a regular file, too large, or no compiled help.
QString compiledHelpRefusal(const CompiledHelpAddress& address);

// Whether an address of the reader's own scheme names a help file the reader let through.
bool knownCompiledHelpAddress(const QUrl& address);

}  // namespace orvanel::ui
