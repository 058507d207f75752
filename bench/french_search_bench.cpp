// The multi-criteria search's French procedures over a full-size Bible (the KJV of the sample
// data standing in for the French text), in memory and cold (file changed, read and folded
// again), each beside `grep -c -i -w -F` on the same file, run as a child process in the same
// benchmark: its time (grep_ms), its line count (grep_lines) and our time over its (ratio).
// And the text as one damaged line, at a quarter, half and full size: the time stays linear.
#include "bench_data.h"
#include "grep_peer.h"
#include "core/search/dispatch.h"
#include "core/search/french_search.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orvanel;
using namespace orvanel::search;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kKjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt";

struct Fixture {
    bench::BenchFolder folder{"frenchsearch"};
    DataFolder data;
    fs::path file;
    std::optional<std::string> text;
    Fixture() : text(readFileBytes(kKjv)) {
        if (!text) return;
        file = folder.write("modules/lsg/lsgfr.txt", *text);
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// One search per iteration; `cold` changes the file's time first so that it is read and
// folded again.
void searchBeside(benchmark::State& state, SearchProcedure procedure, const std::string& words, bool cold) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    const SearchRequest request = makeRequest(words, "", false, "bible");
    procedure(f.data, request);  // warm the cache
    SearchResults results;
    double ms = 0;
    int stamp = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            std::error_code ec;
            fs::last_write_time(f.file, fs::file_time_type::clock::now() + std::chrono::seconds(++stamp), ec);
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        results = procedure(f.data, request);
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(results);
    }
    const auto grep = bench::grepCount({"-i", "-w"}, words, f.file);
    state.counters["passages"] = static_cast<double>(results.passages);
    state.counters["occurrences"] = static_cast<double>(results.occurrences);
    state.counters["grep_lines"] = static_cast<double>(grep.lines);
    state.counters["grep_ms"] = grep.ms;
    state.counters["ratio"] = grep.ms > 0 ? ms / static_cast<double>(state.iterations()) / grep.ms : 0;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.text->size()));
}

void BM_fctRechLSG9_God(benchmark::State& s) { searchBeside(s, fctRechLSG9, "God", false); }
void BM_fctRechLSG9_theLORD(benchmark::State& s) { searchBeside(s, fctRechLSG9, "the LORD", false); }
void BM_fctRechLSG1_God(benchmark::State& s) { searchBeside(s, fctRechLSG1, "God", false); }
void BM_fctRechLSG1_LORDGod(benchmark::State& s) { searchBeside(s, fctRechLSG1, "LORD God", false); }
void BM_fctRechLSG1_the(benchmark::State& s) { searchBeside(s, fctRechLSG1, "the", false); }
void BM_fctRechLSG9_God_cold(benchmark::State& s) { searchBeside(s, fctRechLSG9, "God", true); }
void BM_fctRechLSG9_theLORD_cold(benchmark::State& s) { searchBeside(s, fctRechLSG9, "the LORD", true); }
void BM_fctRechLSG1_God_cold(benchmark::State& s) { searchBeside(s, fctRechLSG1, "God", true); }
void BM_fctRechLSG1_LORDGod_cold(benchmark::State& s) { searchBeside(s, fctRechLSG1, "LORD God", true); }
void BM_fctRechLSG1_the_cold(benchmark::State& s) { searchBeside(s, fctRechLSG1, "the", true); }
BENCHMARK(BM_fctRechLSG9_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG9_theLORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG1_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG1_LORDGod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG1_the)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG9_God_cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG9_theLORD_cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG1_God_cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG1_LORDGod_cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechLSG1_the_cold)->Unit(benchmark::kMillisecond);

// The whole text as one line (line breaks turned to blanks), cut to 1/arg of its size.
void BM_fctRechLSG1_OneDamagedLine(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    std::string line = f.text->substr(0, f.text->size() / static_cast<std::size_t>(state.range(0)));
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    bench::BenchFolder folder("frenchsearch-line");
    folder.write("modules/lsg/lsgfr.txt", line);
    const DataFolder data = folder.data();
    const SearchRequest request = makeRequest("God", "", false, "bible");
    SearchResults results = fctRechLSG1(data, request);
    for (auto _ : state) {
        results = fctRechLSG1(data, request);
        benchmark::DoNotOptimize(results);
    }
    state.counters["occurrences"] = static_cast<double>(results.occurrences);
    state.SetComplexityN(static_cast<std::int64_t>(line.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_fctRechLSG1_OneDamagedLine)->Arg(4)->Arg(2)->Arg(1)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
