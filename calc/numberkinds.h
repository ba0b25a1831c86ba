// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace calc {

// Every scroll value, every argument of the computations, the Fibonacci number
// and the disc count.
using Int16 = std::int16_t;
// The results of Suma, Producto and Potencia. A 16-bit value taking part in a
// 32-bit operation is widened by sign extension, which the conversion does.
using Int32 = std::int32_t;

} // namespace calc
