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

std::size_t slot(Form form)
{
    return static_cast<std::size_t>(form) - 1;
}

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

Navigator::Navigator(Factory factory)
    : factory_(std::move(factory))
{
}

Navigator::~Navigator() = default;

void Navigator::start()
{
    show(Form::Form1);
}

void Navigator::show(Form form)
{
    if (ended_)
        return;
    if (visible_)
        visible_->hide();
    std::unique_ptr<Screen> &slotted = screens_[slot(form)];
    const bool created = !slotted;
    if (created) {
        // Made on its first show, and its Load runs before it is visible.
        slotted = factory_(form, *this);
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

void Navigator::returnToMenu()
{
    show(Form::Form2);
}

void Navigator::endProgram()
{
    ended_ = true;
    for (const auto &screen : screens_)
        if (screen)
            screen->hide();
    visible_ = nullptr;
    QCoreApplication::exit(0);
}

Screen *Navigator::screen(Form form) const
{
    return screens_[slot(form)].get();
}

} // namespace toolkit
