// The concordance's inline scan of "KJV" over the real kjv.txt of the sample data ("Gen-1-1-In
// the beginning" lines): words that begin with the text, letter case ignored, the first word of
// a verse (after its dash label) and a word after an opening bracket or quotation mark included;
// grep does the same with `grep -c -i -E '(^[^ -]+-[0-9]+-[0-9]+-|[ ([{"\x91\x93\xAB])word'`. Then the NA27 and LXX form concordances and
// the New Testament lemma search over full-size texts made from the labels of kjv-vpl.txt (its
// New Testament labels for NA27, all of them for the LXX) and the sample verse texts repeated:
// whole forms whatever their accents and case (grep -c -i -w -F on the same file, where the
// accents follow the letters and so bound words for grep as well), and the lemma's items
// (grep -c -F " lemma (" on the same file). Cold and warm ratios: beside_grep.h.
#include "beside_grep.h"
#include "bench_data.h"
#include "core/concordance/concordance.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

const fs::path kKjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv.txt";

struct Fixture {
    bench::BenchFolder folder{"concordance"};
    DataFolder data;
    fs::path file;
    std::optional<std::string> text;
    Fixture() : text(readFileBytes(kKjv)) {
        if (!text) return;
        file = folder.write("modules/KJV/kjv.txt", *text);
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void scanBeside(benchmark::State& state, const std::string& word) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv.txt is missing (made by set-up)");
        return;
    }
    bench::besideGrep(state, {{"-c", "-i", "-E"}, "(^[^ -]+-[0-9]+-[0-9]+-|[ ([{\"\x91\x93\xAB])" + word, f.file}, f.file,
                      [&] { return concordance::concordanceSearch(f.data, "KJV", word).verses; });
}

void BM_concordanceKJV_God(benchmark::State& s) { scanBeside(s, "God"); }
void BM_concordanceKJV_LORD(benchmark::State& s) { scanBeside(s, "LORD"); }
void BM_concordanceKJV_the(benchmark::State& s) { scanBeside(s, "the"); }
void BM_concordanceKJV_and_it_came_to_pass(benchmark::State& s) { scanBeside(s, "and it came to pass"); }
BENCHMARK(BM_concordanceKJV_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_concordanceKJV_LORD)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_concordanceKJV_the)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_concordanceKJV_and_it_came_to_pass)->Unit(benchmark::kMillisecond)->Iterations(15);

// The labels of kjv-vpl.txt (from the first of Matthew when `newTestament`), each followed by
// the verse texts of a sample file in turn.
std::optional<std::string> relabelled(const fs::path& sample, bool newTestament) {
    const auto labels = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt");
    const auto texts = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / sample);
    if (!labels || !texts) return std::nullopt;
    std::vector<std::string_view> verses;
    for (std::string_view rest = *texts; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
        if (blank != std::string_view::npos) verses.push_back(line.substr(blank));
    }
    if (verses.empty()) return std::nullopt;
    std::string out;
    bool on = !newTestament;
    std::size_t n = 0;
    for (std::string_view rest = *labels; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (line.starts_with("Mat 1:1 ")) on = true;
        const std::size_t colon = line.find(':');
        const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
        if (!on || blank == std::string_view::npos) continue;
        out.append(line.substr(0, blank)).append(verses[n++ % verses.size()]).append("\r\n");
    }
    return out;
}

struct GreekFixture {
    bench::BenchFolder folder{"concordance-greek"};
    DataFolder data;
    fs::path na27, lxx, na27p;
    bool ready = false;
    GreekFixture() {
        const auto na27Text = relabelled("modules/NA27/na27.txt", true);
        const auto lxxText = relabelled("modules/LXX/lxx.txt", false);
        const auto parsed = relabelled("modules/NA27/na27p.txt", true);
        if (!na27Text || !lxxText || !parsed) return;
        na27 = folder.write("modules/NA27/na27.txt", *na27Text);
        lxx = folder.write("modules/LXX/lxx.txt", *lxxText);
        na27p = folder.write("modules/NA27/na27p.txt", *parsed);
        folder.write("modules/WHpars/morphwh.txt", "qeo.j qeo,j (nnmsc)\r\n");
        data = folder.data();
        ready = true;
    }
};

GreekFixture& greek() {
    static GreekFixture f;
    return f;
}

void formBeside(benchmark::State& state, std::string_view code) {
    GreekFixture& f = greek();
    if (!f.ready) {
        state.SkipWithError("the sample Greek texts or kjv-vpl.txt are missing (made by set-up)");
        return;
    }
    const fs::path& file = code == "NA27" ? f.na27 : f.lxx;
    bench::besideGrep(state, {{"-c", "-i", "-w", "-F"}, "kai", file}, file,
                      [&] { return concordance::concordanceSearch(f.data, code, "kai").verses; });
}

void BM_concordanceNA27_kai(benchmark::State& s) { formBeside(s, "NA27"); }
void BM_concordanceLXX_kai(benchmark::State& s) { formBeside(s, "LXX"); }
void BM_lemmaNA27_qeoj(benchmark::State& state) {
    GreekFixture& f = greek();
    if (!f.ready) {
        state.SkipWithError("the sample Greek texts or kjv-vpl.txt are missing (made by set-up)");
        return;
    }
    bench::besideGrep(state, {{"-c", "-F"}, " qeo,j (", f.na27p}, f.na27p,
                      [&] { return concordance::fctRechercheLemmatiqueNA27(f.data, "qeo.j").result.verses; });
}
BENCHMARK(BM_concordanceNA27_kai)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_concordanceLXX_kai)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_lemmaNA27_qeoj)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

namespace {

// Damaged corpus texts of state.range(0) bytes: one line holding the word over and over, or
// lines without labels that all hold it (continuation lines of no record). Both stay linear.
void damaged(benchmark::State& state, bool oneLine) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::string text = oneLine ? "HV1 1:1 " : "";
    while (text.size() < size) text += oneLine ? "qre,yaj kai. " : "kai. qre,yaj:\r\n";
    bench::BenchFolder folder{"concordance-damaged"};
    folder.write("modules/APF/apfg.txt", text);
    const DataFolder data = folder.data();
    for (auto _ : state) benchmark::DoNotOptimize(concordance::concordanceSearch(data, "APF-G", "qreyaj"));
    state.SetComplexityN(state.range(0));
}
void BM_concordanceDamagedOneLine(benchmark::State& s) { damaged(s, true); }
void BM_concordanceDamagedNoLabels(benchmark::State& s) { damaged(s, false); }
BENCHMARK(BM_concordanceDamagedOneLine)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();
BENCHMARK(BM_concordanceDamagedNoLabels)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

}  // namespace
