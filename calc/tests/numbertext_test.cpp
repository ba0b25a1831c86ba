// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include "casename.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace calc;

namespace {

// Checks the text forms of numbers: integers in a padded and a plain form, and doubles in a plain
// form with a decimal separator chosen by the caller. Two tables drive the parameterized tests,
// one row to a test, and a row's name is what a failure prints. A last test repeats a few
// conversions under a German or Spanish C locale, and puts the "C" locale back afterwards because
// that setting belongs to the whole process.
struct IntegerCase {
    const char *name;
    std::int32_t value;
    const char *padded; // nullptr where the value is not 16-bit
    const char *plain;
};

void PrintTo(const IntegerCase &row, std::ostream *out)
{
    *out << row.name;
}

class IntegerText : public testing::TestWithParam<IntegerCase> {};

// The padded form keeps a place for the sign: 10 becomes " 10", while -5 stays "-5". The smallest
// 32-bit value is written as a subtraction because 2147483648 does not fit an int literal.
const IntegerCase integerCases[] = {
    {"One", 1, " 1", "1"},
    {"Ten", 10, " 10", "10"},
    {"Zero", 0, " 0", "0"},
    {"MinusFive", -5, "-5", "-5"},
    {"Largest16", 32767, " 32767", "32767"},
    {"Smallest16", -32768, "-32768", "-32768"},
    {"FactorialOfTenUngrouped", 3628800, nullptr, "3628800"},
    {"Largest32", 2147483647, nullptr, "2147483647"},
    {"Smallest32", -2147483647 - 1, nullptr, "-2147483648"},
};

} // namespace

TEST_P(IntegerText, MatchesExpectedForms)
{
    const IntegerCase &c = GetParam();
    EXPECT_EQ(PlainNumberText(static_cast<Int32>(c.value)), c.plain);
    // Rows beyond 16 bits stop at the check above; the cast would change their value, turning
    // 3628800 into 24320.
    if (c.padded) {
        const auto value16 = static_cast<Int16>(c.value);
        EXPECT_EQ(PaddedNumberText(value16), c.padded);
        EXPECT_EQ(PlainNumberText(value16), c.plain);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, IntegerText, testing::ValuesIn(integerCases), CaseName());

namespace {

struct DoubleCase {
    const char *name;
    double value;
    const char *separator;
    const char *expected;
};

void PrintTo(const DoubleCase &row, std::ostream *out)
{
    *out << row.name;
}

class DoubleText : public testing::TestWithParam<DoubleCase> {};

// The forms have at most 15 significant digits, without trailing zeros: the root of 2 rounds to
// 1.41421356237310 and loses its last 0. The separator appears only when a fraction is left. The
// text with the two-byte separator is split in two literals because a following 5 would be read as
// part of the hex escape.
const DoubleCase doubleCases[] = {
    {"OneHasNoSeparator", 1.0, ".", "1"},
    {"TwoHasNoSeparator", 2.0, ".", "2"},
    {"Zero", 0.0, ",", "0"},
    {"RootOfTwoDropsTrailingZero", std::sqrt(2.0), ".", "1.4142135623731"},
    {"RootOfTwoWithComma", std::sqrt(2.0), ",", "1,4142135623731"},
    {"RootOfElevenDropsTwoZeros", std::sqrt(11.0), ".", "3.3166247903554"},
    {"RootOfFifteenRoundsUp", std::sqrt(15.0), ".", "3.87298334620742"},
    {"RootOfFifteenWithComma", std::sqrt(15.0), ",", "3,87298334620742"},
    {"RootOfThree", std::sqrt(3.0), ".", "1.73205080756888"},
    {"SeparatorOfSeveralBytes", 2.5, "\xd9\xab",
     "2\xd9\xab"
     "5"},
    {"FifteenDigitsOfIntegerPart", 999999999999999.0, ".", "999999999999999"},
    {"RoundsAtFifteenthDigit", 1.23456789012345678, ".", "1.23456789012346"},
    {"Fraction", 0.5, ",", "0,5"},
    {"Negative", -2.25, ".", "-2.25"},
};

} // namespace

TEST_P(DoubleText, MatchesExpectedForm)
{
    const DoubleCase &c = GetParam();
    EXPECT_EQ(PlainNumberText(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, DoubleText, testing::ValuesIn(doubleCases), CaseName());

// The toolkit sets the C library's locale from the environment at start;
// the text forms must not follow it.
TEST(NumberText, IgnoresTheCLibraryLocale)
{
    const char *locales[] = {"de_DE.UTF-8", "es_ES.UTF-8", "de_DE", "es_ES"};
    const char *active = nullptr;
    for (const char *name : locales) {
        // setlocale returns null for a locale that is not installed and leaves the current one in
        // force, so the names can be tried in turn.
        active = std::setlocale(LC_ALL, name);
        if (active)
            break;
    }
    // Under the starting locale the checks below would pass without showing anything, so the test
    // is skipped instead.
    if (!active)
        GTEST_SKIP() << "no German or Spanish locale installed";
    EXPECT_EQ(PlainNumberText(std::sqrt(2.0), "."), "1.4142135623731");
    EXPECT_EQ(PlainNumberText(Int32(3628800)), "3628800");
    // A form that followed one of these locales could group the thousands, as in 1.000.
    EXPECT_EQ(PaddedNumberText(Int16(1000)), " 1000");
    // These are EXPECT checks, which do not return on failure, so the locale is restored in that
    // case too.
    std::setlocale(LC_ALL, "C");
}
