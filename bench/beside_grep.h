// A search timed beside grep doing the same work on the same file (same scope, same match rule;
// a benchmark whose peer differs says so in its name). Two ratios, each against the median of
// at least five grep runs (grep's whole process):
//   cold = read + fold + search in a fresh state (the file's time changed first, so that the
//          program's caches read and prepare it again), the median of seven such runs;
//   warm = search only, the median of the benchmark's iterations.
// Counters: cold and warm (wall-clock ratios), cold_cpu and warm_cpu (the same on processor
// time, which a busy machine disturbs less), the three medians in ms, what the search found
// (found) beside grep's count (grep_lines); the label repeats the ratios beside the goal.
#pragma once

#include "grep_peer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include <malloc.h>

namespace orvanel::bench {

inline constexpr double kColdGoal = 1.5;
inline constexpr double kWarmGoal = 0.5;

// What grep runs: its arguments ("-c" among them to count), the pattern and the file; and the
// tools its output is piped through, where the program's work takes grep and more.
struct GrepWork {
    std::vector<std::string> arguments;
    std::string pattern;
    std::filesystem::path file;
    std::vector<std::vector<std::string>> then = {};
};

namespace detail {

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Memory as in a process that has just started (fresh = true: blocks of 128 KiB and more are
// fresh pages from the system, freed memory goes back to it) or as in one that has run a while
// (freed blocks are kept and handed out again).
inline void memoryAs(bool fresh) {
    mallopt(M_MMAP_THRESHOLD, fresh ? 128 * 1024 : 32 << 20);
    mallopt(M_TRIM_THRESHOLD, fresh ? 128 * 1024 : 64 << 20);
    if (fresh) malloc_trim(0);
}

// The file's time moved on, so that every cache keyed by it reads and prepares it again.
inline void freshen(const std::filesystem::path& file) {
    static int stamp = 0;
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++stamp),
                                     ec);
}

template <class Run>
double timed(Run& run, double& cpuMs, double& found) {
    const double cpu0 = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    if constexpr (std::is_void_v<decltype(run())>) {
        run();
    } else {
        const auto result = run();
        benchmark::DoNotOptimize(result);
        found = static_cast<double>(result);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpuMs = threadCpuMs() - cpu0;
    return ms;
}

}  // namespace detail

// Times `run` warm in the benchmark's loop and cold seven times (`searched` freshened before
// each), and grep's work; `run` returns what it found (verses, lines) or nothing.
template <class Run>
void besideGrep(benchmark::State& state, const GrepWork& peer, const std::filesystem::path& searched, Run run) {
    double found = -1, cpu = 0;
    detail::memoryAs(false);
    detail::timed(run, cpu, found);  // the caches filled once
    std::vector<double> warm, warmCpu;
    for (auto _ : state) {
        warm.push_back(detail::timed(run, cpu, found));
        warmCpu.push_back(cpu);
    }
    std::vector<double> cold, coldCpu;
    for (int i = 0; i < 7; ++i) {
        detail::freshen(searched);
        detail::memoryAs(true);
        cold.push_back(detail::timed(run, cpu, found));
        coldCpu.push_back(cpu);
    }
    detail::memoryAs(false);
    const GrepRun grep = grepMedian(peer.arguments, peer.pattern, peer.file, 7, peer.then);
    const double coldMs = median(cold), warmMs = median(warm);
    const auto ratio = [](double ours, double theirs) { return theirs > 0 ? ours / theirs : 0; };
    state.counters["cold"] = ratio(coldMs, grep.ms);
    state.counters["warm"] = ratio(warmMs, grep.ms);
    state.counters["cold_cpu"] = ratio(median(coldCpu), grep.cpuMs);
    state.counters["warm_cpu"] = ratio(median(warmCpu), grep.cpuMs);
    state.counters["cold_ms"] = coldMs;
    state.counters["warm_ms"] = warmMs;
    state.counters["grep_ms"] = grep.ms;
    if (found >= 0) state.counters["found"] = found;
    state.counters["grep_lines"] = static_cast<double>(grep.lines);
    char label[160];
    std::snprintf(label, sizeof label, "cold %.2fx warm %.2fx grep (goal cold<=%.1fx warm<=%.1fx)",
                  ratio(coldMs, grep.ms), ratio(warmMs, grep.ms), kColdGoal, kWarmGoal);
    state.SetLabel(label);
}

// `grep -c <options> -F -- key file` as the peer, the file searched being the same.
template <typename Run>
void timeBesideGrep(benchmark::State& state, std::initializer_list<const char*> grepOptions, const std::string& key,
                    const std::filesystem::path& file, Run run) {
    GrepWork peer{{"-c"}, key, file};
    peer.arguments.insert(peer.arguments.end(), grepOptions.begin(), grepOptions.end());
    peer.arguments.emplace_back("-F");
    besideGrep(state, peer, file, run);
}

}  // namespace orvanel::bench
