// The Greek dictionary on full-size generated files: the gloss of every word of a 30-word
// verse over a 5,624-line lexicon and head-word list, the occurrences of a word over a
// whm.txt-layout New Testament (7,957 parsed verses), and both French→Greek passes.
#include "bench_data.h"
#include "core/dictionaries/greek/greek_dictionary.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace orvanel;

constexpr int kGreek = 5624;

std::string lemma(int n) {
    std::string word;
    for (int k = n; k > 0; k /= 20) word += static_cast<char>('a' + k % 20);
    return word + "oj";
}

struct Files {
    bench::BenchFolder folder{"greek-dictionary"};
    DataFolder data;
    std::vector<std::string> verse;
    Files() {
        std::string lexicon, heads, definitions, whm;
        for (int n = 1; n <= kGreek; ++n) {
            const std::string w = lemma(n);
            lexicon += w.substr(0, 1) + "/" + w.substr(1) + (n % 3 ? ";parole;discours;r\xE9" "cit\r\n" : ";;\r\n");
            heads += std::to_string(n) + ";" + w + "\r\n";
            definitions += std::to_string(n) + ";mot, parole; " + std::to_string(n % 300) + "\r\n";
        }
        folder.write("lex/DicogrNT2.csv", lexicon);
        folder.write("lex/nstrong.txt", heads);
        folder.write("lex/StrongNTfr.txt", definitions);
        for (int v = 0; v < 7957; ++v)
            whm += "Joh " + std::to_string(v / 40 + 1) + ":" + std::to_string(v % 40 + 1) +
                   "  VEn evn (pd) avrch/| avrch, (ndfsc) h+n eivmi, (viia3s) o` o` (dnms) lo,goj lo,goj (nnmsc) "
                   "kai. kai, (cc) o` o` (dnms) lo,goj lo,goj (nnmsc) h+n eivmi, (viia3s) pro.j pro,j (pa) to.n o` "
                   "(dams) qeo,n qeo,j (namsc) kai. kai, (cc) qeo.j qeo,j (nnmsc)\r\n";
        folder.write("modules/WHpars/whm.txt", whm);
        for (int i = 0; i < 30; ++i) verse.push_back(lemma(i * 173 + 5));
        data = folder.data();
    }
};

Files& files() {
    static Files all;
    return all;
}

void BM_GlossOfAVerse(benchmark::State& state) {
    auto& f = files();
    for (const auto& word : f.verse) fctDefinirGrec(f.data, word);
    for (auto _ : state)
        for (const auto& word : f.verse) benchmark::DoNotOptimize(fctDefinirGrec(f.data, word));
}
BENCHMARK(BM_GlossOfAVerse)->Unit(benchmark::kMillisecond);

void BM_GlossOfOneWord(benchmark::State& state) {
    auto& f = files();
    for (auto _ : state) benchmark::DoNotOptimize(fctDefinirGrec(f.data, f.verse[7]));
}
BENCHMARK(BM_GlossOfOneWord)->Unit(benchmark::kMicrosecond);

void BM_OccurrencesOverTheNewTestament(benchmark::State& state) {
    auto& f = files();
    greekOccurrences(f.data, "qeo/j");
    for (auto _ : state) benchmark::DoNotOptimize(greekOccurrences(f.data, "qeo/j"));
}
BENCHMARK(BM_OccurrencesOverTheNewTestament)->Unit(benchmark::kMillisecond);

void BM_FrenchToGreekBothPasses(benchmark::State& state) {
    auto& f = files();
    for (auto _ : state) benchmark::DoNotOptimize(fctDicoFrGrHtml(f.data, "parole"));
}
BENCHMARK(BM_FrenchToGreekBothPasses)->Unit(benchmark::kMillisecond);

}  // namespace
