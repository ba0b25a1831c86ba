// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computations.h"
#include "hanoi.h"

#include <benchmark/benchmark.h>
#include "ratioreporter.h"
#include "unchecked.h"

#include <string>

namespace {

// Times Fibonacci of 20 through calc::Int16 and through two functions that take a plain short, and
// the 10-disc Hanoi move list built by calc::Hanoi or by appending to one string. The BENCHMARK
// lines register each loop under its function's name, and main pairs those names so that
// runWithRatios can print one time over the other.
void BM_FibonacciTrapping(benchmark::State &state)
{
    for (auto _ : state) {
        calc::Int16 numero = 20;
        // Makes the compiler treat the value as unknown; otherwise it could work out the call for
        // a constant 20 beforehand and leave nothing to time.
        benchmark::DoNotOptimize(numero);
        benchmark::DoNotOptimize(calc::Fibonacci(numero));
    }
}
BENCHMARK(BM_FibonacciTrapping);

void BM_FibonacciUnchecked(benchmark::State &state)
{
    for (auto _ : state) {
        short numero = 20;
        benchmark::DoNotOptimize(numero);
        benchmark::DoNotOptimize(uncheckedFibonacci(numero));
    }
}
BENCHMARK(BM_FibonacciUnchecked);

void BM_FibonacciRestructured(benchmark::State &state)
{
    for (auto _ : state) {
        short numero = 20;
        benchmark::DoNotOptimize(numero);
        benchmark::DoNotOptimize(restructuredFibonacci(numero));
    }
}
BENCHMARK(BM_FibonacciRestructured);

void BM_HanoiReadReplace(benchmark::State &state)
{
    for (auto _ : state) {
        // A fresh object each time round, so that every iteration starts from an empty list.
        calc::StringMoveText moveText;
        calc::Hanoi(10, "A", "C", "B", moveText);
        benchmark::DoNotOptimize(moveText.text().data());
    }
}
BENCHMARK(BM_HanoiReadReplace);

// The same list appended in one pass into one string, the cheapest way to
// build it.
void onePassHanoi(calc::Int16 discs, const std::string &origin, const std::string &destination,
                  const std::string &spare, std::string &text)
{
    if (discs < 1)
        return;
    // Moves the smaller pile out of the way, then the largest disc, then the pile on top of it.
    // For 2 discs from A to C the lines are disc 1 A to B, disc 2 A to C, disc 1 B to C; 10 discs
    // give 1023 lines.
    onePassHanoi(static_cast<calc::Int16>(discs - 1), origin, spare, destination, text);
    text += calc::MoveLine(discs, origin, destination);
    onePassHanoi(static_cast<calc::Int16>(discs - 1), spare, destination, origin, text);
}

void BM_HanoiOnePass(benchmark::State &state)
{
    for (auto _ : state) {
        std::string text;
        onePassHanoi(10, "A", "C", "B", text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_HanoiOnePass);

} // namespace

int main(int argc, char **argv)
{
    // The second and third strings must match the registered names exactly: a name with no median
    // recorded drops its pair from the ratios.
    return runWithRatios(
        argc, argv,
        {{"fibonacci20_trapping_vs_unchecked", "BM_FibonacciTrapping", "BM_FibonacciUnchecked"},
         {"fibonacci20_trapping_vs_restructured", "BM_FibonacciTrapping",
          "BM_FibonacciRestructured"},
         {"hanoi10_read_replace_vs_one_pass", "BM_HanoiReadReplace", "BM_HanoiOnePass"}});
}
