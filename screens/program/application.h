// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "translations.h"

#include <QApplication>

#include <optional>

namespace toolkit {
class Navigator;
}

// The program's start and its run: Qt's application with the program's texts
// and Qt's own (context menus, message-box buttons) in the user's language
// (see language.h), the program icon, and the window system's faults told in
// that language (see windowsystem.h).
class Application {
public:
    Application(int &argc, char **argv);

    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // Shows the first screen and runs the event loop until the program ends;
    // returns the exit status.
    int run(toolkit::Navigator &navigator);

private:
    // Made in this order, and gone in the reverse.
    std::optional<Translations> translations_;
    std::optional<QApplication> qt_;
};
