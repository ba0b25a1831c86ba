// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A running program as a screen reader meets it, over AT-SPI: its windows
// and the controls of the one it shows. Kept apart from Qt's headers, whose
// keywords clash with GLib's.

#include <map>
#include <string>
#include <vector>

namespace model {

// Where a control stands in its window's client area, in pixels.
struct Place {
    std::string name;
    int x, y, width, height;
};

struct ScreenReading {
    bool found = false;  // the program has a window that shows
    std::string caption; // the shown window's name
    std::map<std::string, std::string> texts;
    std::map<std::string, int> values;
    std::map<std::string, std::string> names; // what a screen reader calls each control
    std::string focus;                        // the control whose state says focused; "" if none
    int shownWindows = 0;                     // windows whose state says showing
};

class AccessibleProgram {
public:
    explicit AccessibleProgram(int pid);
    ~AccessibleProgram();
    AccessibleProgram(const AccessibleProgram &) = delete;
    AccessibleProgram &operator=(const AccessibleProgram &) = delete;

    // The shown window's controls are named by `places`, the places of the
    // screen that should show: each child of the window is the control
    // whose place begins where the child does.
    ScreenReading read(const std::vector<Place> &places);

private:
    int pid;
    void *application = nullptr; // the AtspiAccessible of the program, once it has registered
};

} // namespace model
