// The glossed verse page of a 30-word verse of a 7,957-verse parsed New Testament, glossed over
// a 5,624-line Greek lexicon: the text is read once, each word costs one indexed look-up.
#include "bench_data.h"
#include "core/views/glossed.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

std::string lemma(int n) {
    std::string word;
    for (int k = n; k > 0; k /= 20) word += static_cast<char>('a' + k % 20);
    return word + "oj";
}

struct Files {
    bench::BenchFolder folder{"glossed"};
    DataFolder data;
    Files() {
        std::string lexicon, text;
        for (int n = 1; n <= 5624; ++n) {
            const std::string w = lemma(n);
            lexicon += w.substr(0, 1) + "/" + w.substr(1) + ";parole, discours, r\xE9" "cit, compte rendu, raison\r\n";
        }
        folder.write("lex/DicogrNT2.csv", lexicon);
        folder.write("lex/nstrong.txt", "1;a\r\n");
        folder.write("lex/StrongNTfr.txt", "1;a; 1\r\n");
        for (int v = 0; v < 7957; ++v) {
            text += "Joh " + std::to_string(v / 40 + 1) + ":" + std::to_string(v % 40 + 1) + " ";
            for (int i = 0; i < 30; ++i) {
                const std::string w = lemma((v + i * 173) % 5624 + 1);
                text += " " + w + " " + w.substr(0, 1) + "," + w.substr(1) + " (nnmsc)";
            }
            text += "\r\n";
        }
        folder.write("modules/NA27/na27p.txt", text);
        data = folder.data();
    }
};

void BM_Na27PageOfAThirtyWordVerse(benchmark::State& state) {
    static Files f;
    fctLemmatiserNA27(f.data, "Jean", "150", "40");
    for (auto _ : state) benchmark::DoNotOptimize(fctLemmatiserNA27(f.data, "Jean", "150", "40"));
}
BENCHMARK(BM_Na27PageOfAThirtyWordVerse)->Unit(benchmark::kMillisecond);

}  // namespace
