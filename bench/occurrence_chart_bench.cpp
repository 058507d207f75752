// The occurrence chart's count over a scratch list of every verse label of kjv-vpl.txt
// (31,102 lines, the labels only) with the whole-Bible table, the list read through the data
// folder's cache, beside `grep -c -i -F "gen "` on the same list (one book where the chart
// counts 66; beside_grep.h: cold and warm ratios); then the same bytes as one damaged line with
// no line break, which must stay linear.
#include "beside_grep.h"
#include "bench_data.h"
#include "core/concordance/occurrence_chart.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

void BM_chartCountWholeBible__grep_one_book(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.list.empty()) {
        state.SkipWithError("kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    const DataFolder data = f.folder.data();
    long gen = 0;
    bench::besideGrep(state, {{"-c", "-i", "-F"}, "gen ", f.file}, f.file, [&] {
        const auto list = data.read("\\tools\\temp.txt");
        const auto counts = concordance::countBookHits(list ? *list : std::string(), concordance::kWholeBibleChartKeys);
        gen = counts[0];
        return gen;
    });
    state.counters["gen"] = static_cast<double>(gen);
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

BENCHMARK(BM_chartCountWholeBible__grep_one_book)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_chartCountOneDamagedLine)->Unit(benchmark::kMillisecond);
