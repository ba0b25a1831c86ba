// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include <array>
#include <charconv>

namespace calc {

namespace {

std::string integerText(Int32 value)
{
    std::array<char, 16> digits;
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error; // 16 characters hold every 32-bit value
    return std::string(digits.data(), end);
}

} // namespace

std::string PaddedNumberText(Int16 value)
{
    std::string text = integerText(value);
    if (value >= 0)
        text.insert(text.begin(), ' ');
    return text;
}

std::string PlainNumberText(Int16 value)
{
    return integerText(value);
}

std::string PlainNumberText(Int32 value)
{
    return integerText(value);
}

std::string PlainNumberText(double value, std::string_view decimalSeparator)
{
    // The general format with a precision of 15 rounds to nearest and drops
    // trailing zeros and a bare point, exactly the form wanted; only the
    // point is then exchanged for the locale's separator.
    std::array<char, 32> digits;
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::general, 15);
    (void)error; // 15 digits, sign, point and exponent fit in 32 characters
    std::string text;
    text.reserve(static_cast<std::size_t>(end - digits.data()) + decimalSeparator.size());
    for (const char *c = digits.data(); c != end; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c;
    }
    return text;
}

} // namespace calc
