// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>

namespace windowsystem {

// Asks the window manager which frame it puts round a new window of the
// program's (_NET_REQUEST_FRAME_EXTENTS, for a window that is never shown),
// before Qt's application object is made: making it and the first screen
// gives the manager the time to answer, and nothing waits for the answer.
// Only where the program will run on X.
void askFrameOfNewWindows();

// The frame the manager answered, in the program's pixels, read once, when
// the first screen is about to be shown; none where it has not answered by
// then, does not answer the request (KWin), or answers with no frame at all
// (GNOME Shell to a program through Xwayland, which then frames it all the
// same).
QMargins frameOfNewWindows();

} // namespace windowsystem
