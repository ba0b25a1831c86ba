// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computations.h"

#include "numbertext.h"
#include "overflowstop.h"

#include "casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace calc;

namespace {

// One row per case: the call, and its value, or none where it must reach
// the overflow stop.
struct ComputationCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *name;
    // Held as a function so that the computation runs inside the test's assertion, not while the
    // table is being initialised. Fibonacci's 16-bit result widens to the common return type.
    std::function<Int32()> call;
    std::optional<Int32> expected;
};

// GoogleTest finds this through the row's namespace and prints the name in place of the raw bytes.
void PrintTo(const ComputationCase &row, std::ostream *out)
{
    *out << row.name;
}

class Computation : public testing::TestWithParam<ComputationCase> {};

// Limits are tested from both sides: 5^13 = 1220703125 fits in 32 bits, while 5^14 = 6103515625
// does not. The lowest 32-bit value is written as -2147483647 - 1 because 2147483648 is too large
// for an int literal.
const ComputationCase computationCases[] = {
    {"SumaOfZero", [] { return Suma(0); }, 0},
    {"SumaOfOne", [] { return Suma(1); }, 1},
    {"SumaOfHundred", [] { return Suma(100); }, 5050},
    {"SumaOfLargest16", [] { return Suma(32767); }, 536854528},
    {"ProductoOfZero", [] { return Producto(0); }, 1},
    {"ProductoOfOne", [] { return Producto(1); }, 1},
    {"ProductoOfThree", [] { return Producto(3); }, 6},
    {"ProductoOfTen", [] { return Producto(10); }, 3628800},
    {"ProductoOfTwelve", [] { return Producto(12); }, 479001600},
    {"ProductoOfThirteenOverflows", [] { return Producto(13); }, std::nullopt},
    {"PotenciaOneToFive", [] { return Potencia(1, 5); }, 1},
    {"PotenciaFiveToOne", [] { return Potencia(5, 1); }, 5},
    {"PotenciaTwoToFive", [] { return Potencia(2, 5); }, 32},
    {"PotenciaFiveToFive", [] { return Potencia(5, 5); }, 3125},
    {"PotenciaZeroToZero", [] { return Potencia(0, 0); }, 1},
    {"PotenciaZeroToThree", [] { return Potencia(0, 3); }, 0},
    {"PotenciaMinusTwoToThree", [] { return Potencia(-2, 3); }, -8},
    {"PotenciaMinusTwoToThirtyOne", [] { return Potencia(-2, 31); }, -2147483647 - 1},
    {"PotenciaTwoToThirty", [] { return Potencia(2, 30); }, 1073741824},
    {"PotenciaFiveToThirteen", [] { return Potencia(5, 13); }, 1220703125},
    {"PotenciaTwoToThirtyOneOverflows", [] { return Potencia(2, 31); }, std::nullopt},
    {"PotenciaFiveToFourteenOverflows", [] { return Potencia(5, 14); }, std::nullopt},
    {"PotenciaMinusTwoToThirtyTwoOverflows", [] { return Potencia(-2, 32); }, std::nullopt},
    {"FibonacciOfZero", [] { return Fibonacci(0); }, 0},
    {"FibonacciOfOne", [] { return Fibonacci(1); }, 1},
    {"FibonacciOfTwo", [] { return Fibonacci(2); }, 1},
    {"FibonacciOfThree", [] { return Fibonacci(3); }, 2},
    {"FibonacciOfTwenty", [] { return Fibonacci(20); }, 6765},
    {"FibonacciOfTwentyThree", [] { return Fibonacci(23); }, 28657},
    {"FibonacciOfTwentyFourOverflows", [] { return Fibonacci(24); }, std::nullopt},
};

} // namespace

TEST_P(Computation, GivesValueOrOverflowStop)
{
    const ComputationCase &c = GetParam();
    // A stop thrown where a value is expected fails the test too, as does a NegativeArgument where
    // a stop is expected, the two types being unrelated.
    if (c.expected)
        EXPECT_EQ(c.call(), *c.expected);
    else
        EXPECT_THROW(c.call(), OverflowStop);
}

INSTANTIATE_TEST_SUITE_P(Values, Computation, testing::ValuesIn(computationCases), CaseName());

// A negative argument is refused at once; it would otherwise take 32768
// levels to end in an overflow stop that has nothing to do with the caller's
// numbers.
TEST(Computation, NegativeArgumentsAreRefusedAlike)
{
    // -32768 shows that the sign is tested before the subtraction, which would overflow for it at
    // once.
    for (Int16 negative : {Int16(-1), Int16(-32768)}) {
        EXPECT_THROW(Suma(negative), NegativeArgument);
        EXPECT_THROW(Producto(negative), NegativeArgument);
        EXPECT_THROW(Potencia(2, negative), NegativeArgument);
        EXPECT_THROW(Fibonacci(negative), NegativeArgument);
    }
    // A negative base is a value like any other.
    EXPECT_EQ(Potencia(-3, 2), 9);
}

namespace {

struct RootCase {
    const char *name;
    Int16 value;
    const char *text;
};

void PrintTo(const RootCase &row, std::ostream *out)
{
    *out << row.name;
}

class Root : public testing::TestWithParam<RootCase> {};

// Two has only 14 digits because its root rounds to 1.41421356237310 and the final zero is
// dropped.
const RootCase rootCases[] = {
    {"One", 1, "1"},
    {"Two", 2, "1.4142135623731"},
    {"Four", 4, "2"},
    {"Eleven", 11, "3.3166247903554"},
    {"Fifteen", 15, "3.87298334620742"},
};

} // namespace

TEST_P(Root, RendersFifteenDigits)
{
    // Root and rendering are checked together; passing the point explicitly keeps the result
    // independent of the locale.
    EXPECT_EQ(PlainNumberText(SquareRoot(GetParam().value), "."), GetParam().text);
}

// The prefix can be Values again because the fixture's name tells the two suites apart.
INSTANTIATE_TEST_SUITE_P(Values, Root, testing::ValuesIn(rootCases), CaseName());
