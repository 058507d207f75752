// The occurrence chart's count over a scratch list of every verse label of kjv-vpl.txt
// (31,102 lines, the labels only) with the whole-Bible table, beside `grep -c -i -F "gen "` on
// the same list run as a child process in the same benchmark (grep_ms, ratio); then the same
// bytes as one damaged line with no line break, which must stay linear.
#include "bench_data.h"
#include "grep_peer.h"
#include "core/concordance/occurrence_chart.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

struct Fixture {
    bench::BenchFolder folder{"charts"};
    fs::path file;
    std::string list;
    Fixture() {
        const auto vpl = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt");
        if (!vpl) return;
        for (std::string_view rest = *vpl; !rest.empty();) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            const std::size_t colon = line.find(':');
            const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
            if (blank != std::string_view::npos) list.append(line.substr(0, blank)).append("\r\n");
        }
        file = folder.write("tools/temp.txt", list);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_chartCountWholeBible(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.list.empty()) {
        state.SkipWithError("kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    long gen = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto counts = concordance::countBookHits(f.list, concordance::kWholeBibleChartKeys);
        gen = counts[0];
        benchmark::DoNotOptimize(counts.data());
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const bench::GrepRun peer = bench::grepCount({"-i"}, "gen ", f.file);
    state.counters["gen"] = static_cast<double>(gen);
    state.counters["grep_lines"] = static_cast<double>(peer.lines);
    state.counters["grep_ms"] = peer.ms;
    state.counters["ratio"] = peer.ms > 0 ? ms / static_cast<double>(state.iterations()) / peer.ms : 0;
}

void BM_chartCountOneDamagedLine(benchmark::State& state) {
    Fixture& f = fixture();
    std::string damaged = f.list;
    std::replace(damaged.begin(), damaged.end(), '\n', ' ');
    std::replace(damaged.begin(), damaged.end(), '\r', 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(concordance::countBookHits(damaged, concordance::kWholeBibleChartKeys).data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(damaged.size()));
}

}  // namespace

BENCHMARK(BM_chartCountWholeBible)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_chartCountOneDamagedLine)->Unit(benchmark::kMillisecond);
