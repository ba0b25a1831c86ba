// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Fibonacci recursion on plain integers that wrap silently: the baselines
// that the trapping arithmetic is measured against. Kept in a file of their
// own so that they are compiled as the real one is, out of line from the
// benchmark loop.

// Makes the same 21891 calls for 20 as calc::Fibonacci. Left to itself GCC
// inlines an unchecked recursion into itself several levels deep, which the
// trapping version's ordered checks prevent; that is a change of structure,
// not the cost of the checks, so this one is kept out of line.
short uncheckedFibonacci(short numero);

// The same source with the compiler free to restructure it, for comparison.
short restructuredFibonacci(short numero);
