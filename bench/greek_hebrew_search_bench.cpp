// The Greek, Hebrew, Septuagint and lemma searches and the main window's finds over a full-size
// Bible (the KJV of the sample data standing in for every text, in the layout each reads), in
// memory and cold (file changed, read and prepared again), each beside a grep on the same file
// run as a child process in the same benchmark: `grep -c -i -w -F` for the searches,
// `grep -c -i -F` for the finds (which match inside words). Counters: grep's time (grep_ms),
// its line count (grep_lines), our time over its (ratio). And the text as one damaged line, at
// a quarter, half and full size: the time stays linear.
#include "bench_data.h"
#include "grep_peer.h"
#include "core/search/finds.h"
#include "core/search/greek_hebrew_search.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orvanel;
using namespace orvanel::search;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kKjv = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt";

// The verse-per-line text in the parsed layout: every word w becomes "w w (x)".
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
                    out += ' ';
                    out += line.substr(w, e - w);
                    out += ' ';
                    out += line.substr(w, e - w);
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

struct Fixture {
    bench::BenchFolder folder{"greekhebrewsearch"};
    DataFolder data;
    std::optional<std::string> text;
    fs::path verses, parsed, headed;
    Fixture() : text(readFileBytes(kKjv)) {
        if (!text) return;
        verses = folder.write("modules/NA27/na27.txt", *text);
        folder.write("modules/bhs/tm.txt", *text);
        folder.write("modules/lsg/lsgfr.txt", *text);
        parsed = folder.write("modules/LXX/lxx.txt", parsedLayout(*text));
        folder.write("modules/NA27/na27p.txt", parsedLayout(*text));
        headed = folder.write("modules/TMN/TMN.txt", headedLayout(*text));
        data = folder.data();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// What one run found: verses and occurrences.
using Run = std::function<std::pair<double, double>(const DataFolder&)>;

void runBeside(benchmark::State& state, const Run& run, const std::string& word, const fs::path Fixture::*file,
               bool wholeWords, bool cold) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    run(f.data);  // warm the cache
    std::pair<double, double> found;
    double ms = 0;
    int stamp = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            std::error_code ec;
            fs::last_write_time(f.*file, fs::file_time_type::clock::now() + std::chrono::seconds(++stamp), ec);
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        found = run(f.data);
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(found);
    }
    const auto grep = wholeWords ? bench::grepCount({"-i", "-w"}, word, f.*file) : bench::grepCount({"-i"}, word, f.*file);
    state.counters["verses"] = found.first;
    state.counters["occurrences"] = found.second;
    state.counters["grep_lines"] = static_cast<double>(grep.lines);
    state.counters["grep_ms"] = grep.ms;
    state.counters["ratio"] = grep.ms > 0 ? ms / static_cast<double>(state.iterations()) / grep.ms : 0;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.text->size()));
}

Run search(SearchResults (*p)(const DataFolder&, const SearchRequest&), const std::string& words) {
    return [p, words](const DataFolder& d) {
        const SearchResults r = p(d, makeRequest(words, "", false, "nt"));
        return std::pair<double, double>(static_cast<double>(r.passages), static_cast<double>(r.occurrences));
    };
}
Run find(FindResult (*p)(const DataFolder&, std::string_view), const std::string& word) {
    return [p, word](const DataFolder& d) {
        const FindResult r = p(d, word);
        return std::pair<double, double>(r.verses, r.occurrences);
    };
}
FindResult findNA27(const DataFolder& d, std::string_view w) { return fctFindNA27(d, w); }

void BM_fctRechNA271_God(benchmark::State& s) { runBeside(s, search(fctRechNA271, "God"), "God", &Fixture::verses, true, false); }
void BM_fctRechNA271_theLORD(benchmark::State& s) {
    runBeside(s, search(fctRechNA271, "the LORD"), "the LORD", &Fixture::verses, true, false);
}
void BM_fctRechNA274_God(benchmark::State& s) { runBeside(s, search(fctRechNA274, "God"), "God", &Fixture::verses, true, false); }
void BM_fctRechNA274_theLORD(benchmark::State& s) {
    runBeside(s, search(fctRechNA274, "the LORD"), "the LORD", &Fixture::verses, true, false);
}
void BM_fctRechTM10_God(benchmark::State& s) { runBeside(s, search(fctRechTM10, "God"), "God", &Fixture::verses, true, false); }
void BM_fctRechTM10_theLORD(benchmark::State& s) {
    runBeside(s, search(fctRechTM10, "the LORD"), "the LORD", &Fixture::verses, true, false);
}
void BM_fctRechNA274_God_cold(benchmark::State& s) {
    runBeside(s, search(fctRechNA274, "God"), "God", &Fixture::verses, true, true);
}
void BM_fctConcordanceLXXR1_God(benchmark::State& s) {
    runBeside(s, [](const DataFolder& d) {
        const SearchResults r = fctConcordanceLXXR1(d, "God");
        return std::pair<double, double>(static_cast<double>(r.passages), static_cast<double>(r.occurrences));
    }, "God", &Fixture::parsed, true, false);
}
void BM_fctRechercheLemmatiqueNA27F_God(benchmark::State& s) {
    runBeside(s, [](const DataFolder& d) {
        const LemmaResults r = fctRechercheLemmatiqueNA27F(d, ")God");
        return std::pair<double, double>(static_cast<double>(r.found.passages), static_cast<double>(r.found.occurrences));
    }, "God", &Fixture::parsed, true, false);
}
void BM_fctFindLSG_God(benchmark::State& s) { runBeside(s, find(fctFindLSG, "God"), "God", &Fixture::verses, false, false); }
void BM_fctFindLSG_the(benchmark::State& s) { runBeside(s, find(fctFindLSG, "the"), "the", &Fixture::verses, false, false); }
void BM_fctFindNA27_God(benchmark::State& s) { runBeside(s, find(findNA27, "God"), "God", &Fixture::verses, false, false); }
void BM_fctFindNA27_the(benchmark::State& s) { runBeside(s, find(findNA27, "the"), "the", &Fixture::verses, false, false); }
void BM_fctFindLSG_the_cold(benchmark::State& s) { runBeside(s, find(fctFindLSG, "the"), "the", &Fixture::verses, false, true); }
void BM_fctFindTMN_God(benchmark::State& s) {
    runBeside(s, [](const DataFolder& d) {
        const TmnPage p = fctFindTMN(d, "God");
        return std::pair<double, double>(p.verses, p.occurrences);
    }, "God", &Fixture::headed, false, false);
}
BENCHMARK(BM_fctRechNA271_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechNA271_theLORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechNA274_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechNA274_theLORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechTM10_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechTM10_theLORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechNA274_God_cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctConcordanceLXXR1_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctRechercheLemmatiqueNA27F_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctFindLSG_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctFindLSG_the)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctFindNA27_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctFindNA27_the)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctFindLSG_the_cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fctFindTMN_God)->Unit(benchmark::kMillisecond);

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
