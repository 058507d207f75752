// The text-code conversions over a whole Bible-sized text, and a whole-file line scan.
#include "core/catalogue/encodings.h"
#include "core/text/chain.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>

namespace orvanel {
namespace {

constexpr std::size_t kSize = 5 * 1024 * 1024;

// Words of 2 to 9 signs drawn from `alphabet`, separated by blanks, with a CR LF every
// dozen words: the shape of a verse-per-line text.
std::string makeText(std::string_view alphabet, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> wordLen(2, 9);
    std::string text;
    text.reserve(kSize + 16);
    int words = 0;
    while (text.size() < kSize) {
        for (int n = wordLen(rng); n > 0; --n) text += alphabet[pick(rng)];
        text += (++words % 12 == 0) ? "\r\n" : " ";
    }
    return text;
}

// Bwgrkn and SPIonic letters with their accents and breathings.
const std::string& greekText() {
    static const std::string t = makeText("abgdezhqiklmnxoprsjtufcyw" "abgdeiknorstw" "/,=`v)(|\\~;.", 1);
    return t;
}
// Bwhebb consonants with vowels and cantillation marks above 0x7F.
const std::string& hebrewText() {
    static const std::string t =
        makeText("abgdhwzxjyklmnsp[cqrftv~!$@#" "A.:;_=<" "\xE5\xE9\xEA\xDE\xA8\xB5\xBC\x83", 2);
    return t;
}
// The WHM transliteration in capitals with vowels and accent digits.
const std::string& whmText() {
    static const std::string t = makeText(")BGDHWZX+YKLMNS(PCQR&$T" "AFEIOU:.\"/" "0123", 3);
    return t;
}
// French prose with accented letters and stored commas.
const std::string& frenchText() {
    static const std::string t = makeText("abcdefghilmnoprstuv" "eeaaiiuu" "\xE9\xE8\xE0\xE7\xEA" "~'", 4);
    return t;
}

template <std::string (*F)(std::string_view)>
void runChain(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        std::string out = F(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_EnleveAccentsNA27(benchmark::State& s) { runChain<fctEnleveAccentsNA27>(s, greekText()); }
void BM_EnleverAccentsNA7(benchmark::State& s) { runChain<fctEnleverAccentsNA7>(s, greekText()); }
void BM_EnleveAccentsGreekNT(benchmark::State& s) { runChain<fctEnleveAccentsGreekNT>(s, greekText()); }
void BM_SPtoBW(benchmark::State& s) { runChain<fctSPtoBW>(s, greekText()); }
void BM_BWtoSPIonic(benchmark::State& s) { runChain<fctBWtoSPIonic>(s, greekText()); }
void BM_BWtoOLB(benchmark::State& s) { runChain<fctBWtoOLB>(s, hebrewText()); }
void BM_EnleverCantillation(benchmark::State& s) { runChain<fctEnleverCantillation>(s, hebrewText()); }
void BM_WHMtoBW(benchmark::State& s) { runChain<fctWHMtoBW>(s, whmText()); }
void BM_ConvBHSLXX(benchmark::State& s) { runChain<fctConvBHSLXX>(s, whmText()); }
void BM_AccentsHTML(benchmark::State& s) { runChain<fctAccentsHTML>(s, frenchText()); }

// The same chain tables run step by step, for comparison with the compiled form.
void BM_Cantillation_StepByStep(benchmark::State& state) {
    const std::string& text = hebrewText();
    for (auto _ : state) {
        std::string out = applied(text, chains::kCantillation);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
void BM_AccentsHTML_StepByStep(benchmark::State& state) {
    const std::string& text = frenchText();
    for (auto _ : state) {
        std::string out = applied(text, chains::kAccentsHTML);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_LineScan(benchmark::State& state) {
    const std::string& text = greekText();
    for (auto _ : state) {
        LineCursor cursor(text);
        std::string_view line;
        std::size_t lines = 0;
        while (cursor.next(line)) lines += line.size() > 0;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_EnleveAccentsNA27)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnleverAccentsNA7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnleveAccentsGreekNT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SPtoBW)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BWtoSPIonic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BWtoOLB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnleverCantillation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WHMtoBW)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvBHSLXX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccentsHTML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cantillation_StepByStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccentsHTML_StepByStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanel
