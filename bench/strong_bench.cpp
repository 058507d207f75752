// The Strong look-ups on full-size generated lexicons (5,624 Greek and 8,674 Hebrew numbers):
// the first read (which builds the index) apart from the look-ups that follow.
#include "bench_data.h"
#include "core/dictionaries/strong/strong_files.h"
#include "core/dictionaries/strong/strong_lookups.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

constexpr int kGreek = 5624;
constexpr int kHebrew = 8674;

std::string definitions(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += std::to_string(n) + ";aimer, cherir, avoir de l'affection pour; " + std::to_string(n % 300) + "\r\n";
    return text;
}

std::string headWords() {
    std::string text;
    for (int n = 1; n <= kGreek; ++n) text += std::to_string(n) + ";A)GAPA/W" + std::to_string(n) + "\r\n";
    return text;
}

std::string dictionary(int count) {
    std::string text;
    char key[8];
    for (int n = 1; n <= count; ++n) {
        std::snprintf(key, sizeof key, "%05d", n);
        text += std::string(key) + "\r\nagapao \\ag-ap-ah'-o\\n\r\n";
        text += "aimer 1) dans un sens social ou moral 2) cherir, estimer, aimer beaucoup\r\n";
        text += "\\\\ TWOT 28a ; v\r\nLSG - aimer, bien-aime; 143\r\n";
    }
    return text;
}

struct Lexicons {
    bench::BenchFolder folder{"strong"};
    DataFolder data;
    Lexicons() {
        folder.write("lex/StrongNTfr.txt", definitions(kGreek));
        folder.write("lex/StrongATfr.txt", definitions(kHebrew));
        folder.write("lex/nstrong.txt", headWords());
        folder.write("lex/nstrongot.txt", "{8674}ynt\r\n");
        folder.write("modules/Strong/shf.dat", dictionary(kHebrew));
        data = folder.data();
    }
};

Lexicons& lexicons() {
    static Lexicons all;
    return all;
}

void BM_StrongFirstRead(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Lexicons fresh;
        state.ResumeTiming();
        benchmark::DoNotOptimize(fctStrongSimplifie(fresh.data, "8674", StrongLexicon::Hebrew));
        benchmark::DoNotOptimize(fctLireATFrN(fresh.data, "8674"));
    }
}
BENCHMARK(BM_StrongFirstRead)->Unit(benchmark::kMillisecond);

void BM_StrongDefinitionGreekLast(benchmark::State& state) {
    auto& lex = lexicons();
    fctStrongSimplifie(lex.data, "1", StrongLexicon::Greek);
    for (auto _ : state) benchmark::DoNotOptimize(fctStrongSimplifie(lex.data, "5624", StrongLexicon::Greek));
}
BENCHMARK(BM_StrongDefinitionGreekLast)->Unit(benchmark::kMicrosecond);

void BM_StrongDefinitionHebrewLast(benchmark::State& state) {
    auto& lex = lexicons();
    fctStrongSimplifie(lex.data, "1", StrongLexicon::Hebrew);
    for (auto _ : state) benchmark::DoNotOptimize(fctStrongSimplifie(lex.data, "8674", StrongLexicon::Hebrew));
}
BENCHMARK(BM_StrongDefinitionHebrewLast)->Unit(benchmark::kMicrosecond);

void BM_StrongLateLemmaToNumber(benchmark::State& state) {
    auto& lex = lexicons();
    greekNumberOfLemma(lex.data, "a)gapa/w1");
    for (auto _ : state) benchmark::DoNotOptimize(greekNumberOfLemma(lex.data, "a)gapa/w5620"));
}
BENCHMARK(BM_StrongLateLemmaToNumber)->Unit(benchmark::kMicrosecond);

void BM_StrongLastHebrewRecord(benchmark::State& state) {
    auto& lex = lexicons();
    fctLireATFrN(lex.data, "1");
    for (auto _ : state) benchmark::DoNotOptimize(fctLireATFrN(lex.data, "8674"));
}
BENCHMARK(BM_StrongLastHebrewRecord)->Unit(benchmark::kMicrosecond);

// An interlinear verse: 30 definitions in a row.
void BM_StrongThirtyDefinitions(benchmark::State& state) {
    auto& lex = lexicons();
    fctStrongSimplifie(lex.data, "1", StrongLexicon::Greek);
    for (auto _ : state)
        for (int i = 0; i < 30; ++i)
            benchmark::DoNotOptimize(
                fctStrongSimplifie(lex.data, std::to_string(187 * i + 11), StrongLexicon::Greek));
}
BENCHMARK(BM_StrongThirtyDefinitions)->Unit(benchmark::kMicrosecond);

}  // namespace
