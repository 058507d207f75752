// The Greek, Hebrew, Septuagint and lemma searches and the main window's finds over a full-size
// text (the KJV of the sample data standing in for every text, in the layout each reads: its
// New Testament for the Greek New Testament), each beside grep doing the same work on the same
// file (beside_grep.h: cold and warm ratios):
// - the Greek all-words search of one word and the Masoretic phrase: the word as typed between
//   blanks (or the Hebrew word ends), `grep -c -E`;
// - the Greek phrase, the Septuagint and the lemma searches: whole words, accents and case
//   ignored, `grep -c -i -w -F` (the accents follow the letters, so they bound words for grep too);
// - the finds: the word anywhere, letter case ignored, `grep -c -i -F`.
// The all-words search of two words: grep seeks the first, a second grep the other among its lines. And the text as one damaged line, at a
// quarter, half and full size: the time stays linear.
#include "beside_grep.h"
#include "bench_data.h"
#include "core/search/finds.h"
#include "core/search/greek_hebrew_search.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>


namespace {

using namespace orvanel;
using namespace orvanel::search;
namespace fs = std::filesystem;

const fs::path kKjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt";

// A word as the lemma column writes it: without the punctuation the text puts after it.
std::string_view lemmaOf(std::string_view word) {
    const std::size_t end = word.find_last_not_of("~:;.()[]");
    return end == std::string_view::npos ? word : word.substr(0, end + 1);
}

// The verse-per-line text in the parsed layout: every word w becomes "w l (x)", l its lemma.
std::string parsedLayout(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t colon = line.find(':');
        const std::size_t blank = colon == std::string_view::npos ? 0 : line.find(' ', colon);
        if (blank != std::string_view::npos && blank > 0) {
            out += line.substr(0, blank);
            out += ' ';
            std::size_t w = blank + 1;
            while (w < line.size()) {
                std::size_t e = line.find(' ', w);
                if (e == std::string_view::npos) e = line.size();
                if (e > w) {
                    const std::string_view word = line.substr(w, e - w);
                    out += ' ';
                    out += word;
                    out += ' ';
                    out += lemmaOf(word);
                    out += " (x)";
                }
                w = e + 1;
            }
        }
        out += "\r\n";
        at = end + 1;
    }
    return out;
}

// The headed layout: "** key **" at each book, "Chapitre_n" before each chapter's first verse,
// the verse number before the others.
std::string headedLayout(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::string book, chapter;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        at = end + 1;
        const std::size_t blank = line.find(' ');
        const std::size_t colon = line.find(':');
        const std::size_t textStart = colon == std::string_view::npos ? std::string_view::npos : line.find(' ', colon);
        if (blank == std::string_view::npos || textStart == std::string_view::npos || colon < blank) continue;
        const std::string_view key = line.substr(0, blank);
        const std::string_view ch = line.substr(blank + 1, colon - blank - 1);
        const std::string_view verse = line.substr(colon + 1, textStart - colon - 1);
        if (key != book) {
            book = key;
            chapter.clear();
            out += "** " + book + " **\r\n";
        }
        if (ch != chapter) {
            chapter = ch;
            out += "Chapitre_" + chapter;
        } else {
            out += verse;
        }
        out += line.substr(textStart);
        out += "\r\n";
    }
    return out;
}

// The English text written with the Greek texts' signs: their question mark ";" for "?", a full
// stop for "!", no typographic apostrophe (the Greek texts elide with "'", which the searches
// strip, so "God's" would be a word "Gods" for them and "God" for grep) and no hyphen joining
// two words ("God-ward" is two words for grep and one, stripped, for the searches).
std::string greekSigns(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '?') out += ';';
        else if (c == '!') out += '.';
        else if (c == '-') out += ' ';
        else if (c != '\x92') out += c;
    }
    return out;
}

// The lines from the first of Matthew on.
std::string newTestament(std::string_view text) {
    const std::size_t at = text.find("\nMat 1:1 ");
    return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

struct Fixture {
    bench::BenchFolder folder{"greekhebrewsearch"};
    DataFolder data;
    std::optional<std::string> text;
    fs::path greek, masoretic, french, parsed, parsedNT, headed;
    Fixture() : text(readFileBytes(kKjv)) {
        if (!text) return;
        greek = folder.write("modules/NA27/na27.txt", greekSigns(newTestament(*text)));
        masoretic = folder.write("modules/bhs/tm.txt", *text);
        french = folder.write("modules/lsg/lsgfr.txt", *text);
        parsed = folder.write("modules/LXX/lxx.txt", parsedLayout(greekSigns(*text)));
        parsedNT = folder.write("modules/NA27/na27p.txt", parsedLayout(greekSigns(newTestament(*text))));
        headed = folder.write("modules/TMN/TMN.txt", headedLayout(*text));
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// `run` gives the verses found; grep runs `arguments` and `pattern` on the searched file.
// With `then`, grep's lines go through that further grep, which counts.
void runBeside(benchmark::State& state, const std::function<long(const DataFolder&)>& run,
               std::vector<std::string> arguments, const std::string& pattern, const fs::path Fixture::*file,
               std::vector<std::string> then = {}) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    bench::GrepWork peer{arguments, pattern, f.*file};
    if (then.empty()) peer.arguments.insert(peer.arguments.begin(), "-c");
    else peer.then.push_back(std::move(then));
    bench::besideGrep(state, peer, f.*file, [&] { return run(f.data); });
}

using Procedure = SearchResults (*)(const DataFolder&, const SearchRequest&);
std::function<long(const DataFolder&)> search(Procedure p, const std::string& words, const std::string& range = "nt") {
    return [p, words, range](const DataFolder& d) { return static_cast<long>(p(d, makeRequest(words, "", false, range)).passages); };
}
std::function<long(const DataFolder&)> find(FindResult (*p)(const DataFolder&, std::string_view), const std::string& word) {
    return [p, word](const DataFolder& d) { return static_cast<long>(p(d, word).verses); };
}
FindResult findNA27(const DataFolder& d, std::string_view w) { return fctFindNA27(d, w); }

// A word as typed between blanks, the verse's ends or (Hebrew) the maqaf, the sof pasuq and "-".
const std::string kGreekWord = " God( |\r?$)";
const std::string kHebrewWord = "[ \x83`-]God([ \x83`-]|\r?$)";
const std::vector<std::string> kWholeWords{"-i", "-w", "-F"};

void BM_fctRechNA271_God(benchmark::State& s) { runBeside(s, search(fctRechNA271, "God"), {"-E"}, kGreekWord, &Fixture::greek); }
// Both words: grep seeks the first (its letter case ignored, as the search does for the first
// word), a second grep the other as typed among its lines.
void BM_fctRechNA271_theLORD(benchmark::State& s) {
    runBeside(s, search(fctRechNA271, "the LORD"), {"-i", "-E"}, " the( |\r?$)", &Fixture::greek,
              {"grep", "-c", "-E", "--", " LORD( |\r?$)"});
}
void BM_fctRechNA274_God(benchmark::State& s) { runBeside(s, search(fctRechNA274, "God"), kWholeWords, "God", &Fixture::greek); }
void BM_fctRechNA274_theLORD(benchmark::State& s) {
    runBeside(s, search(fctRechNA274, "the LORD"), kWholeWords, "the LORD", &Fixture::greek);
}
void BM_fctRechTM10_God(benchmark::State& s) {
    runBeside(s, search(fctRechTM10, "God", "bible"), {"-E"}, kHebrewWord, &Fixture::masoretic);
}
void BM_fctConcordanceLXXR1_God(benchmark::State& s) {
    runBeside(s, [](const DataFolder& d) { return static_cast<long>(fctConcordanceLXXR1(d, "God").passages); },
              kWholeWords, "God", &Fixture::parsed);
}
void BM_fctRechercheLemmatiqueNA27F_God(benchmark::State& s) {
    runBeside(s, [](const DataFolder& d) { return static_cast<long>(fctRechercheLemmatiqueNA27F(d, ")God").found.passages); },
              {"-w", "-F"}, "God", &Fixture::parsedNT);
}
void BM_fctFindLSG_God(benchmark::State& s) { runBeside(s, find(fctFindLSG, "God"), {"-i", "-F"}, "God", &Fixture::french); }
void BM_fctFindLSG_the(benchmark::State& s) { runBeside(s, find(fctFindLSG, "the"), {"-i", "-F"}, "the", &Fixture::french); }
void BM_fctFindNA27_God(benchmark::State& s) { runBeside(s, find(findNA27, "God"), {"-i", "-F"}, "God", &Fixture::greek); }
void BM_fctFindNA27_the(benchmark::State& s) { runBeside(s, find(findNA27, "the"), {"-i", "-F"}, "the", &Fixture::greek); }
void BM_fctFindTMN_God(benchmark::State& s) {
    runBeside(s, [](const DataFolder& d) { return static_cast<long>(fctFindTMN(d, "God").verses); }, {"-i", "-F"}, "God",
              &Fixture::headed);
}
BENCHMARK(BM_fctRechNA271_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechNA271_theLORD)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechNA274_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechNA274_theLORD)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechTM10_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctConcordanceLXXR1_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctRechercheLemmatiqueNA27F_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctFindLSG_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctFindLSG_the)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctFindNA27_God)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctFindNA27_the)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_fctFindTMN_God)->Unit(benchmark::kMillisecond)->Iterations(15);

// The whole text as one line (line breaks turned to blanks), cut to 1/arg of its size: counting
// and the reference list stay linear.
void BM_fctFindLSG_OneDamagedLine(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    std::string line = f.text->substr(0, f.text->size() / static_cast<std::size_t>(state.range(0)));
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    bench::BenchFolder folder("greekhebrewsearch-line");
    folder.write("modules/lsg/lsgfr.txt", line);
    const DataFolder data = folder.data();
    FindResult found = fctFindLSG(data, "the");
    for (auto _ : state) {
        found = fctFindLSG(data, "the");
        benchmark::DoNotOptimize(found);
    }
    state.counters["occurrences"] = found.occurrences;
    state.SetComplexityN(static_cast<std::int64_t>(line.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_fctFindLSG_OneDamagedLine)->Arg(4)->Arg(2)->Arg(1)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
