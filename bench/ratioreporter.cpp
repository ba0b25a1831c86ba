// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratioreporter.h"

#include <cstdio>
#include <string>

#include <unistd.h>

// Collects the median of each benchmark as the console report goes by, then divides them pair by
// pair. runWithRatios puts its default flags in place, runs the benchmarks through a RatioReporter
// and looks the medians up by name once the runs are over.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular)
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    // The key is the run name without the "_median" ending that the console shows. The time is in
    // the benchmark's own unit, so both halves of a pair must use the same one.
    for (const Run &run : runs)
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[run.run_name.str()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::median(const std::string &name) const
{
    const auto found = medians_.find(name);
    return found == medians_.end() ? 0.0 : found->second;
}

int runWithRatios(int argc, char **argv, const std::vector<RatioPair> &pairs)
{
    // Defaults that make the ratios steady; later command-line flags win.
    std::vector<char *> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string onlyAggregates = "--benchmark_report_aggregates_only=true";
    // args holds bare pointers into these strings, so they must outlive the parsing. They go in
    // right after the program name, ahead of the caller's flags.
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data(), onlyAggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::string line = "ratios:";
    for (const RatioPair &pair : pairs) {
        const double measured = reporter.median(pair.measured);
        const double baseline = reporter.median(pair.baseline);
        // A benchmark that was filtered out has no median and reads as 0; skipping the pair also
        // avoids dividing by zero.
        if (measured <= 0 || baseline <= 0)
            continue;
        // Above 1 means slower than the baseline: 300 against 120 prints as 2.500.
        const double ratio = measured / baseline;
        std::printf("%-44s %8.3fx  (%s / %s, medians)\n", pair.label.c_str(), ratio,
                    pair.measured.c_str(), pair.baseline.c_str());
        char value[32];
        std::snprintf(value, sizeof value, "%.3f", ratio);
        line += " " + pair.label + "=" + value;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}
