// The reader of local pages for the web views: every file of the data folder and the user layer
// that a page, a frame, a picture, a style sheet, a script or a link asks for is read by the
// program (core/text/local_pages.h) and served under its own scheme; the web engine is never
// given a "file:" address.
//   file:///…/data/modules/TC/page.htm -> orvanel-page://data/modules/TC/page.htm
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <optional>

class QWebEngineProfile;

namespace orvanel::ui {

// Before the QApplication exists: registers the scheme with the web engine.
void registerLocalPageScheme();

// Once the application runs: the profile gets the reader.
void installLocalPageHandler(QWebEngineProfile* profile);

bool isLocalPageAddress(const QUrl& address);

// A local page address asked for as a window's page (by the request guard): a file of any kind
// that cannot be served there gets a page saying why, where a picture would stay missing.
void noteAskedAsPage(const QUrl& address);

// Whether a file of this name is served in a type whose documents run their scripts without the
// program's policy heading (SVG, XML): such a file is shown as a picture only, never as a page,
// a frame or an object.
bool servedAsXmlDocument(const QString& name);

// The address the web view loads for a local file address (or a full path), keeping its query
// and anchor; an empty address for a file outside the two layers.
QUrl localPageAddress(const QUrl& fileAddress);
QUrl localPageAddress(const QString& file);

// The local page address of a layer's own folder named by its "file:" address (with or without
// its final slash), "orvanel-page://data/" or "orvanel-page://user/"; empty for any other address.
QUrl layerFolderPageAddress(const QUrl& fileAddress);

// The page with a base written in it as a file address ("<base href=\"file:///…\">") turned into
// the local page address, so that its relative links keep their place.
QByteArray withLocalBase(const QByteArray& html);

// The file a local page address names (the named layer's, else the other's, links not
// followed); empty when it names none.
QString fileOfLocalPage(const QUrl& address);

// The "file:" address of the file a local page address names (with its anchor); any other
// address as it is.
QUrl shownFileAddress(const QUrl& address);

// A file's real path (links followed) when it lies in the data folder or the user layer;
// nullopt elsewhere or when missing. Documents (PDF, DjVu, compiled help) pass it before their
// readers open them.
std::optional<QString> documentInDataFolders(const QString& file);

// A document's name as the messages give it: its path in the data folder or the user folder
// ("ref/heb/Driver.djvu"), or only its file name when it lies elsewhere (a message never shows a
// full path of the machine).
QString documentName(const QString& file);

// Why a document (PDF, DjVu, compiled help) is not opened, in French, ending with a full stop:
// missing, outside the two folders, a link leading out of them, a folder, not a regular file,
// larger than `limit`, a file with several names (hard links), not readable; nullopt when its
// reader may open it.
std::optional<QString> documentRefusal(const QString& file, std::uintmax_t limit);

}  // namespace orvanel::ui
