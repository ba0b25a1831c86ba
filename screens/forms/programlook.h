// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twips.h"

#include <QIcon>
#include <QSize>

// What every screen of the program shares in its look: the size of its
// client area, the program's icon, and the institution's emblem.

// 10380 x 7485 twips, 692 x 499 pixels.
inline QSize clientSize()
{
    return QSize(toolkit::pixels(10380), toolkit::pixels(7485));
}

// The icon is read with its large form always: the window manager and the
// taskbar show it larger too. The emblem's large form is read only where a
// screen is dense: decoding it took 2.3 ms of a 25 ms start on a display that
// never shows it.
QIcon programIcon();
QIcon emblem();
