// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

class QObject;

namespace toolkit {

// The light or dark style the student chose on the desktop, followed where
// Qt's platform theme does not follow it itself: GNOME's Settings sets only
// the colour scheme (org.gnome.desktop.interface color-scheme), which Qt's
// GTK theme does not read. The settings portal tells it, and tells when it
// changes; while the portal says dark and the theme's palette is light, the
// program wears darkPalette(), which every screen takes, shown or hidden.
// Every question to the portal is asked without waiting for its answer, and
// of the portal the desktop runs: none is started for the program, and one
// that starts later is asked then; with no session bus nothing changes.
// Under KDE's platform theme,
// or another that the user chose for its own colours, the theme is left
// alone. It follows for as long as OWNER lives (the application).
void followDesktopColourScheme(QObject *owner);

// Adwaita-dark's palette as Qt's GTK theme gives it.
QPalette darkPalette();

} // namespace toolkit
