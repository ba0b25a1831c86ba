// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace toolkit {

// Names the program's desktop entry (QGuiApplication::desktopFileName) on
// the native window of a top-level window, as the desktops read it: on
// Wayland Qt gives it as the app id, but on X it sets nothing unless a
// desktop's platform theme does, and a panel or a dock then cannot tell
// which launcher the window belongs to. Call it before the window is first
// mapped; it makes the native window.
void nameDesktopEntry(QWidget &window);

} // namespace toolkit
