// The Hebrew dictionary searches on the real lexicon files of the sample data: a French word
// over the 8,674 short definitions and the entry list, one head word of the entry list, and
// the occurrences of a number over a full-size NEG-layout text made from the Strong-tagged
// King James text (its tags are already "<0430>"; only the "-" of the verse labels differs).
#include "bench_data.h"
#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/dictionaries/shared/occurrences.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace orvanel;

const std::filesystem::path kSampleData = ORVANEL_SOURCE_DATA_DIR;

struct Files {
    bench::BenchFolder user{"hebrew-dictionary"};
    DataFolder data{kSampleData, user.data().userDir()};
    bool lexicons = data.exists("\\lex\\StrongATfr.txt") && data.exists("\\lex\\lststrongheb.txt");
    std::string neg;
    Files() {
        const auto kjv = data.read("\\modules\\KJV\\kjv-strong.txt");
        if (!kjv) return;
        // "Gen 1:1 ..." -> "Gen 1-1 ...": the first ":" of each line.
        neg = *kjv;
        bool lineStart = true;
        for (char& c : neg) {
            if (c == '\n') lineStart = true;
            else if (c == ':' && lineStart) {
                c = '-';
                lineStart = false;
            }
        }
    }
};

Files& files() {
    static Files all;
    return all;
}

void BM_FrenchSearchFather(benchmark::State& state) {
    auto& f = files();
    if (!f.lexicons) {
        state.SkipWithError("no Hebrew lexicon files: run scripts/make-sample-data");
        return;
    }
    fctFrancaisHebreuStrong(f.data, "father");  // first read fills the file cache
    for (auto _ : state) benchmark::DoNotOptimize(fctFrancaisHebreuStrong(f.data, "father"));
}
BENCHMARK(BM_FrenchSearchFather)->Unit(benchmark::kMillisecond);

void BM_OneHeadWord(benchmark::State& state) {
    auto& f = files();
    if (!f.lexicons) {
        state.SkipWithError("no Hebrew lexicon files: run scripts/make-sample-data");
        return;
    }
    hebrewEntryListWord(f.data, "8674");
    for (auto _ : state) benchmark::DoNotOptimize(hebrewEntryListWord(f.data, "8674"));
}
BENCHMARK(BM_OneHeadWord)->Unit(benchmark::kMicrosecond);

void BM_NegOccurrences(benchmark::State& state) {
    auto& f = files();
    if (f.neg.empty()) {
        state.SkipWithError("no Strong-tagged King James text: run scripts/make-sample-data");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(negOccurrences(f.neg, "430"));
}
BENCHMARK(BM_NegOccurrences)->Unit(benchmark::kMillisecond);

}  // namespace
