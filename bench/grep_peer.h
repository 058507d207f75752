// The peer the text scans are measured against: grep run as a child process on the same file
// (its output piped through a further tool where the program does more than grep alone), with
// the C locale and without a shell, several times in the same benchmark run; the median run.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvanel::bench {

struct GrepRun {
    long lines = -1;   // grep -c's count, or the lines grep printed; -1 when grep could not run
    double ms = 0;     // wall time, process start included
    double cpuMs = 0;  // user and system time of the process
};

namespace detail {

// The environment of the peer's tools: the C locale.
inline std::vector<std::string> cLocaleEnvironment() {
    std::vector<std::string> env{"LC_ALL=C"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.emplace_back(*e);
    return env;
}

inline std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> out;
    for (std::string& w : words) out.push_back(w.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace detail

// One run of `grep <arguments> -- pattern file`, its output piped through the tools of `then`
// (each its words, the tool first: {"uniq", "-c"}) as a user types `grep … | uniq -c`; what the
// last prints is read whole through a pipe. Wall time from the first start to the last end,
// processor time of them all.
inline GrepRun grepOnce(const std::vector<std::string>& arguments, const std::string& pattern,
                        const std::filesystem::path& file, const std::vector<std::vector<std::string>>& then = {}) {
    std::vector<std::vector<std::string>> stages{{"grep"}};
    stages[0].insert(stages[0].end(), arguments.begin(), arguments.end());
    stages[0].insert(stages[0].end(), {"--", pattern, file.string()});
    stages.insert(stages.end(), then.begin(), then.end());
    std::vector<std::string> env = detail::cLocaleEnvironment();
    std::vector<char*> envp = detail::pointers(env);
    // grep -c or wc at the end prints a count; anything else is counted by its lines.
    const std::vector<std::string>& last = stages.back();
    const bool counting = last[0] == "wc" || (last[0] == "grep" && std::find(last.begin(), last.end(), "-c") != last.end());

    GrepRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    bool spawnedAll = true;
    int input = -1;  // the read end of the pipe from the stage before
    for (std::size_t k = 0; k < stages.size(); ++k) {
        int next[2] = {out[0], out[1]};
        if (k + 1 < stages.size() && pipe(next) != 0) {
            spawnedAll = false;
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_adddup2(&actions, next[1], 1);
        std::vector<int> unused{out[0], out[1], next[0], next[1], input};
        std::sort(unused.begin(), unused.end());
        unused.erase(std::unique(unused.begin(), unused.end()), unused.end());
        for (const int fd : unused)
            if (fd >= 0) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<char*> argv = detail::pointers(stages[k]);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) pids.push_back(pid);
        else spawnedAll = false;
        posix_spawn_file_actions_destroy(&actions);
        if (input >= 0) close(input);
        input = -1;
        if (k + 1 < stages.size()) {
            close(next[1]);
            input = next[0];
        }
    }
    if (input >= 0) close(input);
    close(out[1]);
    std::string got;
    long lines = 0;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        if (counting) got.append(buffer, static_cast<std::size_t>(n));
        else lines += std::count(buffer, buffer + n, '\n');
    }
    close(out[0]);
    bool ok = spawnedAll;
    for (std::size_t k = 0; k < pids.size(); ++k) {
        int status = 0;
        rusage usage{};
        wait4(pids[k], &status, 0, &usage);
        run.cpuMs += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        // grep's 1 is "nothing found"; the other tools end with 0.
        const int worst = stages[k][0] == "grep" ? 1 : 0;
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) <= worst;
    }
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ok) run.lines = counting ? std::strtol(got.c_str(), nullptr, 10) : lines;
    return run;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of `runs` runs (at least 5), wall and processor times taken apart.
inline GrepRun grepMedian(const std::vector<std::string>& arguments, const std::string& pattern,
                          const std::filesystem::path& file, int runs = 7,
                          const std::vector<std::vector<std::string>>& then = {}) {
    std::vector<double> wall, cpu;
    GrepRun last;
    for (int i = 0; i < std::max(runs, 5); ++i) {
        last = grepOnce(arguments, pattern, file, then);
        wall.push_back(last.ms);
        cpu.push_back(last.cpuMs);
    }
    last.ms = median(wall);
    last.cpuMs = median(cpu);
    return last;
}

// `grep -c <options> -F -- pattern file`, the median of seven runs.
inline GrepRun grepCount(std::initializer_list<const char*> options, const std::string& pattern,
                         const std::filesystem::path& file) {
    std::vector<std::string> arguments{"-c"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.emplace_back("-F");
    return grepMedian(arguments, pattern, file);
}

}  // namespace orvanel::bench
