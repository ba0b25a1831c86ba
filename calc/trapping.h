// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberkinds.h"
#include "overflowstop.h"

// Fixed-width arithmetic that never wraps: each operation forms the exact
// result and raises OverflowStop when it lies outside the range of its width.
// The compiler's checked builtins do the range test without undefined
// behaviour for any operands.
namespace calc {

// 16-bit a - k; the computations subtract 1 (all of them) or 2 (Fibonacci).
inline Int16 subtract16(Int16 a, Int16 k)
{
    Int16 result;
    if (__builtin_sub_overflow(a, k, &result)) [[unlikely]]
        raiseOverflowStop();
    return result;
}

inline Int16 add16(Int16 a, Int16 b)
{
    Int16 result;
    if (__builtin_add_overflow(a, b, &result)) [[unlikely]]
        raiseOverflowStop();
    return result;
}

inline Int32 add32(Int32 a, Int32 b)
{
    Int32 result;
    if (__builtin_add_overflow(a, b, &result)) [[unlikely]]
        raiseOverflowStop();
    return result;
}

inline Int32 multiply32(Int32 a, Int32 b)
{
    Int32 result;
    if (__builtin_mul_overflow(a, b, &result)) [[unlikely]]
        raiseOverflowStop();
    return result;
}

} // namespace calc
