#pragma once
// The local pages of the web views. Every page, picture, style sheet, script, frame or document
// of the data folder and the user layer reaches the web engine by an address of the program's
// own, "orvanel-page://data/modules/TC/page.htm" (host "user" for the user layer), whose file the
// program opens and checks itself: the web engine never reads a file. Here are the address rules
// and the reading; the web views serve the bytes (ui/platform/local_pages.h).
#include "core/text/datafolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr char kLocalPageScheme[] = "orvanel-page";

enum class PageLayer { Data, User };

// A file of one layer: its path components (UTF-8, none empty, ".", ".." or holding "\", a
// NUL or a control character).
struct LocalPageAddress {
    PageLayer layer = PageLayer::Data;
    std::vector<std::string> components;
};

// The file an address names by its host ("data", "user", any letter case) and its
// percent-decoded path ("/modules/TC/page.htm"); nullopt for any other host, an empty path or
// a component that is not a plain name.
std::optional<LocalPageAddress> parseLocalPageAddress(std::string_view host, std::string_view decodedPath);

// The host and path of an address ("data", "/modules/TC/page.htm").
std::string localPageHost(PageLayer layer);
std::string localPagePath(const LocalPageAddress& address);

// The address of a file named by its full path, when the path lies in one of the two layers
// (lexically, or once the layer's own links are resolved); nullopt elsewhere.
std::optional<LocalPageAddress> localPageOfFile(const DataFolder& folder, const std::filesystem::path& file);

// The file a path names once every link is followed, when it lies in the data folder or the
// user layer; nullopt when it is missing or lies elsewhere.
std::optional<std::filesystem::path> realFileInDataFolders(const DataFolder& folder, const std::filesystem::path& file);

// What reading an address gave: its bytes, or nothing (a missing file), or the French message of
// a file that is there but refused (a fifo, a device, a folder, a file beyond the bound, a link
// to a file outside the two layers, a file with several names, a file that cannot be opened).
struct LocalPageRead {
    enum class Status { Served, Missing, Refused };
    Status status = Status::Missing;
    std::string bytes;
    std::string problem;          // Windows-1252, for Refused
    std::filesystem::path file;   // the file read (the named layer's, else the other's)
};

// Reads the file of an address: looked up in its layer, then in the other (components matched
// whatever their letter case), opened without blocking, then checked on the open file itself,
// so that a file swapped after the look-up is refused just the same: a regular file no larger
// than `limit`, with one name only (no hard link), whose real path lies in one of the two layers.
LocalPageRead readLocalPage(const DataFolder& folder, const LocalPageAddress& address,
                            std::uintmax_t limit = kMaxReadBytes);

// The page with a heading of its own first (after a byte-order mark, an XML declaration and a
// doctype, so that the page keeps its mode): a content security policy, which the page cannot
// lift. A page in UTF-16 or UTF-32 (by its byte-order mark) comes back in UTF-8.
std::string withPagePolicy(std::string_view html, std::string_view policy);

// What a local page or a help page may load and run: the files of the program's own schemes only
// (help addresses "mk:" lead to them), no request of a script (connect), and inline scripts and
// styles of the page itself.
inline constexpr char kLocalPagePolicy[] =
    "default-src orvanel-page: orvanel-chm: mk: 'unsafe-inline'; img-src orvanel-page: orvanel-chm: mk: data:; "
    "connect-src 'none'; base-uri orvanel-page: orvanel-chm:";

}  // namespace orvanel
