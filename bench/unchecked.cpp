// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unchecked.h"

// Two identical doubly recursive functions that differ only in the inlining allowed; negative
// arguments come straight back.
[[gnu::noinline]] short uncheckedFibonacci(short numero)
{
    if (numero <= 1)
        return numero;
    const short first = uncheckedFibonacci(static_cast<short>(numero - 1));
    const short second = uncheckedFibonacci(static_cast<short>(numero - 2));
    // The sum is made in int and then narrowed: for 24, 28657 + 17711 = 46368 becomes -19168.
    return static_cast<short>(first + second);
}

short restructuredFibonacci(short numero)
{
    if (numero <= 1)
        return numero;
    const short first = restructuredFibonacci(static_cast<short>(numero - 1));
    const short second = restructuredFibonacci(static_cast<short>(numero - 2));
    return static_cast<short>(first + second);
}
