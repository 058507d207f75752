// Chapter pages of a chapter near the end of a full-size verse-per-line text.
#include "bench_data.h"
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/readers.h"
#include "core/readers/chapter/versions.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

struct Folder {
    bench::BenchFolder dir{"chapter-bench"};
    Folder() {
        dir.write("tools/stylelien.txt", "<style>p{}</style>\r\n");
        dir.write("modules/NET/net.txt", bench::generatedVersePerLineBible());
    }
    DataFolder data() const { return dir.data(); }
};

const Folder& folder() {
    static Folder f;
    return f;
}

void BM_ChapterPageNearTheEnd(benchmark::State& state) {
    const DataFolder data = folder().data();
    for (auto _ : state) {
        auto page = fctLireNET2008(data, "Jude", "1", "5");
        if (page.path.empty()) state.SkipWithError("no page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ChapterPageNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_ExtractChapterNearTheEnd(benchmark::State& state) {
    const std::string text = bench::generatedVersePerLineBible();
    const auto* net = chapter::findChapterVersion("NET");
    for (auto _ : state) {
        auto verses = chapter::extractChapterFromText(text, *net, "Jude", "20");
        benchmark::DoNotOptimize(verses);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ExtractChapterNearTheEnd)->Unit(benchmark::kMillisecond);

// The sample data's verse-per-line King James text, when it has been made.
void BM_ChapterPageKjvSample(benchmark::State& state) {
    const fs::path source = fs::path(ORVANEL_SOURCE_DATA_DIR);
    if (!fs::exists(source / "modules/KJV/kjv-vpl.txt") || !fs::exists(source / "tools/stylelien.txt")) {
        state.SkipWithError("sample KJV verse-per-line text not made");
        return;
    }
    const DataFolder data(source, folder().data().userDir());
    chapter::ChapterVersion kjv = *chapter::findChapterVersion("NET");
    kjv.file = "\\modules\\KJV\\kjv-vpl.txt";
    for (auto _ : state) {
        auto page = readChapterPage(data, kjv, "3 Jean", "1", "5");
        if (page.path.empty()) state.SkipWithError("no page");
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ChapterPageKjvSample)->Unit(benchmark::kMillisecond);

}  // namespace
