// The LSG occurrence scan of a Strong number over a full-size text in the lsg.txt layout made
// from the Strong-tagged King James text (same tags; only the "-" of the verse labels differs),
// measured beside grep -c -F of the tag on the same file.
#include "bench_data.h"
#include "grep_peer.h"
#include "core/hebrew/strong_tools.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace orvanel;

struct Lsg {
    bench::BenchFolder folder{"hebrew-strong"};
    std::string text;
    std::filesystem::path file;
    Lsg() {
        const auto kjv = readFileBytes(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-strong.txt");
        if (!kjv) return;
        // "Gen 1:1 ..." -> "Gen 1-1 ...": the first ":" of each line.
        text = *kjv;
        bool lineStart = true;
        for (char& c : text) {
            if (c == '\n') lineStart = true;
            else if (c == ':' && lineStart) {
                c = '-';
                lineStart = false;
            }
        }
        file = folder.write("modules/LSG/lsg.txt", text);
    }
};

Lsg& lsg() {
    static Lsg all;
    return all;
}

void scanBeside(benchmark::State& state, const std::string& number) {
    Lsg& f = lsg();
    if (f.text.empty()) {
        state.SkipWithError("no Strong-tagged King James text: run scripts/make-sample-data");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double ms = 0;
    LsgOccurrences hits;
    for (auto _ : state) {
        const auto start = Clock::now();
        hits = lsgStrongOccurrences(f.text, number);
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(hits);
    }
    const bench::GrepRun peer = bench::grepCount({}, "<" + number + ">", f.file);
    state.counters["verses"] = static_cast<double>(hits.references.size());
    state.counters["grep_lines"] = static_cast<double>(peer.lines);
    state.counters["grep_ms"] = peer.ms;
    state.counters["ratio"] = peer.ms > 0 ? ms / static_cast<double>(state.iterations()) / peer.ms : 0;
}

void BM_lsgOccurrences_0430(benchmark::State& s) { scanBeside(s, "0430"); }
void BM_lsgOccurrences_05216(benchmark::State& s) { scanBeside(s, "05216"); }
BENCHMARK(BM_lsgOccurrences_0430)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lsgOccurrences_05216)->Unit(benchmark::kMillisecond);

}  // namespace
