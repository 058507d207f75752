// The Talmud over a 10 MB file made from the hand-made sample: the word search (every line
// compared without regard to case, the result page written) and the chapter page of a
// chapter near the file's end. grep on the same file runs beside: for the search printing the
// lines it finds, for the page counting the lines of the verse.
#include "bench_data.h"
#include "beside_grep.h"

#include "core/corpora/talmud.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orvanel {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kSize = 10 << 20;

struct TalmudFixture {
    bench::BenchFolder folder{"talmud"};
    DataFolder data;
    fs::path text;
    std::string lastChapter;
    bool ready = false;
    TalmudFixture() {
        const auto sample = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/BVT/bvt.txt");
        if (!sample) return;
        // The sample's verse texts over and over, as chapters of "BLE" of 20 verses each.
        std::vector<std::string> texts;
        std::string_view rest = *sample;
        while (!rest.empty()) {
            const std::size_t end = rest.find("\r\n");
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
            if (const std::size_t blank = line.find(' ', 4); blank != std::string_view::npos)
                texts.emplace_back(line.substr(blank));
        }
        if (texts.empty()) return;
        std::string out;
        out.reserve(kSize + 4096);
        std::size_t chapter = 0;
        while (out.size() < kSize) {
            ++chapter;
            for (std::size_t v = 1; v <= 20; ++v)
                out.append("BLE ").append(std::to_string(chapter)).append(":").append(std::to_string(v))
                    .append(texts[v % texts.size()]).append("\r\n");
        }
        text = folder.write("modules/BVT/bvt.txt", out);
        folder.write("tools/stylelien.txt", "<style>p{}</style>\r\n");
        lastChapter = std::to_string(chapter);
        data = folder.data();
        ready = true;
    }
};

TalmudFixture& fixture() {
    static TalmudFixture f;
    return f;
}

void BM_TalmudWordSearch(benchmark::State& state) {
    TalmudFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no Talmud sample under data/modules");
        return;
    }
    // The search shows the lines it finds: grep prints them too.
    const bench::GrepWork peer{{"-i", "-F"}, "heifer", f.text};
    bench::besideGrep(state, peer, f.text, [&] { benchmark::DoNotOptimize(fctConcordanceTAL(f.data, "heifer")); });
}

void BM_TalmudChapterPageAtTheEnd(benchmark::State& state) {
    TalmudFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no Talmud sample under data/modules");
        return;
    }
    const std::string key = "BLE " + f.lastChapter + ":5 ";
    bench::timeBesideGrep(state, {}, key, f.text, [&] {
        benchmark::DoNotOptimize(fctLireTAL2008(f.data, {"http://a", "http://b"}, "B\xE9n\xE9" "dictions",
                                                f.lastChapter, "5"));
    });
}

BENCHMARK(BM_TalmudWordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TalmudChapterPageAtTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanel
