// One verse of the parsed Greek and the Westcott-Hort texts at full size, made from the verse
// labels of the King James text (or of the generated Bible when the sample KJV is not made):
// the reader on a cached file against a raw line scan of the same bytes.
#include "bench_data.h"
#include "core/readers/verse/parsed_greek.h"
#include "core/readers/verse/wh_strong.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

struct Label {
    std::string key;  // "Rev"
    std::string chapterVerse;  // "22:21"
};

std::vector<Label> kjvLabels() {
    const fs::path kjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt";
    const auto sample = readFileBytes(kjv);
    const std::string text = sample ? *sample : bench::generatedVersePerLineBible();
    std::vector<Label> labels;
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const Split2 book = splitAt(line, ' ');
        const Split2 ref = splitAt(book.rest, ' ');
        if (book.found && ref.found) labels.push_back({std::string(book.head), std::string(ref.head)});
    }
    return labels;
}

constexpr std::string_view kItems =
    "VEn evn (pd) avrch/| avrch, (ndfsc) h+n eivmi, (viia3s) o` o` (dnms) lo,goj lo,goj (nnmsc) kai. kai, (cc) "
    "o` o` (dnms) lo,goj lo,goj (nnmsc) h+n eivmi, (viia3s) pro.j pro,j (pa) to.n o` (dams) qeo,n qeo,j (namsc)";
constexpr std::string_view kWhLines[] = {
    " en 1722 {PREP} arch 746 {N-DSF} hn 2258 5713 {V-IXI-3S} o 3588 {T-NSM}",
    " logov 3056 {N-NSM} kai 2532 {CONJ} o 3588 {T-NSM} logov 3056 {N-NSM}",
};

struct Folder {
    bench::BenchFolder dir{"tagged-verse-bench"};
    std::string parsed, whpar;
    Folder() {
        const std::vector<Label> labels = kjvLabels();
        std::string lastKey;
        std::size_t bookIndex = 0;
        for (const Label& l : labels) {
            parsed.append(l.key).append(" ").append(l.chapterVerse).append("  ").append(kItems).append("\r\n");
            if (l.key != lastKey) {
                lastKey = l.key;
                if (bookIndex < kBooks.size()) whpar.append(kBooks[bookIndex++].french).append("\r\n");
            }
            whpar.append(l.chapterVerse).append(kWhLines[0]).append("\r\n").append(kWhLines[1]).append("\r\n");
        }
        dir.write("modules/NA27/na27p.txt", parsed);
        dir.write("modules/WHpars/whpar.txt", whpar);
    }
    DataFolder data() const { return dir.data(); }
};

const Folder& folder() {
    static Folder f;
    return f;
}

const std::string& revelation() {
    static const std::string name = "R\xE9v\xE9lation";
    return name;
}

void BM_Na27CachedFetch(benchmark::State& state) {
    const DataFolder data = folder().data();
    for (auto _ : state) {
        const VerseResult r = fctLireNA27(data, revelation(), "22", "21");
        if (!r.found()) state.SkipWithError("verse not found");
        benchmark::DoNotOptimize(r.text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder().parsed.size()));
}
BENCHMARK(BM_Na27CachedFetch)->Unit(benchmark::kMillisecond);

void BM_WestcottHortCachedFetch(benchmark::State& state) {
    const DataFolder data = folder().data();
    for (auto _ : state) {
        const VerseResult r = fctLireWestcottHortParsed(data, "W/H & Strong", revelation(), "22", "21");
        if (!r.found()) state.SkipWithError("verse not found");
        benchmark::DoNotOptimize(r.text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * folder().whpar.size()));
}
BENCHMARK(BM_WestcottHortCachedFetch)->Unit(benchmark::kMillisecond);

// The floor: every line of the same bytes compared with the key.
void rawLineScan(benchmark::State& state, const std::string& text, std::string_view key) {
    for (auto _ : state) {
        std::size_t hits = 0;
        LineCursor lines(text);
        std::string_view line;
        while (lines.next(line)) hits += line.starts_with(key);
        if (hits == 0) state.SkipWithError("key not found");
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_Na27RawLineScan(benchmark::State& state) { rawLineScan(state, folder().parsed, "Rev 22:21 "); }
BENCHMARK(BM_Na27RawLineScan)->Unit(benchmark::kMillisecond);
void BM_WestcottHortRawLineScan(benchmark::State& state) { rawLineScan(state, folder().whpar, "22:21 "); }
BENCHMARK(BM_WestcottHortRawLineScan)->Unit(benchmark::kMillisecond);

}  // namespace
