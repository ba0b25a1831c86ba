// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWindow;

namespace windowsystem {

// Shows a top-level window, by `show`, asking the window manager to centre
// its frame, whatever that turns out to be, on the place the window itself
// was given (ICCCM's win_gravity Center), for a window whose frame is not
// known before it is shown. Qt writes a gravity of its own as it maps the
// window, so the X server serves the program alone from Qt's writing until
// the gravity is replaced: the manager reads the hints when it turns to the
// map. False, and simply shown, where there is no X.
bool showWithCentreGravity(QWindow &window, const std::function<void()> &show);

// Gives a window shown so the gravity Qt wrote, before it is hidden: the
// manager puts a window it withdraws where its gravity says (KWin leaves
// the window itself where it stood, for Center), and Qt shows it again by
// the gravity Qt wrote, so that it comes back where it was left.
void giveBackQtGravity(QWindow &window);

} // namespace windowsystem
