// What the fuzz targets share: the input cut into text fields, and a data folder over a
// temporary folder into which a target writes the input as data files.
#pragma once

#include "core/text/cp1252.h"
#include "core/text/datafolder.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace orvanel::fuzz {

// The input as text fields, taken in order: `line` gives the bytes up to the next "\n" (all
// that is left when there is none), `rest` all that is left, `byte` one byte (0 at the end).
class Fields {
public:
    Fields(const std::uint8_t* data, std::size_t size) : text_(reinterpret_cast<const char*>(data), size) {}

    std::string_view line() {
        const std::size_t end = text_.find('\n');
        const std::string_view field = text_.substr(0, end);
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
        return field;
    }
    // The bytes up to a line "@@" (all that is left when there is none); the mark is passed over.
    std::string_view upToMark() {
        const std::size_t cut = text_.find("\n@@\n");
        const std::string_view field = text_.substr(0, cut);
        text_.remove_prefix(cut == std::string_view::npos ? text_.size() : cut + 4);
        return field;
    }
    std::string_view rest() {
        const std::string_view field = text_;
        text_ = {};
        return field;
    }
    unsigned char byte() {
        if (text_.empty()) return 0;
        const auto c = static_cast<unsigned char>(text_[0]);
        text_.remove_prefix(1);
        return c;
    }

private:
    std::string_view text_;
};

// A data folder (data and user layers) under the system's temporary folder, made on first use
// and removed at exit (libFuzzer may end without running exit handlers: scripts/fuzz gives each
// target a temporary folder of its own and removes it). `put` writes a file of the data layer; `clear` removes what the previous
// input left in both layers (but for the shared paths, which always hold the latest input), so
// that every input runs alone.
class Folder {
public:
    static Folder& instance() {
        static Folder folder;
        return folder;
    }

    const DataFolder& data() const { return data_; }

    void put(std::string_view legacyPath, std::string_view bytes) {
        const std::filesystem::path path = dataPath(legacyPath);
        write(path, bytes);
        written_.push_back(path);
    }

    // The same bytes under many paths for the cost of one write: the paths are hard links to
    // one file, made on first use and kept, and the file is rewritten in place.
    void putShared(const std::vector<std::string>& legacyPaths, std::string_view bytes) {
        const std::filesystem::path shared = root_ / "shared";
        write(shared, bytes);
        std::error_code ec;
        for (const std::string& legacyPath : legacyPaths) {
            const std::filesystem::path path = dataPath(legacyPath);
            if (std::filesystem::exists(path, ec)) continue;
            std::filesystem::create_directories(path.parent_path(), ec);
            std::filesystem::create_hard_link(shared, path, ec);
        }
    }

    void clear() {
        std::error_code ec;
        for (const auto& path : written_) std::filesystem::remove(path, ec);
        written_.clear();
        std::filesystem::remove_all(root_ / "user", ec);
        std::filesystem::create_directories(root_ / "user", ec);
    }

private:
    std::filesystem::path dataPath(std::string_view legacyPath) const {
        std::filesystem::path path = root_ / "data";
        for (const std::string& part : legacyPathComponents(legacyPath)) path /= std::filesystem::u8path(cp1252ToUtf8(part));
        return path;
    }

    void write(const std::filesystem::path& path, std::string_view bytes) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A time of its own, so that the file cache never serves an earlier input's bytes of
        // the same size written within the same clock tick.
        std::filesystem::last_write_time(path, start_ + std::chrono::seconds(++stamp_), ec);
    }

    Folder()
        : root_(std::filesystem::temp_directory_path() / ("orvanel-fuzz-" + std::to_string(::getpid()))),
          data_(root_ / "data", root_ / "user") {
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "user");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(instance().root_, ec);
        });
    }

    std::filesystem::path root_;
    DataFolder data_;
    std::vector<std::filesystem::path> written_;
    std::filesystem::file_time_type start_ = std::filesystem::file_time_type::clock::now();
    std::int64_t stamp_ = 0;
};

// Stops the run (a crash for the fuzzer) when two results that must agree do not.
inline void check(bool holds) {
    if (!holds) std::abort();
}

// Whether `message` is what a reader may say of its file `legacyPath` holding fuzzed bytes: that
// the file cannot be read ("Le fichier <path> ne peut pas être lu : <why>.": empty, UTF-16,
// not a text...), or that it was not found ("Le fichier <path> est introuvable[ ou vide].", or
// the reader's own `notFound`). Which bytes make a text damaged is the data folder's rule:
// the message's form is checked, not the reason, so that any input may give it or a result.
inline bool isFileMessage(const DataFolder& data, std::string_view message, std::string_view legacyPath,
                          std::string_view notFound = {}) {
    const std::string file = "Le fichier " + data.placesLookedIn(legacyPath);
    const std::string unreadable = file + " ne peut pas \xEAtre lu : ";
    if (message.starts_with(unreadable) && message.size() > unreadable.size() + 1 && message.ends_with('.'))
        return true;
    return message == file + " est introuvable." || message == file + " est introuvable ou vide." ||
           (!notFound.empty() && message == notFound);
}

}  // namespace orvanel::fuzz
