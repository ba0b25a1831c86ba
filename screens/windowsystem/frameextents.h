// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

namespace windowsystem {

// Asks the window manager which frame it puts round a new window of the
// program's (_NET_REQUEST_FRAME_EXTENTS, for a window of the program's own
// that is never shown), as the program starts, so that the answer is in by
// the time the first screen is shown; nothing waits for it.
void askFrameOfNewWindows();

// The frame the manager answered, in the program's pixels, read once, when
// the first screen is about to be shown; none where it has not answered by
// then, does not answer the request (KWin), or answers with no frame at all
// (GNOME Shell to a program through Xwayland, which then frames it all the
// same).
QMargins frameOfNewWindows();

} // namespace windowsystem
