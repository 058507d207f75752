// The concordance's inline scan of "KJV" over the real kjv.txt of the sample data, beside
// `grep -c -i -w -F` on the same file run as a child process in the same benchmark: its time
// (grep_ms), its line count (grep_lines) and our time over its (ratio).
#include "bench_data.h"
#include "grep_peer.h"
#include "core/concordance/concordance.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>


namespace {

using namespace orvanel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kKjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv.txt";

struct Fixture {
    bench::BenchFolder folder{"concordance"};
    DataFolder data;
    fs::path file;
    std::optional<std::string> text;
    Fixture() : text(readFileBytes(kKjv)) {
        if (!text) return;
        file = folder.write("modules/KJV/kjv.txt", *text);
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void scanBeside(benchmark::State& state, const std::string& word) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv.txt is missing (made by set-up)");
        return;
    }
    concordance::concordanceSearch(f.data, "KJV", word);  // warm the cache
    concordance::ConcordanceResult result;
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        result = concordance::concordanceSearch(f.data, "KJV", word);
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(result);
    }
    const bench::GrepRun peer = bench::grepCount({"-i", "-w"}, word, f.file);
    const long grepLines = peer.lines;
    const double grep = peer.ms;
    state.counters["verses"] = static_cast<double>(result.verses);
    state.counters["occurrences"] = static_cast<double>(result.occurrences);
    state.counters["grep_lines"] = static_cast<double>(grepLines);
    state.counters["grep_ms"] = grep;
    state.counters["ratio"] = grep > 0 ? ms / static_cast<double>(state.iterations()) / grep : 0;
}

void BM_concordanceKJV_God(benchmark::State& s) { scanBeside(s, "God"); }
void BM_concordanceKJV_LORD(benchmark::State& s) { scanBeside(s, "LORD"); }
void BM_concordanceKJV_the(benchmark::State& s) { scanBeside(s, "the"); }
BENCHMARK(BM_concordanceKJV_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_concordanceKJV_LORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_concordanceKJV_the)->Unit(benchmark::kMillisecond);

}  // namespace
