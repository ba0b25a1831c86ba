// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

namespace calc {

// Raised by a trapping operation whose exact result does not fit its width.
// Nothing in the computations catches it: it leaves every recursive level and
// the event that started the computation, and the program reports it as
// error 6 (arithmetic overflow) before it ends.
class OverflowStop : public std::overflow_error {
public:
    OverflowStop();

    // The number the report gives the error: 6, arithmetic overflow.
    int number() const noexcept { return 6; }
};

// Kept out of line so that the trapping operations inline to a compare and a
// branch, with the throw on a cold path.
[[noreturn]] void raiseOverflowStop();

} // namespace calc
