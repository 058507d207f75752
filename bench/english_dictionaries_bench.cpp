// The English dictionaries' whole-file scans: the last entry of a 4 MB dollar-separated text
// and every citation of one Greek number in a 3 MB Vine-layout text (each within 5 ms).
#include "core/dictionaries/english/english_dictionaries.h"

#include <benchmark/benchmark.h>

#include <string>

namespace orvanel {
namespace {

const std::string& dollarText() {
    static const std::string t = [] {
        std::string s;
        for (int i = 0; s.size() < 4 * 1024 * 1024; ++i) {
            s += "\\Head" + std::to_string(i) + "\\ The first words of the entry number " + std::to_string(i) + ",\r\n";
            s += "and a second line of the body that runs on for a while longer.\r\n$$T" + std::to_string(i) + "\r\n";
        }
        s += "\\Last\\ The last entry.\r\n$$\r\n";
        return s;
    }();
    return t;
}

const std::string& vineText() {
    static const std::string t = [] {
        std::string s;
        for (int i = 0; s.size() < 3 * 1024 * 1024; ++i) {
            s += "Word: Head" + std::to_string(i) + "\r\n[ A-1, Verb, G" + std::to_string(i % 5000 + 1) + ", word ]\r\n";
            s += "a body line that explains the Greek word in a few plain words.\r\n\xAB\r\n";
        }
        return s;
    }();
    return t;
}

void BM_DollarLastEntry(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dollarEntry(dollarText(), "Last"));
}
BENCHMARK(BM_DollarLastEntry)->Unit(benchmark::kMillisecond);

void BM_VineCitations(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vineLookUp(vineText(), "25"));
}
BENCHMARK(BM_VineCitations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanel
