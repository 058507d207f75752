// The program's data: paths written "\tools\prefs.ini" style, resolved over two layers.
// The data folder (read-only: modules/, lex/, tools/, ref/) lies under a writable user
// layer; reads look in the user layer first, every write goes to the user layer.
// Path components match whatever their letter case on disk; legacy paths are
// Windows-1252 bytes and are turned into UTF-8 file names.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

class DataFolder {
public:
    DataFolder() = default;
    DataFolder(std::filesystem::path dataDir, std::filesystem::path userDir);

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& userDir() const { return userDir_; }

    // The existing file or folder for a legacy path, user layer first; nullopt when
    // neither layer has it.
    std::optional<std::filesystem::path> find(std::string_view legacyPath) const;
    bool exists(std::string_view legacyPath) const { return find(legacyPath).has_value(); }

    // The full path the legacy program would have shown or handed on: the existing file
    // if any, else where a write would put it.
    std::filesystem::path fullPath(std::string_view legacyPath) const;

    // The file a legacy path names, for messages (Windows-1252 text): its path inside the
    // data folder ("modules/LSG/lsgfr.txt"), the user layer holding the same folders; the
    // components that exist spelled as on disk.
    std::string placesLookedIn(std::string_view legacyPath) const;
    // "Le fichier <places looked in> est introuvable."
    std::string notFoundMessage(std::string_view legacyPath) const {
        return "Le fichier " + placesLookedIn(legacyPath) + " est introuvable.";
    }
    // "Le fichier <places looked in> est introuvable ou vide.", for files that must hold something.
    std::string missingOrEmptyMessage(std::string_view legacyPath) const {
        return "Le fichier " + placesLookedIn(legacyPath) + " est introuvable ou vide.";
    }

    // Where a write of this legacy path goes (user layer); parent folders are created.
    std::filesystem::path pathForWrite(std::string_view legacyPath) const;
    // The same path, nothing created.
    std::filesystem::path userPath(std::string_view legacyPath) const;

    // The whole file, from the cache (reread when the file changes on disk);
    // nullptr when it cannot be read.
    std::shared_ptr<const std::string> read(std::string_view legacyPath) const;

    // Writes the whole file to the user layer: temporary file, then rename, so a reader
    // never sees half a file and a failed write leaves the old file whole.
    bool writeWhole(std::string_view legacyPath, std::string_view bytes) const;

    // Appends to a file of the user layer; the first append copies the data layer's
    // file up so that nothing of it is lost. All or nothing: the whole new content is
    // written beside the file and renamed over it, so a failed append (false) leaves the
    // file byte for byte as it was.
    bool append(std::string_view legacyPath, std::string_view bytes) const;

private:
    std::filesystem::path dataDir_;
    std::filesystem::path userDir_;
};

// Splits a legacy path into its components (backslashes or slashes; empty parts dropped).
std::vector<std::string> legacyPathComponents(std::string_view legacyPath);

// Looks for `components` under `root`, each component matched exactly or, failing that,
// ignoring letter case. Returns the path on disk when all match.
std::optional<std::filesystem::path> findCaseInsensitive(const std::filesystem::path& root,
                                                         const std::vector<std::string>& utf8Components);

// Reads a whole file (nullopt when it cannot be opened).
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Whole-file read through a process-wide cache keyed by path, size and modification time.
std::shared_ptr<const std::string> readFileCached(const std::filesystem::path& path);

// Temporary file then rename; false (old file untouched) on failure. An HTML page (".htm",
// ".html") without a declaration of its encoding gets one (withEncodingDeclared, html.h).
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvanel
