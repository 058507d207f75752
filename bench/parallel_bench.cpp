// The Masoretic verse reader and one parallel reading page, beside `grep -c -F` on the same file
// run as a child process in the same benchmark: its time (grep_ms), its line count (grep_lines)
// and our time over its (ratio).
//
// Masoretic: a full-size tm.txt made of kjv-vpl.txt's 23,145 Old Testament lines (the same
// layout), the last verse of Malachie sought (the whole file is read: the last match wins);
// damaged: the same text as one line. Page: the English group at Revelation 22:21 over the sample
// data set, its KJV full-size, composed in memory (no scratch page written).
#include "bench_data.h"
#include "grep_peer.h"
#include "core/concordance/parallel.h"
#include "core/concordance/parallel_reading.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kData = fs::path(ORVANEL_SOURCE_DATA_DIR);

struct Texts {
    bench::BenchFolder folder{"parallel"};
    std::string tm, damaged;
    fs::path tmFile, damagedFile, userDir;
    bool ok = false;

    Texts() {
        const auto kjv = readFileBytes(kData / "modules/KJV/kjv-vpl.txt");
        if (!kjv) return;
        const std::size_t end = kjv->find("\nMat 1:1 ");
        if (end == std::string::npos) return;
        tm = kjv->substr(0, end + 1);
        tmFile = folder.write("modules/bhs/tm.txt", tm);
        damaged = tm;
        for (char& c : damaged)
            if (c == '\r' || c == '\n') c = ' ';
        damagedFile = folder.write("modules/bhs/damaged.txt", damaged);
        userDir = tmFile.parent_path().parent_path().parent_path().parent_path() / "user";
        ok = true;
    }
};

Texts& texts() {
    static Texts t;
    return t;
}

void peer(benchmark::State& state, double ms, const std::string& pattern, const fs::path& file) {
    const bench::GrepRun run = bench::grepCount({}, pattern, file);
    state.counters["grep_lines"] = static_cast<double>(run.lines);
    state.counters["grep_ms"] = run.ms;
    state.counters["ratio"] = run.ms > 0 ? ms / static_cast<double>(state.iterations()) / run.ms : 0;
}

void masoreticBeside(benchmark::State& state, const std::string& bytes, const fs::path& file) {
    if (!texts().ok) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    VerseResult r;
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        r = concordance::readMasoreticVerse(bytes, "Malachie", "4", "6");
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(r);
    }
    state.counters["found"] = r.found() ? 1 : 0;
    peer(state, ms, "Mal 4:6 ", file);
}

void BM_masoretic_Mal_4_6(benchmark::State& s) { masoreticBeside(s, texts().tm, texts().tmFile); }
void BM_masoretic_Mal_4_6_oneDamagedLine(benchmark::State& s) {
    masoreticBeside(s, texts().damaged, texts().damagedFile);
}

void BM_englishPage_Rev_22_21(benchmark::State& state) {
    if (!texts().ok) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    const DataFolder data(kData, texts().userDir);
    const concordance::ParallelSettings settings{"http://www.biblegateway.com", "http://library.example", "mzr"};
    const std::string book = "R\xE9v\xE9lation";
    std::string page;
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        concordance::DisplayParallelReader reader(data, book, "22", "21", settings.whmLineKey);
        page = concordance::fctConcordEn(book, "22", "21", reader,
                                         concordance::onlineBibleAddresses(settings, book, "22", "21"));
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(page);
    }
    state.counters["page_kb"] = static_cast<double>(page.size()) / 1024.0;
    peer(state, ms, "Rev 22:21 ", kData / "modules/KJV/kjv-vpl.txt");
}

BENCHMARK(BM_masoretic_Mal_4_6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_masoretic_Mal_4_6_oneDamagedLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_englishPage_Rev_22_21)->Unit(benchmark::kMillisecond);

}  // namespace
