// The multi-criteria search's French procedures over a full-size Bible (the KJV of the sample
// data standing in for the French text, "Gen 1:1 text" lines), beside `grep -c -i -w -F` on the
// same file (beside_grep.h: cold and warm ratios). Whole words, letter case ignored, the whole
// Bible: for the all-words search of two words, grep seeks the first word and a second grep the
// other among its lines. Phrases and a rare word also over sixteen times the text. And the text
// as one damaged line, at a quarter, half and full size: the time stays linear.
#include "beside_grep.h"
#include "bench_data.h"
#include "core/search/dispatch.h"
#include "core/search/french_search.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvanel;
using namespace orvanel::search;
namespace fs = std::filesystem;

const fs::path kKjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt";

// The sample's text, `times` times over (its verses repeated).
struct Fixture {
    bench::BenchFolder folder{"frenchsearch"};
    DataFolder data;
    fs::path file;
    std::optional<std::string> text;
    explicit Fixture(int times = 1) : text(readFileBytes(kKjv)) {
        if (!text) return;
        std::string all;
        all.reserve(text->size() * static_cast<std::size_t>(times));
        for (int i = 0; i < times; ++i) all += *text;
        text = std::move(all);
        file = folder.write("modules/lsg/lsgfr.txt", *text);
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}
Fixture& sixteenTimes() {
    static Fixture f(16);
    return f;
}

// `words` searched by the procedure; grep seeks `grepWords` as whole words, letter case ignored,
// its lines piped through a grep for each of `moreWords` (an all-words search of several words).
void searchBeside(benchmark::State& state, SearchProcedure procedure, const std::string& words,
                  const std::string& grepWords, Fixture& f = fixture(), const std::vector<std::string>& moreWords = {}) {
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    const SearchRequest request = makeRequest(words, "", false, "bible");
    bench::GrepWork peer{{"-c", "-i", "-w", "-F"}, grepWords, f.file};
    if (!moreWords.empty()) {
        peer.arguments.erase(peer.arguments.begin());
        for (std::size_t k = 0; k < moreWords.size(); ++k) {
            peer.then.push_back({"grep", "-i", "-w", "-F", "--", moreWords[k]});
            if (k + 1 == moreWords.size()) peer.then.back().insert(peer.then.back().begin() + 1, "-c");
        }
    }
    bench::besideGrep(state, peer, f.file, [&] { return procedure(f.data, request).passages; });
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.text->size()));
}

void BM_fctRechLSG9_God(benchmark::State& s) { searchBeside(s, fctRechLSG9, "God", "God"); }
void BM_fctRechLSG9_theLORD(benchmark::State& s) { searchBeside(s, fctRechLSG9, "the LORD", "the LORD"); }
// A phrase of short common words: looked for from its rarest word.
void BM_fctRechLSG9_theSonOfMan(benchmark::State& s) { searchBeside(s, fctRechLSG9, "the son of man", "the son of man"); }
void BM_fctRechLSG1_God(benchmark::State& s) { searchBeside(s, fctRechLSG1, "God", "God"); }
void BM_fctRechLSG1_the(benchmark::State& s) { searchBeside(s, fctRechLSG1, "the", "the"); }
// grep seeks the first word, a second grep the other among its lines.
void BM_fctRechLSG1_LORD_God(benchmark::State& s) { searchBeside(s, fctRechLSG1, "LORD God", "LORD", fixture(), {"God"}); }
BENCHMARK(BM_fctRechLSG9_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechLSG9_theLORD)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechLSG9_theSonOfMan)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechLSG1_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechLSG1_the)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechLSG1_LORD_God)->Unit(benchmark::kMillisecond)->Iterations(15);

// Phrases and a rare word over the text and over sixteen times it (arg): the ratios hold as the
// text grows.
void BM_phrase(benchmark::State& s, const char* words) {
    searchBeside(s, fctRechLSG9, words, words, s.range(0) == 16 ? sixteenTimes() : fixture());
}
void BM_rareWord(benchmark::State& s, const char* word) {
    searchBeside(s, fctRechLSG1, word, word, s.range(0) == 16 ? sixteenTimes() : fixture());
}
BENCHMARK_CAPTURE(BM_phrase, in_the_beginning, "in the beginning")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_phrase, and_it_came_to_pass, "and it came to pass")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_phrase, unto_the_lord, "unto the lord")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_phrase, the_son_of_man, "the son of man")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_rareWord, charity, "charity")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(15);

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
