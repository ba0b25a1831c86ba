// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenid.h"

#include <QMargins>

#include <functional>
#include <map>
#include <memory>

namespace toolkit {

class Screen;

// Moves between the screens, one visible at a time, on the application's one
// event loop. A change of screen hides the screen being left and shows the
// next, creating it (and running its Load) on its first show; the handler that
// asked for the change then simply returns. Nothing nests, so a class can move
// back and forth all day in constant stack and memory. Which screens there
// are, and which comes first, is the program's: it makes each on request.
class Navigator {
public:
    using Factory = std::function<std::unique_ptr<Screen>(ScreenId, Navigator &)>;

    Navigator(Factory factory, ScreenId first);
    ~Navigator();

    Navigator(const Navigator &) = delete;
    Navigator &operator=(const Navigator &) = delete;

    // Shows the first screen.
    void start();

    // Hides the visible screen and shows `screen`.
    void show(ScreenId screen);

    // Ends the program at once: every screen is hidden and the event loop stops
    // with status 0 once the running handler returns.
    void endProgram();

    // The screen, or null before its first show.
    Screen *screen(ScreenId screen) const;
    bool ended() const { return ended_; }

private:
    Factory factory_;
    ScreenId first_;
    std::map<ScreenId, std::unique_ptr<Screen>> screens_;
    Screen *visible_ = nullptr;
    // The frame the window manager puts round the screens, once known.
    QMargins frame_;
    bool ended_ = false;
};

} // namespace toolkit
