// The library's text scans on full-size files held in memory, each beside `grep -c -F` of its
// key on the same file (grep_ms, grep_lines): the NET notes look-up on a 31,102-line notes file
// made from the KJV (the last verse, so the whole file is read), and the Ecclesiastical History
// look-up on a 2 MB text (a chapter of book X, near the end).
#include "bench_data.h"
#include "grep_peer.h"
#include "core/library/eusebius.h"
#include "core/library/net_notes.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Fixture {
    bench::BenchFolder folder{"library"};
    fs::path notesFile, historyFile;
    std::string notes, history;
    bool haveNotes = false;
    Fixture() {
        // One notes line per KJV verse: "Gen 1:1 {" the verse, a Greek run and a footnote "}".
        if (auto kjv = readFileBytes(fs::path(ORVANEL_SOURCE_DATA_DIR) / "modules/KJV/kjv-vpl.txt")) {
            notes.reserve(kjv->size() * 2);
            std::string_view text = *kjv;
            while (!text.empty()) {
                std::size_t end = text.find('\n');
                std::string_view line = text.substr(0, end);
                text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
                if (line.ends_with('\r')) line.remove_suffix(1);
                const std::size_t space = line.find(' ', line.find(':'));
                if (space == std::string_view::npos) continue;
                notes.append(line.substr(0, space)).append(" {").append(line.substr(space + 1));
                notes.append(" <g>lo,goj</g> <N1> tn}\r\n");
            }
            notesFile = folder.write("modules/NET/notes.txt", notes);
            haveNotes = true;
        }
        // Ten books of chapters of five sections, about 2 MB.
        std::size_t chapter = 0;
        for (int book = 1; book <= 10; ++book)
            for (int c = 1; history.size() < static_cast<std::size_t>(book) * 200'000; ++c, ++chapter)
                for (int s = 1; s <= 5; ++s) {
                    history.append("<P align = justify>\r\n<font color = #008000><I>2018, Eccl Hist, ")
                        .append(std::to_string(book)).append(", ").append(std::to_string(c)).append(", ")
                        .append(std::to_string(s)).append(", </I></font>\r\n")
                        .append("And in the time of these men the church flourished   throughout the world, "
                                "as the writers of that age relate.\r\n");
                    if (s == 3) history.append("<font color = #008000><I>2018, p. ").append(std::to_string(chapter)).append("</I></font>\r\n");
                }
        historyFile = folder.write("modules/HE/HE.HTM", history);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void report(benchmark::State& state, Clock::duration spent, const bench::GrepRun& peer, std::size_t bytes) {
    const double ms = std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(state.iterations());
    state.counters["ms_per_MB"] = ms / (static_cast<double>(bytes) / 1e6);
    state.counters["grep_lines"] = static_cast<double>(peer.lines);
    state.counters["grep_ms"] = peer.ms;
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

void BM_NetNotesLastVerse(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.haveNotes) {
        state.SkipWithError("data/modules/KJV/kjv-vpl.txt is missing (made by set-up)");
        return;
    }
    const NetNotesRequest request{"R\xE9v\xE9lation", "22", "21", "R\xE9v\xE9lation", "22", "21"};
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(netNotesPage(&f.notes, request));
    const auto spent = Clock::now() - start;
    report(state, spent, bench::grepCount({}, "Rev 22:21 ", f.notesFile), f.notes.size());
}
BENCHMARK(BM_NetNotesLastVerse)->Unit(benchmark::kMillisecond);

void BM_EusebiusBookTen(benchmark::State& state) {
    Fixture& f = fixture();
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(historyPage(&f.history, "Livre X", "40"));
    const auto spent = Clock::now() - start;
    report(state, spent, bench::grepCount({}, "Eccl Hist, 10, 40, ", f.historyFile), f.history.size());
}
BENCHMARK(BM_EusebiusBookTen)->Unit(benchmark::kMillisecond);

}  // namespace
