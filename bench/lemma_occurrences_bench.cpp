// The first verse of a lemma over a full-size parsed New Testament (7,957 verses made from the
// sample's lines): an absent lemma searches the whole text, as most of the export's 200 calls do
// (the searched form of the text is made on the first call and kept while the file stays).
#include "bench_data.h"
#include "core/studytools/lemma_occurrences.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

constexpr int kVerses = 7957;

std::string fullParsedText() {
    const auto sample = readFileBytes(std::string(ORVANEL_SOURCE_DATA_DIR) + "/modules/NA27/na27p.txt");
    std::vector<std::string_view> lines = sample ? splitLines(*sample) : std::vector<std::string_view>{};
    if (lines.empty()) lines.push_back("Joh 1:1  lo,goj lo,goj (nnmsc) kai. kai, (cc) qeo.j qeo,j (nnmsc)");
    std::string text;
    for (int i = 0; i < kVerses; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i) % lines.size()];
        const auto blank = line.find(' ');
        // Every line its own label, so the scan sees 7,957 different verses.
        text += "Mat " + std::to_string(i / 40 + 1) + ":" + std::to_string(i % 40 + 1);
        text += line.substr(blank == std::string_view::npos ? line.size() : blank);
        text += "\r\n";
    }
    return text;
}

void BM_AbsentLemma(benchmark::State& state) {
    const bench::BenchFolder folder("lemma");
    folder.write("modules/NA27/na27p.txt", fullParsedText());
    const DataFolder data = folder.data();
    for (auto _ : state) benchmark::DoNotOptimize(fctConcordanceNA27Temp(data, "zzzzzz"));
}
BENCHMARK(BM_AbsentLemma)->Unit(benchmark::kMillisecond);

}  // namespace
