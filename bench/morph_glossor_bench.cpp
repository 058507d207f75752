// The Morph Glossor over a full-size NA27 text (the labels of kjv-vpl.txt from Matthew, the
// sample verse texts repeated): the occurrences of 1 and of 100 forms in one pass (the total)
// and the lemma's items, and the lemma verse list of the word analyser's panel, each beside
// `grep -c -F` of the lemma's item on the same file (beside_grep.h: cold and warm ratios; for
// the forms total grep prints every place of a form and awk totals them form by form).
#include "beside_grep.h"
#include "bench_data.h"
#include "core/text/datafolder.h"
#include "core/wordstudy/morph_glossor.h"
#include "core/wordstudy/zarudov_searches.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
    }
    return out;
}

// The New Testament labels, each followed by the verse texts of a sample file in turn.
std::optional<std::string> relabelled(const fs::path& sample) {
    const auto labels = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt");
    const auto texts = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / sample);
    if (!labels || !texts) return std::nullopt;
    std::vector<std::string_view> verses;
    for (std::string_view line : linesOf(*texts)) {
        const std::size_t colon = line.find(':');
        const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
        if (blank != std::string_view::npos) verses.push_back(line.substr(blank));
    }
    if (verses.empty()) return std::nullopt;
    std::string out;
    bool on = false;
    std::size_t n = 0;
    for (std::string_view line : linesOf(*labels)) {
        if (line.starts_with("Mat 1:1 ")) on = true;
        const std::size_t colon = line.find(':');
        const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
        if (!on || blank == std::string_view::npos) continue;
        out.append(line.substr(0, blank)).append(verses[n++ % verses.size()]).append("\r\n");
    }
    return out;
}

struct Fixture {
    bench::BenchFolder folder{"morph-glossor"};
    DataFolder data;
    fs::path na27, na27p;
    std::vector<std::string> forms;  // up to 100 distinct words of the text
    bool ready = false;
    Fixture() {
        const auto text = relabelled("modules/NA27/na27.txt");
        const auto parsed = relabelled("modules/NA27/na27p.txt");
        if (!text || !parsed) return;
        na27 = folder.write("modules/NA27/na27.txt", *text);
        na27p = folder.write("modules/NA27/na27p.txt", *parsed);
        std::set<std::string> words;
        for (std::string_view line : linesOf(*text)) {
            for (std::size_t pos = line.find(' '); pos != std::string_view::npos && words.size() < 100;) {
                const auto next = line.find(' ', pos + 1);
                const auto w = line.substr(pos + 1, next == std::string_view::npos ? next : next - pos - 1);
                if (!w.empty() && w.find(':') == std::string_view::npos) words.emplace(w);
                pos = next;
            }
            if (words.size() >= 100) break;
        }
        forms.assign(words.begin(), words.end());
        data = folder.data();
        ready = true;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

template <class Run>
void timedBeside(benchmark::State& state, Run run, const fs::path& file, const std::string& pattern) {
    bench::besideGrep(state, {{"-c", "-F"}, pattern, file}, file, [&] { benchmark::DoNotOptimize(run()); });
}

// The totals of 1 or 100 forms; grep, given the same forms (one pattern a line), prints each
// place of any of them as a whole word, and awk adds them up form by form.
void BM_formsTotal(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("sample NA27 texts missing");
    std::vector<std::string> forms(f.forms.begin(),
                                   f.forms.begin() + std::min<std::size_t>(f.forms.size(), state.range(0)));
    std::string patterns;
    for (const std::string& form : forms) patterns += (patterns.empty() ? "" : "\n") + form;
    const bench::GrepWork peer{{"-o", "-w", "-F"}, patterns, f.na27,
                               {{"awk", "{ n[$0]++ } END { for (f in n) print n[f], f }"}}};
    bench::besideGrep(state, peer, f.na27, [&] {
        benchmark::DoNotOptimize(fctConcordanceNA272(f.data, forms, FormLabels::Skipped));
    });
    state.counters["forms"] = static_cast<double>(forms.size());
}
BENCHMARK(BM_formsTotal)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_lemmaItems(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("sample NA27 texts missing");
    timedBeside(state, [&] { return morphGlossorSearch(f.data, "qeo,j"); }, f.na27p, "qeo,j (");
}
BENCHMARK(BM_lemmaItems)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_lemmaVerseList(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("sample NA27 texts missing");
    timedBeside(state, [&] { return lemmaVerseList(f.data, kNa27Parsed, "qeo,j"); }, f.na27p, " qeo,j (");
}
BENCHMARK(BM_lemmaVerseList)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
