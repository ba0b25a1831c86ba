// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTranslator>

namespace toolkit {
class Navigator;
}

// The program's QApplication: Spanish for Qt's own texts (context menus,
// message-box buttons) whatever the user's language, and the program icon.
//
// If the platform cannot start (no display, or one that does not answer) Qt
// stops with a fatal message and a core dump; instead the student reads one
// line of Spanish and the program exits with status 1. Qt's messages are held
// while QApplication starts and passed on once it has. A display lost later
// (the X server gone) ends it the same way, with status 1 and one line.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    // Shows the first screen and runs the event loop until the program ends;
    // returns the exit status.
    int run(toolkit::Navigator &navigator);

private:
    static int &preparingStart(int &argc);
    static void passMessagesOn();

    QTranslator qtTranslator_;
};
