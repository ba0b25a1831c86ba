// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace toolkit {
class Navigator;
}

// The program's QApplication: the program's texts and Qt's own (context
// menus, message-box buttons) in the user's language (see language.h), and
// the program icon.
//
// If the platform cannot start (no display, or one that does not answer) Qt
// stops with a fatal message and a core dump; instead the student reads one
// line in their language and the program exits with status 1. Qt's messages
// are held while QApplication starts and passed on once it has. A display
// lost later (the X server gone) ends it the same way, with status 1 and one
// line.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Shows the first screen and runs the event loop until the program ends;
    // returns the exit status.
    int run(toolkit::Navigator &navigator);

private:
    static int &preparingStart(int &argc);
    static void passMessagesOn();
};
