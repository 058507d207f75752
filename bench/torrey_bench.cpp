// The topical index look-up on the whole of Nave's Topical Bible (the exported sample data),
// both files held in memory: a late topic and a word found by containment.
#include "core/dictionaries/english/torrey.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace orvanel {
namespace {

struct NavesFiles {
    std::string list, text;
    bool ok = false;
};

const NavesFiles& naves() {
    static const NavesFiles files = [] {
        NavesFiles f;
        const std::filesystem::path dir = std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/dictionnaires/torrey";
        auto list = readFileBytes(dir / "listetorrey.txt");
        auto text = readFileBytes(dir / "torrey.txt");
        if (list && text) f = {std::move(*list), std::move(*text), true};
        return f;
    }();
    return files;
}

void run(benchmark::State& state, const char* word) {
    const NavesFiles& f = naves();
    if (!f.ok) {
        state.SkipWithError("no exported topical index (scripts/make-sample-data)");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(fctTorrey(f.list, f.text, word));
}

void BM_TorreyLastTopic(benchmark::State& state) { run(state, "zuzims"); }
void BM_TorreyContainedWord(benchmark::State& state) { run(state, "love"); }
BENCHMARK(BM_TorreyLastTopic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorreyContainedWord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanel
