// One verse of the generated KJV (French verse labels, read as comma fields, the last field
// with the label wins, so the whole text is scanned): the first fetch reads the file, the
// cached one finds it in memory; beside them a plain line scan of the same bytes.
#include "bench_data.h"
#include "core/readers/verse/french_label.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

struct Kjv {
    bench::BenchFolder dir{"kjv-bench"};
    fs::path file;
    std::string text;
    Kjv() {
        const auto bytes = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv.txt");
        if (bytes) text = *bytes;
        file = dir.write("modules/KJV/kjv.txt", text);
    }
};

const Kjv& kjv() {
    static Kjv k;
    return k;
}

const std::string kRevelation = "R\xE9v\xE9lation";

void fetch(benchmark::State& state, const DataFolder& data) {
    const VerseResult r = fctLireKJV(data, kRevelation, "22", "21");
    if (!r.found()) state.SkipWithError("Rev 22:21 not found: run scripts/make-sample-data");
    benchmark::DoNotOptimize(r.text.data());
}

// Each iteration finds the file changed on disk, so it is read again.
void BM_KjvVerseFirstFetch(benchmark::State& state) {
    const DataFolder data = kjv().dir.data();
    auto stamp = fs::last_write_time(kjv().file);
    for (auto _ : state) {
        state.PauseTiming();
        stamp += std::chrono::seconds(1);
        fs::last_write_time(kjv().file, stamp);
        state.ResumeTiming();
        fetch(state, data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kjv().text.size()));
}
BENCHMARK(BM_KjvVerseFirstFetch)->Unit(benchmark::kMillisecond);

void BM_KjvVerseCachedFetch(benchmark::State& state) {
    const DataFolder data = kjv().dir.data();
    fetch(state, data);
    for (auto _ : state) fetch(state, data);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kjv().text.size()));
}
BENCHMARK(BM_KjvVerseCachedFetch)->Unit(benchmark::kMillisecond);

// The yardstick: every line of the same bytes, each compared with the label.
void BM_KjvRawLineScan(benchmark::State& state) {
    const std::string_view text = kjv().text;
    const std::string_view label = "Rev-22-21-";
    for (auto _ : state) {
        LineCursor cursor(text);
        std::string_view line, hit;
        while (cursor.next(line))
            if (line.substr(0, label.size()) == label) hit = line;
        if (hit.empty()) state.SkipWithError("Rev 22:21 not found");
        benchmark::DoNotOptimize(hit.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_KjvRawLineScan)->Unit(benchmark::kMillisecond);

}  // namespace
