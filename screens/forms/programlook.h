// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"
#include "twips.h"

#include <QIcon>
#include <QSize>

// What every screen of the program shares in its look: the size of its
// client area, the face of its captions' fonts, the program's icon, and the
// institution's emblem.

// 10380 x 7485 twips, 692 x 499 pixels.
inline QSize clientSize()
{
    return QSize(toolkit::pixels(10380), toolkit::pixels(7485));
}

// The face of every font a screen's table gives a control; a control without
// a font of its own (a text box, a bar, the menu's buttons) keeps Qt's
// default, as the screens were designed. The screens were laid out in "MS
// Sans Serif", which Linux does not have: the face Qt falls back to (DejaVu
// Sans) is too wide for the captions' boxes, and Liberation Sans keeps their
// widths. The fonts name it directly: asked for a face it lacks, Qt first has
// fontconfig sort every installed font as a fallback before it tries a
// substitute.
inline constexpr char fontFace[] = "Liberation Sans";

inline toolkit::ScreenLook screenLook()
{
    return {.clientArea = clientSize(), .fontFace = fontFace};
}

// The icon is read with its twice-size copy always: the window manager and the
// taskbar show it larger too. The emblem's twice-size copy is read only where a
// screen is dense, so that a display that never shows it does not decode it.
QIcon programIcon();
QIcon emblem();
