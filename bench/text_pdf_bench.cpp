// The text-to-PDF writer on the whole KJV (about 4.5 MB, some 1,900 letter pages at 10 pt).
#include "core/studytools/text_pdf.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace orvanel;

void BM_TextPdfWholeKjv(benchmark::State& state) {
    static const std::optional<std::string> text =
        readFileBytes(std::filesystem::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv.txt");
    if (!text) {
        state.SkipWithError("data/modules/KJV/kjv.txt is missing (made by set-up)");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = ConvertToPDF(*text, {}, {});
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(static_cast<std::int64_t>(text->size()) * state.iterations());
}
BENCHMARK(BM_TextPdfWholeKjv)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One 4.5 MB line of lone LFs (a file with Unix line ends): wrapped piece after piece.
void BM_TextPdfOneLongLine(benchmark::State& state) {
    std::string text;
    while (text.size() < 4'500'000) text += "And God said, Let there be light: and there was light.\n";
    for (auto _ : state) benchmark::DoNotOptimize(ConvertToPDF(text, {}, {}).size());
    state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_TextPdfOneLongLine)->Unit(benchmark::kMillisecond);

}  // namespace
