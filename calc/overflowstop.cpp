// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overflowstop.h"

namespace calc {

OverflowStop::OverflowStop() : std::overflow_error("Error 6: desbordamiento aritmético")
{
}

void raiseOverflowStop()
{
    throw OverflowStop();
}

} // namespace calc
