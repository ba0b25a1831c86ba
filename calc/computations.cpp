// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computations.h"

#include "trapping.h"

#include <cmath>

namespace calc {

NegativeArgument::NegativeArgument() : std::domain_error("El argumento no puede ser negativo")
{
}

// In each function the base-case test also catches negative arguments, so
// the recursion pays one comparison per level and no more.

Int32 Suma(Int16 N)
{
    if (N <= 0) {
        if (N < 0)
            throw NegativeArgument();
        return 0;
    }
    const Int32 below = Suma(subtract16(N, 1));
    return add32(below, N);
}

Int32 Producto(Int16 N)
{
    if (N <= 0) {
        if (N < 0)
            throw NegativeArgument();
        return 1;
    }
    const Int32 below = Producto(subtract16(N, 1));
    return multiply32(N, below);
}

Int32 Potencia(Int16 Numero, Int16 N)
{
    if (N <= 0) {
        if (N < 0)
            throw NegativeArgument();
        return 1;
    }
    const Int32 below = Potencia(Numero, subtract16(N, 1));
    return multiply32(Numero, below);
}

Int16 Fibonacci(Int16 Numero)
{
    if (Numero <= 1) {
        if (Numero < 0)
            throw NegativeArgument();
        return Numero;
    }
    const Int16 first = Fibonacci(subtract16(Numero, 1));
    const Int16 second = Fibonacci(subtract16(Numero, 2));
    return add16(first, second);
}

double SquareRoot(Int16 value)
{
    return std::sqrt(static_cast<double>(value));
}

} // namespace calc
