// The program's data: paths written "\tools\prefs.ini" style, resolved over two layers.
// The data folder (read-only: modules/, lex/, tools/, ref/) lies under a writable user
// layer; reads look in the user layer first, every write goes to the user layer. A program
// run from its build tree also reads, last, the files its build drew (the keyboard pictures).
// Path components match whatever their letter case on disk; legacy paths are
// Windows-1252 bytes and are turned into UTF-8 file names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// The most a file read whole into memory may hold.
inline constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{1} << 30;
// The most a document handed by its path to a viewer's library (PDF, DjVu, compiled help,
// sound) may hold.
inline constexpr std::uintmax_t kMaxDocumentBytes = std::uintmax_t{4} << 30;

class DataFolder {
public:
    DataFolder() = default;
    DataFolder(std::filesystem::path dataDir, std::filesystem::path userDir, std::filesystem::path builtDir = {});

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& userDir() const { return userDir_; }

    // The existing file or folder for a legacy path, user layer first; nullopt when
    // neither layer has it.
    std::optional<std::filesystem::path> find(std::string_view legacyPath) const;
    bool exists(std::string_view legacyPath) const { return find(legacyPath).has_value(); }

    // The full path shown in messages and handed to viewers and other programs: the existing
    // file if any, else where a write would put it. ".." components are dropped, so the path
    // stays inside its layer.
    std::filesystem::path fullPath(std::string_view legacyPath) const;

    // The file a legacy path names, for messages (Windows-1252 text): its path inside the
    // data folder ("modules/LSG/lsgfr.txt"), the user layer holding the same folders; the
    // components that exist spelled as on disk.
    std::string placesLookedIn(std::string_view legacyPath) const;
    // "Le fichier <places looked in> est introuvable.", or, for a file that is there but
    // cannot be read (no permission, a folder in its place), the message that says so.
    std::string notFoundMessage(std::string_view legacyPath) const;
    // "Le fichier <places looked in> est introuvable ou vide.", for files that must hold
    // something; the same message as above for a file that cannot be read.
    std::string missingOrEmptyMessage(std::string_view legacyPath) const;
    // The message for a file that exists but cannot be read; nullopt when the file is
    // missing or readable.
    std::optional<std::string> unreadableMessage(std::string_view legacyPath,
                                                 std::uintmax_t limit = kMaxReadBytes) const;
    // The message for a text file that exists but cannot be read as text: unreadable as above,
    // or damaged (damagedTextReason); nullopt when the file is missing or a readable text.
    std::optional<std::string> unreadableTextMessage(std::string_view legacyPath) const;
    // The message of unreadableTextMessage, or when there is none, `missing` (a missing file).
    std::string textProblem(std::string_view legacyPath, std::string missing) const;

    // Where a write of this legacy path goes (user layer); parent folders are created.
    std::filesystem::path pathForWrite(std::string_view legacyPath) const;
    // The same path, nothing created.
    std::filesystem::path userPath(std::string_view legacyPath) const;
    // That path as message text (Windows-1252).
    std::string shownUserPath(std::string_view legacyPath) const;

    // The whole file, from the cache (reread when the file changes on disk);
    // nullptr when it cannot be read.
    std::shared_ptr<const std::string> read(std::string_view legacyPath) const;

    // Writes a working file whole to the user layer: temporary file, then rename, so a
    // reader never sees half a file and a failed write leaves the old file whole.
    bool writeWhole(std::string_view legacyPath, std::string_view bytes) const;

    // Writes a file the user wrote (a note, the settings, a list of theirs) whole, as
    // writeWhole does, and more: under the user layer's write lock, so that it never
    // interleaves with an append of another program instance, and synced to the disk
    // before it replaces the old file, so that a crash leaves the old or the new file.
    bool writeUserFile(std::string_view legacyPath, std::string_view bytes) const;

    // Appends to a file of the user layer; the first append copies the data layer's
    // file up so that nothing of it is lost. All or nothing: the whole new content is
    // written beside the file, synced and renamed over it, so a failed append (false)
    // leaves the file byte for byte as it was. The read of the old content and the rename
    // happen under the user layer's write lock: two program instances appending at once
    // both keep their entries.
    bool append(std::string_view legacyPath, std::string_view bytes) const;

private:
    std::optional<std::string> damagedTextMessage(std::string_view legacyPath) const;

    std::filesystem::path dataDir_;
    std::filesystem::path userDir_;
    std::filesystem::path builtDir_;  // read-only, under the data folder; empty when none
};

// Splits a legacy path into its components (backslashes or slashes; empty parts dropped).
std::vector<std::string> legacyPathComponents(std::string_view legacyPath);

// Looks for `components` under `root`, each component matched exactly or, failing that,
// ignoring letter case. Returns the path on disk when all match.
std::optional<std::filesystem::path> findCaseInsensitive(const std::filesystem::path& root,
                                                         const std::vector<std::string>& utf8Components);

// The checks every read of a file passes before the file is opened, for the program's own
// reads and for the libraries that open a path themselves: the path names a regular file (a
// device, a fifo or a socket is never opened: its read could block or never end), no larger
// than `limit`, that can be opened. The message for a file that exists but fails them ("… ne
// peut pas être lu : c'est un dossier.", "… existe mais ne peut pas être lu : accès
// refusé."); nullopt when the file is missing or passes.
std::optional<std::string> unreadableFileMessage(const std::filesystem::path& path,
                                                 std::uintmax_t limit = kMaxReadBytes);

// A file opened for reading once it passed those checks (opened without blocking, and checked
// again once open, so a file swapped meanwhile is refused too); closed when it goes.
class CheckedFile {
public:
    explicit CheckedFile(const std::filesystem::path& path, std::uintmax_t limit = kMaxReadBytes);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Its size when opened.
    std::uintmax_t size() const { return size_; }
    // Reads up to `bytes` bytes; how many were read (fewer at the end of the file or on an error).
    // With `nulls`, adds to it the null bytes read, counted piece by piece as each arrives.
    std::size_t read(char* into, std::size_t bytes, std::size_t* nulls = nullptr);

private:
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

// Reads a whole file through those checks (nullopt when it fails them or cannot be read).
// `nulls`, when given, gets the count of its null bytes, taken while reading.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, std::size_t* nulls = nullptr);

// Why the bytes of a text file (Windows-1252 lines) cannot be read as text: "il est vide",
// "il est en UTF-16", "il contient des octets nuls" (more than one byte in ten is null), "ce
// n'est pas un texte" (control characters where a text has none); nullopt for a text. Looks at
// a bounded sample, but for the null bytes, which are counted throughout (one fast pass).
std::optional<std::string> damagedTextReason(std::string_view bytes);
// The same with the null bytes already counted (`nulls` of them, as the reads count them).
std::optional<std::string> damagedTextReason(std::string_view bytes, std::size_t nulls);
// The null bytes in `bytes`.
std::size_t nullBytesIn(std::string_view bytes);
// A text (damagedTextReason takes it) with a few stray null bytes gets a blank for each, so
// that every reader and search reads it alike; anything else is left as it is. Whether it
// changed anything.
bool blankStrayNulls(char* bytes, std::size_t size);
// The same with the null bytes already counted: nothing to look at when there are none.
bool blankStrayNulls(char* bytes, std::size_t size, std::size_t nulls);

// Whole-file read through a process-wide cache keyed by path, size and modification time.
// The cache holds at most fileCacheLimit() bytes: the files used least recently go first
// (a file larger than the whole limit is read and handed out, not kept).
std::shared_ptr<const std::string> readFileCached(const std::filesystem::path& path);
inline constexpr std::size_t kDefaultFileCacheLimit = std::size_t{256} << 20;
// Sets the cache's limit in bytes (dropping files until it holds); returns the previous one.
std::size_t setFileCacheLimit(std::size_t bytes);

// Temporary file then rename; false (old file untouched) on failure. A path that is a
// symbolic link is written through: its target is replaced, the link stays. `durable`:
// the temporary file is synced before the rename and its folder after it. An HTML page
// (".htm", ".html") without a declaration of its encoding gets one (withEncodingDeclared, html.h).
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, bool durable = false);

// Removes what writes killed part way left in a folder and its subfolders: temporary
// files "<name>.tmp<pid>-<n>" whose process no longer runs, or a day old. Returns how many.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace orvanel
