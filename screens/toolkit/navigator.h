// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <memory>

namespace toolkit {

class Screen;

enum class Form { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8 };

// Moves between the screens, one visible at a time, on the application's one
// event loop. A change of screen hides the screen being left and shows the
// next, creating it (and running its Load) on its first show; the handler that
// asked for the change then simply returns. Nothing nests, so a class can move
// back and forth all day in constant stack and memory.
class Navigator {
public:
    using Factory = std::function<std::unique_ptr<Screen>(Form, Navigator &)>;

    explicit Navigator(Factory factory);
    ~Navigator();

    Navigator(const Navigator &) = delete;
    Navigator &operator=(const Navigator &) = delete;

    // Shows the title screen, the program's first.
    void start();

    // Hides the visible screen and shows `form`.
    void show(Form form);

    // Hides the demonstration whose handler runs and shows the menu.
    void returnToMenu();

    // Ends the program at once: every screen goes and the event loop stops
    // with status 0 once the running handler returns.
    void endProgram();

    Screen *screen(Form form) const;
    bool ended() const { return ended_; }

private:
    Factory factory_;
    std::array<std::unique_ptr<Screen>, 8> screens_;
    Screen *visible_ = nullptr;
    bool ended_ = false;
};

} // namespace toolkit
