// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace toolkit {

// The scale a screen is laid out at, fonts and all, on a display whose
// pixels are `devicePixelRatio` times the program's (1.5 at 150 %): 1, its
// designed size, where that fits in `room` (the work area less the window's
// frame, in the program's pixels); otherwise as much smaller as it must be
// to fit. Never smaller, though, than the screen is at 100 %, the size its
// captions were designed to be read at: where even that does not fit (a
// netbook at 100 %), that size is kept, and the window is placed with its
// title bar and left edge on the work area.
double layoutScale(QSize designed, QSize room, double devicePixelRatio);

} // namespace toolkit
