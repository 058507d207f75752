// The concordance pages built in memory (the page's HTML, no file written, nothing shown) beside
// `grep -c -i -w -F` on the same text run as a child process in the same benchmark: its time
// (grep_ms), its line count (grep_lines) and our time over its (ratio).
//
// NA27: a full-size New Testament, the 7,957 New Testament labels of kjv-vpl.txt over the sample
// Greek verse texts repeated; grep reads a copy stripped of accents and breathings. LSG: kjv-vpl.txt
// written as lsgfr.txt. Damaged: the same text as one line without line breaks.
#include "bench_data.h"
#include "grep_peer.h"
#include "core/catalogue/encodings.h"
#include "core/concordance/concordance_pages.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kData = fs::path(ORVANEL_SOURCE_DATA_DIR);

bool isNewTestamentKey(std::string_view key) {
    for (std::size_t i = 39; i < kBooks.size(); ++i)
        if (kBooks[i].key == key) return true;
    return false;
}

struct Texts {
    bench::BenchFolder folder{"concordance-pages"};
    std::string lsg, greek, damaged;
    fs::path lsgFile, strippedGreekFile, damagedFile;
    bool ok = false;

    Texts() {
        const auto kjv = readFileBytes(kData / "modules/KJV/kjv-vpl.txt");
        const auto na27 = readFileBytes(kData / "modules/NA27/na27.txt");
        if (!kjv || !na27) return;
        lsg = *kjv;
        lsgFile = folder.write("modules/lsg/lsgfr.txt", lsg);

        std::vector<std::string_view> verseTexts;
        LineCursor sample(*na27);
        for (std::string_view line; sample.next(line);)
            if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
                if (const std::size_t blank = line.find(' ', colon); blank != std::string_view::npos)
                    verseTexts.push_back(line.substr(blank + 1));
        if (verseTexts.empty()) return;
        LineCursor kjvLines(*kjv);
        std::size_t n = 0;
        for (std::string_view line; kjvLines.next(line);) {
            const std::size_t colon = line.find(':');
            const std::size_t blank = colon == std::string_view::npos ? colon : line.find(' ', colon);
            if (blank == std::string_view::npos || !isNewTestamentKey(line.substr(0, line.find(' ')))) continue;
            greek.append(line.substr(0, blank + 1)).append(verseTexts[n++ % verseTexts.size()]).append("\r\n");
        }
        strippedGreekFile = folder.write("modules/NA27/stripped.txt", fctEnleverAccentsNA7(greek));

        damaged = lsg;
        for (char& c : damaged)
            if (c == '\r' || c == '\n') c = ' ';
        damagedFile = folder.write("modules/lsg/damaged.txt", damaged);
        ok = true;
    }
};

Texts& texts() {
    static Texts t;
    return t;
}

void pageBeside(benchmark::State& state, concordance::PageText text, const std::string& bytes, const fs::path& peerFile,
                const std::string& word) {
    Texts& t = texts();
    if (!t.ok) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt or data/modules/NA27/na27.txt is missing (made by set-up)");
        return;
    }
    concordance::ConcordancePage page;
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        page = concordance::buildConcordancePage(text, bytes, word);
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(page);
    }
    const bench::GrepRun peer = bench::grepCount({"-i", "-w"}, word, peerFile);
    state.counters["verses"] = static_cast<double>(page.verses);
    state.counters["occurrences"] = static_cast<double>(page.occurrences);
    state.counters["page_kb"] = static_cast<double>(page.html.size()) / 1024.0;
    state.counters["grep_lines"] = static_cast<double>(peer.lines);
    state.counters["grep_ms"] = peer.ms;
    state.counters["ratio"] = peer.ms > 0 ? ms / static_cast<double>(state.iterations()) / peer.ms : 0;
}

void BM_pageNA27_kai(benchmark::State& s) {
    pageBeside(s, concordance::PageText::NA27, texts().greek, texts().strippedGreekFile, "kai");
}
void BM_pageLSG_LORD(benchmark::State& s) {
    pageBeside(s, concordance::PageText::LSG, texts().lsg, texts().lsgFile, "LORD");
}
void BM_pageLSG_God(benchmark::State& s) { pageBeside(s, concordance::PageText::LSG, texts().lsg, texts().lsgFile, "God"); }
void BM_pageLSG_God_oneDamagedLine(benchmark::State& s) {
    pageBeside(s, concordance::PageText::LSG, texts().damaged, texts().damagedFile, "God");
}
BENCHMARK(BM_pageNA27_kai)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pageLSG_LORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pageLSG_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pageLSG_God_oneDamagedLine)->Unit(benchmark::kMillisecond);

}  // namespace
