// The LSG occurrence scan of a Strong number over a full-size text in the lsg.txt layout made
// from the Strong-tagged King James text (same tags; only the "-" of the verse labels differs),
// read through the data folder's cache as the window reads it, beside grep -c -F of the tag on
// the same file (beside_grep.h: cold and warm ratios).
#include "beside_grep.h"
#include "bench_data.h"
#include "core/hebrew/strong_tools.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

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
    const DataFolder data = f.folder.data();
    bench::besideGrep(state, {{"-c", "-F"}, "<" + number + ">", f.file}, f.file, [&] {
        const auto text = data.read("\\modules\\LSG\\lsg.txt");
        return text ? lsgStrongOccurrences(*text, number).references.size() : 0;
    });
}

void BM_lsgOccurrences_0430(benchmark::State& s) { scanBeside(s, "0430"); }
void BM_lsgOccurrences_05216(benchmark::State& s) { scanBeside(s, "05216"); }
BENCHMARK(BM_lsgOccurrences_0430)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_lsgOccurrences_05216)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
