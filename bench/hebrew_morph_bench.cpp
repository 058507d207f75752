// The two Hebrew morphology readers at full size: the last verse of a book-sized WHM file
// (every line enciphered, 50 chapters of 31 verses of 15 words) and of a Bible-sized
// Westminster text (39 books, 20 chapters of 30 verses of 15 items).
#include "bench_data.h"
#include "core/catalogue/books.h"
#include "core/dictionaries/scratch_buffers.h"
#include "core/morphology/hebrew/whm_reader.h"
#include "core/morphology/hebrew/wtm_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace orvanel;

std::string whmBook() {
    std::string text;
    for (int c = 1; c <= 50; ++c)
        for (int v = 1; v <= 31; ++v) {
            text += encipherWHM(">gn" + std::to_string(c) + ":" + std::to_string(v), "mzr") + "\r\n";
            for (int w = 1; w <= 15; ++w)
                text += encipherWHM("gn.w B:.R\")$IYT R)$YT@ncfsa", "mzr") + "\r\n";
        }
    return text;
}

std::string wtmBible() {
    std::string text;
    const std::string items = " b+(@Pp+) tyvar(@ncfsa+) arb(@vqp3ms+) ~yhla(@ncmpa+) ta(@Po+)";
    for (int b = 0; b < 39; ++b)
        for (int c = 1; c <= 20; ++c)
            for (int v = 1; v <= 30; ++v) {
                text.append(kBooks[static_cast<std::size_t>(b)].key).append(" ").append(std::to_string(c));
                text.append(":").append(std::to_string(v)).append(" ");
                for (int k = 0; k < 3; ++k) text += items;
                text += "\r\n";
            }
    return text;
}

void BM_WhmLastVerseOfABook(benchmark::State& state) {
    bench::BenchFolder folder("whm");
    folder.write("data/modules/WHM/gn.whm", whmBook());
    const DataFolder data = folder.data();
    for (auto _ : state) {
        lstHebreu().clear();
        benchmark::DoNotOptimize(fctLireWHM(data, "Gen\xE8se", "50", "31", "mzr"));
    }
}
BENCHMARK(BM_WhmLastVerseOfABook)->Unit(benchmark::kMillisecond);

void BM_WtmLastVerseOfTheBible(benchmark::State& state) {
    const std::string text = wtmBible();
    for (auto _ : state) benchmark::DoNotOptimize(parseWtmVerse(text, "Malachie", "20", "30"));
}
BENCHMARK(BM_WtmLastVerseOfTheBible)->Unit(benchmark::kMillisecond);

}  // namespace
