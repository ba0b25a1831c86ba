// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and peak memory of the program against a bare program, on the
// platform this is started on (Xvfb or offscreen, as the environment says).
// Each figure is the median of runs that alternate between the two programs,
// after one warm-up run of each; the ratio is program / bare.
//
// Usage: startup_bench LABEL PROGRAM BARE [RUNS] [startup|memory|both|switch]
// (both by default); the ratios are named startup_LABEL and memory_LABEL, and
// change_LABEL for the time a change of screen takes to paint.
#include "childrun.h"
#include "median.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Starts `program` with ONDAVAL_PROBE=mode and returns the number after
// `key` in its output, minus the start time for "painted"; -1 on failure.
long long runOnce(const char *program, const char *mode, const std::string &key)
{
    setenv("ONDAVAL_PROBE", mode, 1);
    const ChildRun run = runChild({program});
    const auto at = run.output.find(key + " ");
    if (!run.started || !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0
        || at == std::string::npos)
        return -1;
    const long long value = std::atoll(run.output.c_str() + at + key.size() + 1);
    return key == "painted" ? value - run.startedAtNs : value;
}

// " NAME=RATIO" with three decimals, as every ratio of the table is printed.
std::string ratio(const std::string &name, double value)
{
    char text[128];
    std::snprintf(text, sizeof text, " %s=%.3f", name.c_str(), value);
    return text;
}

struct Figure {
    double program;
    double bare;
    // Each run of the program against the bare run beside it, sorted: their
    // spread shows how far one run's ratio can be trusted.
    std::vector<double> pairRatios;
};

// "LOWEST-HIGHEST" of sorted figures, as the spread beside a median.
std::string spread(const std::vector<double> &sorted, const char *format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, sorted.front(), sorted.back());
    return text;
}

// Alternating runs of the two programs; false if any run failed.
bool measure(const char *program, const char *bare, const char *mode, const std::string &key,
             int runs, Figure &figure)
{
    std::vector<long long> ours, theirs;
    std::vector<double> pairRatios;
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
        pairRatios.push_back(double(ours.back()) / double(theirs.back()));
    }
    std::sort(pairRatios.begin(), pairRatios.end());
    figure = {median(ours), median(theirs), pairRatios};
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s LABEL PROGRAM BARE [RUNS] [startup|memory|both|switch]\n",
                     argv[0]);
        return 2;
    }
    const std::string label = argv[1];
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
    const std::string figures = argc > 5 ? argv[5] : "both";
    if (figures == "switch") {
        Figure change{};
        if (!measure(argv[2], argv[3], "switch", "change", runs, change)) {
            std::fprintf(stderr, "startup_bench: a run failed for %s\n", label.c_str());
            return 1;
        }
        std::printf("%s change of screen, key to first paint: program %.0f us, bare %.0f us;"
                    " ratio %.3f, each run against the bare run beside it %s (medians of %d"
                    " runs each)\n",
                    label.c_str(), change.program / 1e3, change.bare / 1e3,
                    change.program / change.bare, spread(change.pairRatios, "%.3f-%.3f").c_str(),
                    runs);
        std::printf("ratios:%s\n", ratio("change_" + label, change.program / change.bare).c_str());
        return 0;
    }
    const bool startupWanted = figures != "memory", memoryWanted = figures != "startup";
    Figure startup{}, memory{};
    if ((startupWanted && !measure(argv[2], argv[3], "startup", "painted", runs, startup))
        || (memoryWanted
            && !measure(argv[2], argv[3], "memory", "peak", std::max(1, runs / 3), memory))) {
        std::fprintf(stderr, "startup_bench: a run failed for %s\n", label.c_str());
        return 1;
    }
    std::string ratios = "ratios:";
    if (startupWanted) {
        std::printf("%s start-up to first paint: program %.1f ms, bare %.1f ms (medians of %d)\n",
                    label.c_str(), startup.program / 1e6, startup.bare / 1e6, runs);
        ratios += ratio("startup_" + label, startup.program / startup.bare);
    }
    if (memoryWanted) {
        std::printf("%s peak resident memory after every screen: program %.0f KiB, bare %.0f KiB\n",
                    label.c_str(), memory.program, memory.bare);
        ratios += ratio("memory_" + label, memory.program / memory.bare);
    }
    std::printf("%s\n", ratios.c_str());
    return 0;
}
