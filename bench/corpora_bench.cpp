// The corpus readers over 10 MB files made from the hand-made samples: Philo's reader (every
// line compared, the last match kept, records running on over continuation lines) and the
// "HH" chapter page of a line near the file's end, grep -c for the key on the same file beside.
// Also the Homer and Hesiod form search over the whole text and the lines of a lemma in the
// morphology, grep -c -E counting the lines that match by the same rule beside.
#include "bench_data.h"
#include "beside_grep.h"

#include "core/corpora/homer.h"
#include "core/corpora/homer_analysis.h"
#include "core/corpora/philo.h"
#include "core/text/datafolder.h"
#include "core/wordstudy/zarudov_searches.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvanel {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kSize = 10 << 20;

// The sample's records over and over, renumbered: book k, verses 1.. in each copy, each
// record followed by the lines that continue it.
std::optional<std::string> grown(const char* relative, std::span<const corpora::Work> works, std::string_view code,
                                 std::size_t* lastBook) {
    const auto sample = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / relative);
    if (!sample) return std::nullopt;
    std::vector<std::string> texts;  // each record's text, continuation lines included
    bool ours = false;               // the lines read continue a record of `code`
    std::string_view rest = *sample;
    const std::string start = std::string(code) + " ";
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        if (corpora::isRecordStart(line, works)) {
            ours = line.starts_with(start);
            if (ours) texts.emplace_back(line.substr(line.find(' ', start.size())));
        } else if (ours) {
            texts.back().append("\r\n").append(line);
        }
    }
    if (texts.empty()) return std::nullopt;
    std::string out;
    out.reserve(kSize + 4096);
    std::size_t book = 0;
    while (out.size() < kSize) {
        ++book;
        for (std::size_t v = 1; v <= 50; ++v)
            out.append(code).append(" ").append(std::to_string(book)).append(":").append(std::to_string(v))
                .append(texts[v % texts.size()]).append("\r\n");
    }
    *lastBook = book;
    return out;
}

struct CorpusFixture {
    bench::BenchFolder folder{"corpora"};
    DataFolder data;
    fs::path philo, homer, morphology;
    std::string philoBook, homerBook;
    bool ready = false;
    CorpusFixture() {
        std::size_t philoLast = 0, homerLast = 0;
        const auto phi = grown("modules/PHIL/phi.txt", corpora::kPhilo, "Opi", &philoLast);
        const auto hhj = grown("modules/HH/hhj.txt", corpora::kHomerHesiod, "Tgn", &homerLast);
        std::size_t morphologyLast = 0;
        const auto hjm = grown("modules/HH/hjm.txt", corpora::kHomerHesiod, "ILI", &morphologyLast);
        if (!phi || !hhj || !hjm) return;
        morphology = folder.write("modules/HH/hjm.txt", *hjm);
        philo = folder.write("modules/PHIL/phi.txt", *phi);
        homer = folder.write("modules/HH/hhj.txt", *hhj);
        folder.write("tools/stylelien.txt", "<style>p{}</style>\r\n");
        philoBook = std::to_string(philoLast);
        homerBook = std::to_string(homerLast);
        data = folder.data();
        ready = true;
    }
};

CorpusFixture& fixture() {
    static CorpusFixture f;
    return f;
}

void BM_PhiloLastSection(benchmark::State& state) {
    CorpusFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no Philo or Homer sample under data/modules");
        return;
    }
    const std::string key = "Opi " + f.philoBook + ":1 ";
    bench::timeBesideGrep(state, {}, key, f.philo, [&] {
        benchmark::DoNotOptimize(fctPhilonGr(f.data, "De opificio mundi", f.philoBook, "1"));
    });
}

void BM_HomerHesiodPageAtTheEnd(benchmark::State& state) {
    CorpusFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no Philo or Homer sample under data/modules");
        return;
    }
    const std::string key = "Tgn " + f.homerBook + ":5 ";
    bench::timeBesideGrep(state, {}, key, f.homer, [&] {
        benchmark::DoNotOptimize(fctLireHH2008(f.data, "H\xE9siode - Th\xE9ogonie", f.homerBook, "5"));
    });
}

// The signs the form search strips from each line, in a bracket expression of grep -E.
constexpr const char* kSigns = "[/\\=(),+:^]";
// The same but ":", which the lemma search keeps.
constexpr const char* kLemmaSigns = "[/\\=(),+^]";

// A pattern of grep -E for `word` with any of `signs` before, between and after its letters.
std::string signsBetween(std::string_view word, const char* signs) {
    std::string pattern = std::string(signs) + "*";
    for (const char c : word) pattern.append(1, c).append(signs).append("*");
    return pattern;
}

// Every line stripped of its signs and searched for the word between blanks or line ends: "te"
// stands in most lines. grep counts the lines where the word stands so, signs allowed anywhere
// in it (the line's carriage return before its end).
void BM_HomerHesiodFormSearch(benchmark::State& state) {
    CorpusFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no Philo or Homer sample under data/modules");
        return;
    }
    const bench::GrepWork peer{{"-c", "-E"}, "(^| )" + signsBetween("te", kSigns) + "( |\r?$)", f.homer};
    bench::besideGrep(state, peer, f.homer, [&] { return fctConcordanceHH(f.data, " te").lines; });
}

// The morphology lines holding a token of the lemma (signs stripped, at the line's start or
// after a blank, then "@"); grep counts the same lines.
void BM_HomerHesiodLemmaLines(benchmark::State& state) {
    CorpusFixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("no Philo or Homer sample under data/modules");
        return;
    }
    const bench::GrepWork peer{{"-c", "-E"}, "(^| )" + signsBetween("polus", kLemmaSigns) + "@", f.morphology};
    bench::besideGrep(state, peer, f.morphology,
                      [&] { return homerSpionicLemmaLines(f.data, "polu/j").entries.size(); });
}

BENCHMARK(BM_PhiloLastSection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomerHesiodPageAtTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomerHesiodFormSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomerHesiodLemmaLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanel
