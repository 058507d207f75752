// A keystroke in the Hebrew verse window's verse box: the Leningrad Codex look-up of the last
// verse of Malachie in a full-size WLC.htm (the sample blocks repeated to 23,400 verses, in the
// file's book order), beside `grep -F -c` of its key on the same file, run as a child process:
// its time (grep_ms) and our time over its (ratio).
#include "bench_data.h"
#include "grep_peer.h"
#include "core/hebrew/verse_pages.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kSample = fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/WLC/WLC.htm";

// The sample's verse blocks (those after its heading), each with its label "01O-1-n-".
std::vector<std::string> sampleBlocks(const std::string& text) {
    std::vector<std::string> blocks;
    std::size_t pos = text.find("\r\n\r\n");
    while (pos != std::string::npos) {
        const std::size_t start = pos + 4;
        pos = text.find("\r\n\r\n", start);
        std::string block = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        if (block.ends_with("\r\n")) block.resize(block.size() - 2);
        if (!block.empty()) blocks.push_back(block);
    }
    return blocks;
}

struct Fixture {
    bench::BenchFolder folder{"wlc"};
    DataFolder data;
    fs::path file;
    bool ready = false;
    Fixture() {
        const auto sample = readFileBytes(kSample);
        if (!sample) return;
        const std::vector<std::string> blocks = sampleBlocks(*sample);
        if (blocks.empty()) return;
        std::string text = sample->substr(0, sample->find("\r\n\r\n") + 4);
        std::size_t n = 0;
        for (int book = 1; book <= 39; ++book)
            for (int c = 1; c <= 20; ++c)
                for (int v = 1; v <= 30; ++v) {
                    std::string block = blocks[n++ % blocks.size()];
                    const std::size_t at = block.find("01O-1-");
                    const std::size_t end = block.find('-', at + 6);
                    char code[8];
                    std::snprintf(code, sizeof code, "%02dO-", book);
                    block.replace(at, end + 1 - at, code + std::to_string(c) + "-" + std::to_string(v) + "-");
                    text.append(block).append(book == 39 && c == 20 && v == 30 ? "\r\n" : "\r\n\r\n");
                }
        file = folder.write("modules/WLC/WLC.htm", text);
        data = folder.data();
        ready = true;
    }
};

void BM_fctLireWLC_lastVerseOfMalachie(benchmark::State& state) {
    static Fixture f;
    if (!f.ready) {
        state.SkipWithError("data/modules/WLC/WLC.htm is missing");
        return;
    }
    fctLireWLC(f.data, "Malachie", "20", "30");  // warm the cache
    double ms = 0;
    HebrewVersePage page;
    for (auto _ : state) {
        const auto start = Clock::now();
        page = fctLireWLC(f.data, "Malachie", "20", "30");
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(page);
    }
    const double grep = bench::grepCount({}, ">39O-20-30-<", f.file).ms;
    state.counters["found"] = page.page.starts_with("Pas de") ? 0 : 1;
    state.counters["grep_ms"] = grep;
    state.counters["ratio"] = grep > 0 ? ms / static_cast<double>(state.iterations()) / grep : 0;
}
BENCHMARK(BM_fctLireWLC_lastVerseOfMalachie)->Unit(benchmark::kMillisecond);

}  // namespace
