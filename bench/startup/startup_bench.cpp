// Start-up and peak memory of the program against the bare window, on the
// platform this is started on (Xvfb or offscreen, as the environment says).
// Each figure is the median of runs that alternate between the two programs,
// after one warm-up run of each; the ratio is program / bare.
//
// Usage: startup_bench PLATFORM-LABEL PROGRAM BARE [RUNS]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char **environ;

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts `program` with ONDAVAL_PROBE=mode and returns the number after
// `key` in its output, minus the start time for "painted"; -1 on failure.
long long runOnce(const char *program, const char *mode, const std::string &key)
{
    setenv("ONDAVAL_PROBE", mode, 1);
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    const long long started = monotonicNs();
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return -1;
    }
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = output.find(key + " ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos)
        return -1;
    const long long value = std::atoll(output.c_str() + at + key.size() + 1);
    return key == "painted" ? value - started : value;
}

double median(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

struct Figure {
    double program;
    double bare;
};

// Alternating runs of the two programs; false if any run failed.
bool measure(const char *program, const char *bare, const char *mode, const std::string &key,
             int runs, Figure &figure)
{
    std::vector<long long> ours, theirs;
    if (runOnce(program, mode, key) < 0 || runOnce(bare, mode, key) < 0)
        return false;
    for (int n = 0; n < runs; ++n) {
        // Which goes first alternates too, so neither always follows the other.
        const bool programFirst = n % 2 == 0;
        const long long a = runOnce(programFirst ? program : bare, mode, key);
        const long long b = runOnce(programFirst ? bare : program, mode, key);
        if (a < 0 || b < 0)
            return false;
        ours.push_back(programFirst ? a : b);
        theirs.push_back(programFirst ? b : a);
    }
    figure = {median(ours), median(theirs)};
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PLATFORM-LABEL PROGRAM BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string platform = argv[1];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
    Figure startup{}, memory{};
    if (!measure(argv[2], argv[3], "startup", "painted", runs, startup)
        || !measure(argv[2], argv[3], "memory", "peak", std::max(1, runs / 3), memory)) {
        std::fprintf(stderr, "startup_bench: a run failed on %s\n", platform.c_str());
        return 1;
    }
    std::printf("%s start-up to first paint: program %.1f ms, bare window %.1f ms (medians of %d)\n",
                platform.c_str(), startup.program / 1e6, startup.bare / 1e6, runs);
    std::printf("%s peak resident memory after every screen: program %.0f KiB, bare window %.0f KiB\n",
                platform.c_str(), memory.program, memory.bare);
    std::printf("ratios: startup_%s=%.3f memory_%s=%.3f\n", platform.c_str(),
                startup.program / startup.bare, platform.c_str(), memory.program / memory.bare);
    return 0;
}
