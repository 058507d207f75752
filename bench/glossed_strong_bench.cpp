// The Strong-tagged glossed links of a 30-word verse over full-size Strong lexicons (5,624 Greek
// and 8,674 Hebrew records) and a Robinson table: each word costs one indexed record look-up.
#include "bench_data.h"
#include "core/views/glossed_strong.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

std::string key(int n) {
    std::string k = std::to_string(n);
    return std::string(5 - k.size(), '0') + k;
}

std::string lexicon(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += key(n) + "\r\nlogos \\log'-os\\n\r\nfrom G3004; something said (including the thought); by implication "
                         "a topic (subject of discourse), also reasoning (the mental faculty) or motive\r\n"
                         "LSG - parole 218, discours 10, raison 3, compte 8; 330\r\n";
    return text;
}

struct Files {
    bench::BenchFolder folder{"glossed-strong"};
    DataFolder data;
    std::string whList, plusList, bhsWords, lxxItems;
    Files() {
        folder.write("modules/Strong/sgf.dat", lexicon(5624));
        folder.write("modules/Strong/shf.dat", lexicon(8674));
        std::string robinson;
        for (int i = 0; i < 1000; ++i) robinson += "V-PAI-" + std::to_string(i) + "S\r\nverb present active indicative\r\n";
        robinson += "N-NSM\r\nnoun nominative singular masculine\r\n";
        folder.write("lex/robinson.dat", robinson);
        for (int i = 0; i < 30; ++i) {
            const std::string n = std::to_string((i * 181) % 5600 + 1);
            whList += "logos " + n + " {N-NSM}\r\n";
            lxxItems += "logos <" + n + "> {N-NSM}\r\n";
            plusList += "<" + std::to_string((i * 283) % 8600 + 1) + ">Myhla\r\n";
            bhsWords += "~yhil{a/\r\n";
        }
        data = folder.data();
    }
};

void BM_StrongGreekLinksOfAThirtyWordVerse(benchmark::State& state) {
    static Files f;
    strongGreekLinks(f.data, f.whList);
    for (auto _ : state) benchmark::DoNotOptimize(strongGreekLinks(f.data, f.whList));
}
BENCHMARK(BM_StrongGreekLinksOfAThirtyWordVerse)->Unit(benchmark::kMillisecond);

void BM_StrongHebrewLinksOfAThirtyWordVerse(benchmark::State& state) {
    static Files f;
    strongHebrewLinks(f.data, f.plusList, f.bhsWords);
    for (auto _ : state) benchmark::DoNotOptimize(strongHebrewLinks(f.data, f.plusList, f.bhsWords));
}
BENCHMARK(BM_StrongHebrewLinksOfAThirtyWordVerse)->Unit(benchmark::kMillisecond);

void BM_AnalyticLxxPageOfAThirtyWordVerse(benchmark::State& state) {
    static Files f;
    fctLemmatiserLXX2(f.data, f.lxxItems);
    for (auto _ : state) benchmark::DoNotOptimize(fctLemmatiserLXX2(f.data, f.lxxItems));
}
BENCHMARK(BM_AnalyticLxxPageOfAThirtyWordVerse)->Unit(benchmark::kMillisecond);

}  // namespace
