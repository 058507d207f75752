// Full-size texts made inside the benchmarks, and a throw-away data folder to hold them.
#pragma once

#include "core/catalogue/books.h"
#include "core/text/datafolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace orvanel::bench {

// About 5 MB of verse-per-line text: 66 books of 20 chapters of 30 verses, one verse a line
// ("Gen 1:1 text", "~" for ",", CR LF).
inline std::string generatedVersePerLineBible(unsigned seed = 7) {
    std::string text;
    text.reserve(5'600'000);
    std::mt19937 random(seed);
    const std::string words =
        "Au commencement Dieu cr\xE9""a les cieux et la terre~ la terre \xE9tait informe et vide ";
    for (const Book& book : kBooks)
        for (int c = 1; c <= 20; ++c)
            for (int v = 1; v <= 30; ++v) {
                text.append(book.key).append(" ").append(std::to_string(c)).append(":").append(std::to_string(v));
                text.append(" ").append(words, random() % 20, 60).append(words, 0, 45).append("\r\n");
            }
    return text;
}

// A data folder under the system's temporary folder, removed at the end.
class BenchFolder {
public:
    explicit BenchFolder(std::string_view name)
        : root_(std::filesystem::temp_directory_path() /
                (std::string("orvanel-") + std::string(name) + "-" + std::to_string(std::random_device{}()))) {}
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Writes a file of the data layer ("modules/NET/net.txt"); returns its path.
    std::filesystem::path write(const std::string& relative, std::string_view bytes) const {
        const auto path = root_ / "data" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Writes a file of the user layer; returns its path.
    std::filesystem::path writeUser(const std::string& relative, std::string_view bytes) const {
        const auto path = root_ / "user" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    DataFolder data() const { return DataFolder(root_ / "data", root_ / "user"); }
    std::filesystem::path userDir() const { return root_ / "user"; }

private:
    std::filesystem::path root_;
};

}  // namespace orvanel::bench
