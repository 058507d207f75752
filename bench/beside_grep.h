// Times a run in the benchmark's loop and `grep -c` on the same file once, and puts the file's
// size, grep's count and time and the ratio of the two into the benchmark's counters.
#pragma once

#include "grep_peer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace orvanel::bench {

template <typename Run>
void timeBesideGrep(benchmark::State& state, std::initializer_list<const char*> grepOptions, const std::string& key,
                    const std::filesystem::path& file, Run run) {
    using Clock = std::chrono::steady_clock;
    run();  // the file read into memory once, as the program keeps it
    double ms = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run();
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const GrepRun peer = grepCount(grepOptions, key, file);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error) state.counters["MB"] = static_cast<double>(size) / (1 << 20);
    state.counters["grep_lines"] = static_cast<double>(peer.lines);
    state.counters["grep_ms"] = peer.ms;
    state.counters["ratio"] = peer.ms > 0 ? ms / static_cast<double>(state.iterations()) / peer.ms : 0;
}

}  // namespace orvanel::bench
