// The peer the text scans are measured against: grep run as a child process on the same file,
// with the C locale and without a shell, several times in the same benchmark run; the median run.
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

// One run of `grep <arguments> -- pattern file`; what it prints is read whole through a pipe.
inline GrepRun grepOnce(const std::vector<std::string>& arguments, const std::string& pattern,
                        const std::filesystem::path& file) {
    std::vector<std::string> words{"grep"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.insert(words.end(), {"--", pattern, file.string()});
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{"LC_ALL=C"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    GrepRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const bool counting = std::find(arguments.begin(), arguments.end(), "-c") != arguments.end();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string got;
    long lines = 0;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        if (counting) got.append(buffer, static_cast<std::size_t>(n));
        else lines += std::count(buffer, buffer + n, '\n');
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (spawned == 0) wait4(pid, &status, 0, &usage);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) <= 1)
        run.lines = counting ? std::strtol(got.c_str(), nullptr, 10) : lines;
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
                          const std::filesystem::path& file, int runs = 7) {
    std::vector<double> wall, cpu;
    GrepRun last;
    for (int i = 0; i < std::max(runs, 5); ++i) {
        last = grepOnce(arguments, pattern, file);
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
