// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <memory>

// One of the program's screens built the plain way, for the benchmarks to
// measure the program's own machinery against: the same window, captions,
// fonts, sizes, values and emblem in QLabel, QPushButton, QScrollBar,
// QLineEdit and QPlainTextEdit, with none of the program's tables,
// navigation, accessibility or message handling. The screen is read from the
// file at `layout`, which the support program controlplaces prints from the
// program's own table ("screen Form1"). The first control that takes the
// keyboard has the focus, as on the program's screens; the window is centred
// on the display. Null, with a line on stderr, if the file cannot be read.
std::unique_ptr<QWidget> plainScreen(const QString &layout, std::unique_ptr<QWidget> window);
