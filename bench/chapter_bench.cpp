// Chapter pages of a chapter near the end of a full-size verse-per-line text.
#include "core/catalogue/books.h"
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

// A whole Bible's worth (about 5 MB) of verse-per-line text: 66 books, 20 chapters of 30 verses.
std::string generatedBible() {
    std::string text;
    text.reserve(5'500'000);
    std::mt19937 random(7);
    const std::string words = "et dieu dit que la lumiere soit et la lumiere fut~ il vit que cela etait bon ";
    for (const auto& book : kBooks)
        for (int c = 1; c <= 20; ++c)
            for (int v = 1; v <= 30; ++v) {
                text.append(book.key).append(" ").append(std::to_string(c)).append(":").append(std::to_string(v));
                text.append(" ").append(words, random() % 20, 60).append(words, 0, 40).append("\r\n");
            }
    return text;
}

struct Folder {
    fs::path root;
    Folder() {
        root = fs::temp_directory_path() / ("orvanel-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "data/tools");
        fs::create_directories(root / "data/modules/NET");
        std::ofstream(root / "data/tools/stylelien.txt", std::ios::binary) << "<style>p{}</style>\r\n";
        std::ofstream(root / "data/modules/NET/net.txt", std::ios::binary) << generatedBible();
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    DataFolder data() const { return DataFolder(root / "data", root / "user"); }
};

const Folder& folder() {
    static Folder f;
    return f;
}

void BM_ChapterPageNearTheEnd(benchmark::State& state) {
    const DataFolder data = folder().data();
    for (auto _ : state) {
        auto page = fctLireNET2008(data, "Jude", "1", "5");
        if (page.path.empty()) state.SkipWithError("no page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ChapterPageNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_ExtractChapterNearTheEnd(benchmark::State& state) {
    const std::string text = generatedBible();
    const auto* net = chapter::findChapterVersion("NET");
    for (auto _ : state) {
        auto verses = chapter::extractChapterFromText(text, *net, "Jude", "20");
        benchmark::DoNotOptimize(verses);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ExtractChapterNearTheEnd)->Unit(benchmark::kMillisecond);

// The sample data's verse-per-line King James text, when it has been made.
void BM_ChapterPageKjvSample(benchmark::State& state) {
    const fs::path source = fs::path(ORVANEL_SOURCE_DATA_DIR);
    if (!fs::exists(source / "modules/KJV/kjv-vpl.txt") || !fs::exists(source / "tools/stylelien.txt")) {
        state.SkipWithError("sample KJV verse-per-line text not made");
        return;
    }
    const DataFolder data(source, folder().root / "user");
    chapter::ChapterVersion kjv = *chapter::findChapterVersion("NET");
    kjv.file = "\\modules\\KJV\\kjv-vpl.txt";
    for (auto _ : state) {
        auto page = readChapterPage(data, kjv, "3 Jean", "1", "5");
        if (page.path.empty()) state.SkipWithError("no page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ChapterPageKjvSample)->Unit(benchmark::kMillisecond);

}  // namespace
