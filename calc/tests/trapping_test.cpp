// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace calc;

namespace {

// The reference: the exact result in a wider type, kept only when it fits.
template <typename Narrow>
std::optional<Narrow> fitting(std::int64_t exact)
{
    // The comparison is made in 64 bits, where both limits and the exact result are held without
    // loss.
    if (exact < std::numeric_limits<Narrow>::min() || exact > std::numeric_limits<Narrow>::max())
        return std::nullopt;
    return static_cast<Narrow>(exact);
}

// Turns a raised OverflowStop into an empty optional, the same answer fitting() gives for a result
// out of range, so one comparison covers both the value and the stop. Another kind of exception
// passes through and fails the test. Narrow cannot be deduced from the operation and must be named
// by the caller.
template <typename Narrow, typename Operation>
std::optional<Narrow> trapped(Operation operation)
{
    try {
        return operation();
    } catch (const OverflowStop &) {
        return std::nullopt;
    }
}

// Values that sit on and beside the ends of a range, and around 0 and the
// square root of the range, where products change from fitting to not.
template <typename Narrow>
std::vector<Narrow> boundaryValues()
{
    using L = std::numeric_limits<Narrow>;
    // Half the bits of the width: 1 << 8 = 256 for 16 bits and 1 << 16 = 65536 for 32 bits. Its
    // square is 2^16 or 2^32, just past what the width can count.
    const std::int64_t root = Narrow(1) << (sizeof(Narrow) * 4);
    // clang-format off
    std::vector<std::int64_t> near = {0, 1, 2, 3, root - 1, root, root + 1, root * 2,
                                      L::max() / 2, L::max() / 2 + 1, L::max() / 3,
                                      std::int64_t(L::max()) - 1, L::max()};
    // clang-format on
    std::vector<Narrow> values;
    // Values and their negatives are formed in 64 bits, then narrowed; each fits because none is
    // larger than the maximum.
    for (std::int64_t v : near) {
        values.push_back(static_cast<Narrow>(v));
        values.push_back(static_cast<Narrow>(-v));
    }
    // The minimum has no positive counterpart in the narrow type, so the mirrored list above
    // cannot supply it.
    values.push_back(L::min());
    values.push_back(static_cast<Narrow>(L::min() + 1));
    values.push_back(static_cast<Narrow>(L::min() / 2));
    return values;
}

} // namespace

TEST(OverflowStop, CarriesErrorNumberSix)
{
    try {
        subtract16(std::numeric_limits<Int16>::min(), 1);
        // Reached only if the subtraction returns instead of raising the stop.
        FAIL() << "no overflow stop";
    } catch (const std::overflow_error &error) {
        // Catching by the base class shows that a handler for std::overflow_error also receives
        // the stop; the cast then confirms its real type before number() is asked.
        const auto *stop = dynamic_cast<const OverflowStop *>(&error);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->number(), 6);
    }
}

TEST(Trapping16, SubtractOneAndTwoMatchWiderReferenceForEveryValue)
{
    // The counter is wider than the values tested: a 16-bit one could never pass 32767, and the
    // loop would not end.
    for (std::int32_t a = -32768; a <= 32767; ++a) {
        for (Int16 k : {Int16(1), Int16(2)}) {
            const auto actual =
                trapped<Int16>([&] { return subtract16(static_cast<Int16>(a), k); });
            // With k = 1 the one value that overflows is -32768; with k = 2, -32767 does so as
            // well.
            ASSERT_EQ(actual, fitting<Int16>(std::int64_t(a) - k)) << a << " - " << k;
        }
    }
}

TEST(Trapping16, NamedCases)
{
    // Two neighbouring Fibonacci numbers whose sum, 46368, is past 32767.
    EXPECT_THROW(add16(28657, 17711), OverflowStop);
    EXPECT_THROW(subtract16(-32768, 1), OverflowStop);
    EXPECT_EQ(subtract16(2, 2), 0);
    EXPECT_EQ(add16(32766, 1), 32767);
    EXPECT_EQ(add16(-32767, -1), -32768);
    EXPECT_THROW(add16(-32768, -1), OverflowStop);
}

TEST(Trapping32, NamedCases)
{
    // 13 factorial, 6227020800, is the first factorial beyond 32 bits; the next line checks that
    // 12 factorial still fits.
    EXPECT_THROW(multiply32(13, 479001600), OverflowStop);
    EXPECT_EQ(multiply32(12, 39916800), 479001600);
    // The range is not symmetric: -2 * 2^30 is exactly the minimum, while the same product with a
    // positive sign is one past the maximum.
    EXPECT_EQ(multiply32(-2, 1073741824), std::numeric_limits<Int32>::min());
    EXPECT_THROW(multiply32(2, 1073741824), OverflowStop);
    // Negating the minimum gives 2147483648, one more than the maximum.
    EXPECT_THROW(multiply32(-1, std::numeric_limits<Int32>::min()), OverflowStop);
    EXPECT_EQ(add32(2147483646, 1), 2147483647);
    EXPECT_THROW(add32(2147483647, 1), OverflowStop);
}

TEST(Trapping16, AddMatchesWiderReferenceOnBoundaries)
{
    const auto values = boundaryValues<Int16>();
    // All ordered pairs of the 29 values, 841 in all, so both operand orders are tried.
    for (Int16 a : values)
        for (Int16 b : values)
            ASSERT_EQ(trapped<Int16>([&] { return add16(a, b); }),
                      fitting<Int16>(std::int64_t(a) + b))
                << a << " + " << b;
}

TEST(Trapping32, AddAndMultiplyMatchWiderReferenceOnBoundaries)
{
    const auto values = boundaryValues<Int32>();
    for (Int32 a : values) {
        for (Int32 b : values) {
            ASSERT_EQ(trapped<Int32>([&] { return add32(a, b); }),
                      fitting<Int32>(std::int64_t(a) + b))
                << a << " + " << b;
            // The 64-bit reference cannot overflow here: the largest product, the minimum times
            // itself, is 2^62.
            ASSERT_EQ(trapped<Int32>([&] { return multiply32(a, b); }),
                      fitting<Int32>(std::int64_t(a) * b))
                << a << " * " << b;
        }
    }
}

namespace {

constexpr int randomPairs = 1'000'000;

// A value of random bit length, so that sums and products land on both sides
// of the range's ends instead of almost always overflowing.
template <typename Narrow>
Narrow randomValue(std::mt19937_64 &generator)
{
    constexpr int bits = sizeof(Narrow) * 8;
    // The length is drawn first, each one being equally likely, so small magnitudes turn up as
    // often as large ones. For 16 bits it runs from 0 to 15.
    const int length = std::uniform_int_distribution<int>(0, bits - 1)(generator);
    // Both ends are included, so length 3 gives 0 to 8.
    const std::int64_t magnitude =
        std::uniform_int_distribution<std::int64_t>(0, (std::int64_t(1) << length))(generator);
    // The lowest bit of a fresh draw picks the sign.
    const std::int64_t value = (generator() & 1) ? -magnitude : magnitude;
    return static_cast<Narrow>(std::max<std::int64_t>(value, std::numeric_limits<Narrow>::min()));
}

} // namespace

TEST(Trapping16, AddMatchesWiderReferenceOnRandomPairs)
{
    // A fixed seed makes the engine repeat its sequence on each run, so a failing pair can be met
    // again with the same standard library.
    std::mt19937_64 generator(16);
    for (int i = 0; i < randomPairs; ++i) {
        // The two initializers run in order, a before b, which keeps the pairs repeatable.
        const Int16 a = randomValue<Int16>(generator), b = randomValue<Int16>(generator);
        ASSERT_EQ(trapped<Int16>([&] { return add16(a, b); }), fitting<Int16>(std::int64_t(a) + b))
            << a << " + " << b;
    }
}

TEST(Trapping32, AddMatchesWiderReferenceOnRandomPairs)
{
    std::mt19937_64 generator(32);
    for (int i = 0; i < randomPairs; ++i) {
        const Int32 a = randomValue<Int32>(generator), b = randomValue<Int32>(generator);
        ASSERT_EQ(trapped<Int32>([&] { return add32(a, b); }), fitting<Int32>(std::int64_t(a) + b))
            << a << " + " << b;
    }
}

TEST(Trapping32, MultiplyMatchesWiderReferenceOnRandomPairs)
{
    std::mt19937_64 generator(64);
    for (int i = 0; i < randomPairs; ++i) {
        const Int32 a = randomValue<Int32>(generator), b = randomValue<Int32>(generator);
        // ASSERT ends the test at the first wrong pair instead of reporting up to a million of
        // them.
        ASSERT_EQ(trapped<Int32>([&] { return multiply32(a, b); }),
                  fitting<Int32>(std::int64_t(a) * b))
            << a << " * " << b;
    }
}
