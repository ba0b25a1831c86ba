// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace windowsystem {

// The lines a student reads when the window system fails the program, each
// worded by the program in the student's language and written to stderr
// whole, as "PROGRAM: LINE".
struct Faults {
    QString program;         // the program's command name
    QString noDisplay;       // no display, or one that does not answer
    QString pluginNotLoaded; // %1: Qt's own reason, as it gives it
    QString displayLost;     // the display gone while the program runs
};

// The window-system set-up around the start of Qt's application object, in
// two steps that the program takes in order as it starts: prepare before the
// QApplication is made, started once it is.
//
// If the platform cannot start, Qt stops with a fatal message and a core
// dump; instead the student reads one line and the program exits with status
// 1. Qt's messages are held while the application starts and passed on once
// it has. A display lost later (the X server gone) ends the program the same
// way, with status 1 and one line.
//
// As it prepares, the program asks the window manager about the frames of
// its windows (frameextents.h).
void prepare(const Faults &faults);
void started();

// The exit status of a program that the window system failed.
constexpr int faultStatus = 1;

} // namespace windowsystem
