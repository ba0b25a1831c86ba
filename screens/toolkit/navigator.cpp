// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "navigator.h"

#include "errorreport.h"
#include "screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace toolkit {

namespace {

void centreOnDisplay(QWidget &window)
{
    const QScreen *display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    QRect area = window.frameGeometry();
    area.moveCenter(display->availableGeometry().center());
    window.move(area.topLeft());
}

} // namespace

Navigator::Navigator(Factory factory, ScreenId first) : factory_(std::move(factory)), first_(first)
{
}

Navigator::~Navigator() = default;

void Navigator::start()
{
    show(first_);
}

void Navigator::show(ScreenId screen)
{
    if (ended_)
        return;
    if (visible_)
        visible_->hide();
    std::unique_ptr<Screen> &slotted = screens_[screen];
    const bool created = !slotted;
    if (created) {
        // Made on its first show, and its Load runs before it is visible.
        slotted = factory_(screen, *this);
        slotted->load();
    }
    Screen &next = *slotted;
    if (created) {
        centreOnDisplay(next);
        next.focusFirstControl();
    }
    visible_ = &next;
    next.show();
    // Once shown the frame is known, and the whole window is centred.
    if (created)
        centreOnDisplay(next);
    // Without a window manager nothing else would give it the keyboard.
    next.activateWindow();
}

void Navigator::endProgram()
{
    ended_ = true;
    for (const auto &[id, screen] : screens_)
        if (screen)
            screen->hide();
    visible_ = nullptr;
    QCoreApplication::exit(0);
}

Screen *Navigator::screen(ScreenId id) const
{
    const auto made = screens_.find(id);
    return made == screens_.end() ? nullptr : made->second.get();
}

} // namespace toolkit
