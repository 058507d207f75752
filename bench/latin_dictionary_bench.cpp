// The Latin–French dictionary on full-size generated files: a Latin analysis file of 100,000
// blocks and a dictionary of 40,000 lines, held in memory; the look-up of a form whose block
// and lemma line stand near the end (the budget: 10 ms), and a French search read to the end.
#include "core/dictionaries/latin/latin_dictionary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

std::string stem(int n) {
    std::string word;
    for (int k = n + 1; k > 0; k /= 20) word += static_cast<char>('a' + k % 20);
    return word;
}

struct Texts {
    std::string dictionary, analyses;
    Texts() {
        for (int n = 0; n < 40000; ++n)
            dictionary += stem(n) + "us, " + stem(n) + "i, m.: mot, parole " + std::to_string(n) + ", chose\r\n";
        for (int n = 0; n < 100000; ++n) {
            const std::string lemma = stem(n % 40000) + "us";
            analyses += "*" + stem(n) + "o\r\n" + stem(n) + "-o N 2 1 DAT S M\r\n" + stem(n) +
                        "-o N 2 1 ABL S M\r\n" + lemma + ", " + stem(n % 40000) + "i  N M\r\nword; thing\r\n";
        }
    }
};

const Texts& texts() {
    static const Texts t;
    return t;
}

void BM_LatinLateForm(benchmark::State& state) {
    const Texts& t = texts();
    const std::string form = stem(99990) + "o";
    for (auto _ : state) {
        LatinLookup r = latinFrenchLookup(t.dictionary, t.analyses, form, false);
        if (r.analyses.size() != 2 || !r.meanings) state.SkipWithError("late form not found");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LatinLateForm)->Unit(benchmark::kMillisecond);

void BM_FrenchLatinWholeFile(benchmark::State& state) {
    const Texts& t = texts();
    for (auto _ : state) {
        FrenchLatinLookup r = frenchLatinLookup(t.dictionary, "chose");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_FrenchLatinWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace
