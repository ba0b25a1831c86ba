// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

namespace windowsystem {

// The frame that the window manager puts round a new window of the
// program's, in the program's pixels, learnt before any screen is made
// (_NET_REQUEST_FRAME_EXTENTS, asked for a window of the program's own that
// is never shown), so that a screen can be placed frame and all before it
// is seen, with no jump afterwards; none where there is no such manager, or
// it gives no answer within a moment.
QMargins frameOfNewWindows();

} // namespace windowsystem
