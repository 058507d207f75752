// The Hebrew dictionary searches on full-size generated files: a French word over the 8,674
// short definitions and the entry list, and the occurrences of a number over a
// verse-per-line NEG-layout Bible (about 31,000 tagged verses).
#include "bench_data.h"
#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/dictionaries/shared/occurrences.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

constexpr int kHebrew = 8674;

struct Files {
    bench::BenchFolder folder{"hebrew-dictionary"};
    DataFolder data;
    std::string neg;
    Files() {
        std::string definitions, entries;
        for (int n = 1; n <= kHebrew; ++n) {
            definitions += std::to_string(n) + (n % 400 == 0 ? ";chief father, ancestor; " : ";light, lumi\xE8re; ") +
                           std::to_string(n % 300) + "\r\n";
            entries += "Word: ba" + std::to_string(n) + " Pronunc: awb\r\nStrong: #H" + std::to_string(n) + " 'M\r\n";
        }
        folder.write("lex/StrongATfr.txt", definitions);
        folder.write("lex/lststrongheb.txt", entries);
        for (int book = 0; book < 66; ++book)
            for (int c = 1; c <= 20; ++c)
                for (int v = 1; v <= 24; ++v)
                    neg += "Gen " + std::to_string(c) + "-" + std::to_string(v) +
                           " Au commencement <07225>~ Dieu <0430> cr\xE9" "a <01254> (8804) les cieux <08064> et "
                           "<0853> la terre <0776>.\r\n";
        folder.write("modules/NEG/neg.txt", neg);
        data = folder.data();
    }
};

Files& files() {
    static Files all;
    return all;
}

void BM_FrenchSearchFather(benchmark::State& state) {
    auto& f = files();
    fctFrancaisHebreuStrong(f.data, "father");
    for (auto _ : state) benchmark::DoNotOptimize(fctFrancaisHebreuStrong(f.data, "father"));
}
BENCHMARK(BM_FrenchSearchFather)->Unit(benchmark::kMillisecond);

void BM_NegOccurrences(benchmark::State& state) {
    auto& f = files();
    for (auto _ : state) benchmark::DoNotOptimize(negOccurrences(f.neg, "430"));
}
BENCHMARK(BM_NegOccurrences)->Unit(benchmark::kMillisecond);

}  // namespace
