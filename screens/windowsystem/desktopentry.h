// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <qwindowdefs.h>

namespace windowsystem {

// Names the program's desktop entry (QGuiApplication::desktopFileName) on a
// top-level window's native window, as the desktops read it: on Wayland Qt
// gives it as the app id, but on X it sets nothing unless a desktop's
// platform theme does, and a panel or a dock then cannot tell which launcher
// the window belongs to. Call it before the window is first mapped.
void nameDesktopEntry(WId window);

} // namespace windowsystem
