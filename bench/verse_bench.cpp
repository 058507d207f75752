// One verse from a full-size verse-per-line text: the first fetch reads the file, the following
// ones find it in memory. The whole text is scanned either way, since the last line wins.
#include "core/catalogue/books.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

// About 5 MB: 66 books of 20 chapters of 30 verses, one verse a line.
std::string generatedBible() {
    std::string text;
    text.reserve(5'600'000);
    std::mt19937 random(11);
    const std::string words =
        "Au commencement Dieu cr\xE9""a les cieux et la terre~ la terre \xE9tait informe et vide ";
    for (const Book& book : kBooks)
        for (int c = 1; c <= 20; ++c)
            for (int v = 1; v <= 30; ++v) {
                text.append(book.key).append(" ").append(std::to_string(c)).append(":").append(std::to_string(v));
                text.append(" ").append(words, random() % 20, 60).append(words, 0, 50).append("\r\n");
            }
    return text;
}

struct Folder {
    fs::path root;
    fs::path file;
    std::size_t bytes = 0;
    Folder() {
        root = fs::temp_directory_path() / ("orvanel-verse-bench-" + std::to_string(std::random_device{}()));
        file = root / "data/modules/lsg/lsgfr.txt";
        fs::create_directories(file.parent_path());
        const std::string text = generatedBible();
        bytes = text.size();
        std::ofstream(file, std::ios::binary) << text;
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

const std::string& revelation() {
    static const std::string name = "R\xE9v\xE9lation";
    return name;
}

// Each iteration finds the file changed on disk, so the verse is fetched with a file read.
void BM_VerseFirstFetch(benchmark::State& state) {
    const DataFolder data = folder().data();
    auto stamp = fs::last_write_time(folder().file);
    for (auto _ : state) {
        state.PauseTiming();
        stamp += std::chrono::seconds(1);
        fs::last_write_time(folder().file, stamp);
        state.ResumeTiming();
        const VerseResult r = fctLireLSG(data, revelation(), "20", "15");
        if (!r.found()) state.SkipWithError("verse not found");
        benchmark::DoNotOptimize(r.text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder().bytes));
}
BENCHMARK(BM_VerseFirstFetch)->Unit(benchmark::kMillisecond);

// The file unchanged: the text stays in memory and only the scan runs.
void BM_VerseCachedFetch(benchmark::State& state) {
    const DataFolder data = folder().data();
    fctLireLSG(data, revelation(), "20", "15");
    for (auto _ : state) {
        const VerseResult r = fctLireLSG(data, revelation(), "20", "15");
        if (!r.found()) state.SkipWithError("verse not found");
        benchmark::DoNotOptimize(r.text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder().bytes));
}
BENCHMARK(BM_VerseCachedFetch)->Unit(benchmark::kMillisecond);

}  // namespace
