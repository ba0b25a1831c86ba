// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;

// The way that the probe (firstpaintprobe.cpp) takes through a program's
// screens, from the program's side: the program's tour (programtour.cpp) is
// read from its screens' tables; a bare program has none (baretour.cpp), and
// the probe shows its windows in turn instead.

// The screens that a student passes through from the title screen to see
// every screen once, in order, by name ("Form2", "Form3", "Form2", ...,
// "Form1"); none for a bare program.
QStringList tourScreens();

// The two screens that a change of screen goes back and forth between,
// reached from the title screen through the first; none for a bare program.
QStringList changeScreens();

// The button of the visible window that opens the screen named, or null.
QAbstractButton *buttonOpening(const QString &screen);
