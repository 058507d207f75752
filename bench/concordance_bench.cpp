// The concordance's inline scan of "KJV" over the real kjv.txt of the sample data, beside
// `grep -c -i -w -F` on the same file run as a child process in the same benchmark: its time
// (grep_ms), its line count (grep_lines) and our time over its (ratio).
#include "bench_data.h"
#include "core/concordance/concordance.h"
#include "core/text/datafolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orvanel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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

double grepMs(const std::string& word, const fs::path& file, long& lines) {
    int out[2];
    if (pipe(out) != 0) return 0;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        setenv("LC_ALL", "C", 1);
        execlp("grep", "grep", "-c", "-i", "-w", "-F", "--", word.c_str(), file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string got;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    lines = std::strtol(got.c_str(), nullptr, 10);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void scanBeside(benchmark::State& state, const std::string& word) {
    Fixture& f = fixture();
    if (!f.text) {
        state.SkipWithError("data/modules/KJV/kjv.txt is missing (made by set-up)");
        return;
    }
    concordance::concordanceSearch(f.data, "KJV", word);  // warm the cache
    concordance::ConcordanceResult result;
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        result = concordance::concordanceSearch(f.data, "KJV", word);
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        benchmark::DoNotOptimize(result);
    }
    long grepLines = -1;
    const double grep = grepMs(word, f.file, grepLines);
    state.counters["verses"] = static_cast<double>(result.verses);
    state.counters["occurrences"] = static_cast<double>(result.occurrences);
    state.counters["grep_lines"] = static_cast<double>(grepLines);
    state.counters["grep_ms"] = grep;
    state.counters["ratio"] = grep > 0 ? ms / static_cast<double>(state.iterations()) / grep : 0;
}

void BM_concordanceKJV_God(benchmark::State& s) { scanBeside(s, "God"); }
void BM_concordanceKJV_LORD(benchmark::State& s) { scanBeside(s, "LORD"); }
void BM_concordanceKJV_the(benchmark::State& s) { scanBeside(s, "the"); }
BENCHMARK(BM_concordanceKJV_God)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_concordanceKJV_LORD)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_concordanceKJV_the)->Unit(benchmark::kMillisecond);

}  // namespace
