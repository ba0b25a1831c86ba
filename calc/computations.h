// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberkinds.h"

#include <stdexcept>

// The recursive demonstrations behind the sum, product, power and Fibonacci
// screens, and the square root of the root screen. Every subtraction,
// addition and multiplication is trapping arithmetic: a result outside its
// width raises OverflowStop, which leaves all recursive levels. Nothing is
// cached: each call recomputes everything below it, which is what the
// screens are there to show.
//
// Arguments are only read. A recursive call receives a fresh, decremented
// value; the caller's variable is never touched.
//
// Negative arguments: the recursions count down to 0 (or 1), so a negative
// argument would never reach its base case and would descend through 32768
// levels until the 16-bit subtraction overflowed. Instead, all four reject it
// at once with NegativeArgument, before any recursive call, so that the
// caller learns that the argument was outside the function's domain rather
// than being told of an overflow that its own numbers never caused.
namespace calc {

class NegativeArgument : public std::domain_error {
public:
    NegativeArgument();
};

// 0 + 1 + ... + N. Fits for every 16-bit N of 0 or more (32767 gives 536854528).
Int32 Suma(Int16 N);

// 1 * 2 * ... * N, 1 for N = 0. 12 is the largest N that fits; 13 overflows.
Int32 Producto(Int16 N);

// Numero to the power N, 1 for N = 0 whatever Numero is (0^0 gives 1).
// Numero may have any sign: (-2, 31) gives -2147483648, (2, 31) overflows.
Int32 Potencia(Int16 Numero, Int16 N);

// F(0) = 0, F(1) = 1, F(k) = F(k - 1) + F(k - 2), both computed afresh at
// every level: 2 * F(Numero + 1) - 1 calls in all. 23 is the largest Numero
// that fits in 16 bits; 24 overflows at the outermost addition.
Int16 Fibonacci(Int16 Numero);

// The value widened exactly to a double and its square root taken directly.
double SquareRoot(Int16 value);

} // namespace calc
