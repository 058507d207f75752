// Damaged data files: the readers must stay linear in the size of the file whatever its
// lines hold. Each benchmark runs over growing texts and reports its fitted complexity.
#include "bench_data.h"
#include "core/display/chooser.h"
#include "core/display/citations.h"
#include "core/readers/chapter/extract.h"
#include "core/readers/chapter/versions.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

using namespace orvanel;

std::string repeated(std::string_view unit, std::int64_t bytes) {
    std::string text;
    while (static_cast<std::int64_t>(text.size()) < bytes) text.append(unit);
    return text;
}

// "<before>1<after><before>2<after>…" up to the size.
std::string numbered(std::string_view before, std::string_view after, std::int64_t bytes) {
    std::string text;
    for (int i = 1; static_cast<std::int64_t>(text.size()) < bytes; ++i)
        text.append(before).append(std::to_string(i)).append(after);
    return text;
}

void extract(benchmark::State& state, const char* code, const char* book, const char* chapterNumber,
             const std::string& text) {
    const auto* version = chapter::findChapterVersion(code);
    for (auto _ : state) {
        auto verses = chapter::extractChapterFromText(text, *version, book, chapterNumber);
        benchmark::DoNotOptimize(verses);
    }
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

// One line holding the chapter's label over and over.
void BM_DamagedOneLongLine(benchmark::State& state) {
    extract(state, "LSG", "Gen\xE8se", "1", repeated("Gen 1:", state.range(0)));
}
BENCHMARK(BM_DamagedOneLongLine)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// Thousands of verses in one chapter.
void BM_DamagedManyVerses(benchmark::State& state) {
    extract(state, "LSG", "Gen\xE8se", "1", numbered("Gen 1:", " a\r\n", state.range(0)));
}
BENCHMARK(BM_DamagedManyVerses)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// Continued verses of a four-digit chapter.
void BM_DamagedContinuedVerses(benchmark::State& state) {
    extract(state, "NBS", "Gen\xE8se", "1000", numbered("1000-", " a\r\nb\r\n", state.range(0)));
}
BENCHMARK(BM_DamagedContinuedVerses)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// A citation list whose every line holds the reference.
void BM_DamagedCitationList(benchmark::State& state) {
    bench::BenchFolder dir("citations-bench");
    dir.write("tools/Citations_AT.csv", repeated("Jean 3:16;Gen\xE8se 1:1\r\n", state.range(0)));
    const DataFolder data = dir.data();
    for (auto _ : state) {
        auto result = fctCitationNT(data, "Jean", "3", "16");
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DamagedCitationList)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// A chapter index whose lines of the book hold no ":".
void BM_DamagedChapterIndex(benchmark::State& state) {
    bench::BenchFolder dir("chooser-bench");
    dir.write("modules/TOB/tob.txt", repeated("Gen x\r\n", state.range(0)));
    const DataFolder data = dir.data();
    for (auto _ : state) {
        auto chapters = chooserChapterList(data, "Gen\xE8se");
        benchmark::DoNotOptimize(chapters);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DamagedChapterIndex)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

}  // namespace

// The check that a text is not damaged (empty, UTF-16, NUL bytes, binary), run on a whole
// Bible text before every chapter read and before a search's prepared form is built; beside
// it, the chapter read it guards.
void BM_DamagedTextCheckWholeBible(benchmark::State& state) {
    const std::string text = bench::generatedVersePerLineBible();
    for (auto _ : state) benchmark::DoNotOptimize(damagedTextReason(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DamagedTextCheckWholeBible)->Unit(benchmark::kMicrosecond);

void BM_ChapterReadWholeBibleText(benchmark::State& state) {
    const bench::BenchFolder folder("damaged-check");
    folder.write("modules/LSG/lsgfr.txt", bench::generatedVersePerLineBible());
    const DataFolder data = folder.data();
    const auto* version = chapter::findChapterVersion("LSG");
    for (auto _ : state) benchmark::DoNotOptimize(chapter::extractChapter(data, *version, "Gen\xE8se", "20"));
    state.SetLabel("file read, damage check and extraction");
}
BENCHMARK(BM_ChapterReadWholeBibleText)->Unit(benchmark::kMicrosecond);
