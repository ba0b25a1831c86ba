// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberkinds.h"

#include <string>
#include <string_view>

// The forms in which numbers and line breaks become text on the screens.
// Integers are never grouped, whatever the locale; the digits come from
// std::to_chars, which ignores the C library's locale (printf and iostreams
// follow it once the toolkit has set it from the environment).
namespace calc {

// One blank before a value of 0 or more: 1 gives " 1", 0 gives " 0", -5 "-5".
std::string PaddedNumberText(Int16 value);

// "-" before a negative value, no blank, no leading zeros, no grouping.
std::string PlainNumberText(Int16 value);
std::string PlainNumberText(Int32 value);

// Rounded to 15 significant digits; trailing zeros and a bare separator are
// dropped, so 2.0 gives "2" and the square root of 2 "1.4142135623731" (or
// "1,4142135623731" with a comma). The caller passes the decimal separator of
// the user's locale. Values of 1e15 and above, and below 1e-4, are written in
// exponent form ("1e+15").
std::string PlainNumberText(double value, std::string_view decimalSeparator);

// Carriage return, line feed.
inline constexpr std::string_view LineEnd = "\r\n";

} // namespace calc
