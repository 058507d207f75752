// The peer the text scans are measured against: grep run as a child process on the same file,
// with the C locale and without a shell, in the same benchmark run.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace orvanel::bench {

struct GrepRun {
    long lines = -1;  // grep -c's count; -1 when grep could not run
    double ms = 0;    // wall time, process start included
};

// `grep -c <options> -F -- pattern file`.
inline GrepRun grepCount(std::initializer_list<const char*> options, const std::string& pattern,
                         const std::filesystem::path& file) {
    std::vector<const char*> argv{"grep", "-c"};
    argv.insert(argv.end(), options);
    const std::string path = file.string();
    for (const char* arg : {"-F", "--", pattern.c_str(), path.c_str()}) argv.push_back(arg);
    argv.push_back(nullptr);

    GrepRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        setenv("LC_ALL", "C", 1);
        execvp("grep", const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(out[1]);
    std::string got;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) <= 1) run.lines = std::strtol(got.c_str(), nullptr, 10);
    return run;
}

}  // namespace orvanel::bench
