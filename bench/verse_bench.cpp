// One verse from a full-size verse-per-line text: the first fetch reads the file, the following
// ones find it in memory. The whole text is scanned either way, since the last line wins.
#include "bench_data.h"
#include "core/readers/verse/verse_per_line.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

struct Folder {
    bench::BenchFolder dir{"verse-bench"};
    fs::path file;
    std::size_t bytes = 0;
    Folder() {
        const std::string text = bench::generatedVersePerLineBible(11);
        bytes = text.size();
        file = dir.write("modules/lsg/lsgfr.txt", text);
    }
    DataFolder data() const { return dir.data(); }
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
