// The morphological search over a full-size parsed Septuagint (the King James Old Testament's
// verse labels, each verse made of sample items of the parsed Genesis text), against a plain
// count of the lines holding the pattern (what "grep -c" does) on the same bytes.
#include "bench_data.h"
#include "core/morphology/greek/morph_search.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

std::string parsedSeptuagint() {
    const auto sample = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt");
    const std::string text = sample ? *sample : bench::generatedVersePerLineBible();
    const std::vector<std::string> items = {
        "evn evn (pd)", "avrch/| avrch, (ndfsc)", "evpoi,hsen poie,w (viaa3s)", "o` o` (dnms)",
        "qeo.j qeo,j (nnmsc)", "to.n o` (dams)", "ouvrano.n ouvrano,j (namsc)", "kai. kai, (cc)",
        "th.n o` (dafs)", "gh=n gh= (nafsc)", "h+n eivmi, (viia3s)", "sko,toj sko,toj (nnnsc)",
        "pneu=ma pneu=ma (nnnsc)", "u[datoj u[dwr (ngnsc)"};
    std::string out;
    out.reserve(text.size() * 3);
    LineCursor lines(text);
    std::string_view line;
    std::size_t n = 0;
    while (lines.next(line)) {
        const Split2 book = splitAt(line, ' ');
        const Split2 ref = splitAt(book.rest, ' ');
        if (!book.found || !ref.found) continue;
        if (book.head == "Mat") break;  // the Old Testament only
        out.append(book.head).append(" ").append(ref.head).append(" ");
        for (int i = 0; i < 16; ++i) out.append(" ").append(items[(n + static_cast<std::size_t>(i) * 3) % items.size()]);
        out.append("\r\n");
        ++n;
    }
    return out;
}

struct Fixture {
    bench::BenchFolder folder{"morphsearch"};
    DataFolder data;
    Fixture() {
        folder.write("modules/LXX/lxx.txt", parsedSeptuagint());
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

constexpr std::string_view kPattern = "qeo,j (nnmsc)";

void BM_RechercheMorphologique(benchmark::State& state) {
    const DataFolder& data = fixture().data;
    for (auto _ : state) {
        auto r = fctRechercheMorphologique(data, "LXX", kPattern);
        state.counters["verses"] = static_cast<double>(r.versets);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.read("\\modules\\LXX\\lxx.txt")->size()));
}
BENCHMARK(BM_RechercheMorphologique)->Unit(benchmark::kMillisecond);

// The reference: lines holding the pattern, counted on the cached bytes.
void BM_CountLinesLikeGrep(benchmark::State& state) {
    const auto text = fixture().data.read("\\modules\\LXX\\lxx.txt");
    for (auto _ : state) {
        std::size_t count = 0;
        LineCursor lines(*text);
        std::string_view line;
        while (lines.next(line))
            if (line.find(kPattern) != std::string_view::npos) ++count;
        benchmark::DoNotOptimize(count);
        state.counters["verses"] = static_cast<double>(count);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->size()));
}
BENCHMARK(BM_CountLinesLikeGrep)->Unit(benchmark::kMillisecond);

}  // namespace
