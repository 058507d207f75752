// The Latin glossed links of a 30-word Vulgate verse over a 40,000-entry analysis file and a
// 20,000-line Latin-French dictionary: each word's entry is found through an index of the
// analysis file; the French meaning comes from the dictionary look-up.
#include "bench_data.h"
#include "core/views/glossed_latin.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

std::string form(int n) {
    std::string word;
    for (int k = n; k > 0; k /= 20) word += static_cast<char>('a' + k % 20);
    return word;
}

struct Files {
    bench::BenchFolder folder{"glossed-latin"};
    DataFolder data;
    std::string verse;
    Files() {
        std::string analyses, dictionary;
        for (int n = 1; n <= 40000; ++n) {
            const std::string f = form(n);
            analyses += "*" + f + "\r\n" + f + "-um N 2 2 NOM S N\r\n" + f + "-um N 2 2 ACC S N\r\n" + f + "um, " + f +
                        "i  N N\r\nword; proverb\r\n";
        }
        for (int n = 1; n <= 20000; ++n) dictionary += form(n) + "um, i, n.: mot, parole, verbe, expression\r\n";
        folder.write("lex/LVD.raw", analyses);
        folder.write("lex/fralat.raw", dictionary);
        for (int i = 0; i < 30; ++i) verse += (i ? " " : "") + form((i * 1231) % 40000 + 1);
        data = folder.data();
    }
};

void BM_VulgateLinksOfAThirtyWordVerse(benchmark::State& state) {
    static Files f;
    fctLemmatiserVulgate(f.data, f.verse);
    for (auto _ : state) benchmark::DoNotOptimize(fctLemmatiserVulgate(f.data, f.verse));
}
BENCHMARK(BM_VulgateLinksOfAThirtyWordVerse)->Unit(benchmark::kMillisecond);

}  // namespace
