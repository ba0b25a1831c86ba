// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks interleaved, several times each, and then
// prints each measured/baseline pair as a ratio of medians. Absolute times on a
// shared machine say little; a ratio of two things measured in the same run
// does.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a log or a pipe gets plain text.
    RatioReporter();

    void ReportRuns(const std::vector<Run> &runs) override;

    // The median real time per iteration of the benchmark called `name`.
    double median(const std::string &name) const;

private:
    std::map<std::string, double> medians_;
};

struct RatioPair {
    std::string label;    // what the ratio says, e.g. "fibonacci20_trapping_vs_unchecked"
    std::string measured; // benchmark names
    std::string baseline;
};

// Runs everything registered (argv may narrow or tune the runs) and prints the
// ratios, the last line being "ratios: label=value ..." for machines to read.
int runWithRatios(int argc, char **argv, const std::vector<RatioPair> &pairs);
