// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "navigator.h"

#include "errorreport.h"
#include "screen.h"

#include <QBackingStore>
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

// A hidden screen keeps its native window (the same id on every visit) but
// not its pixels: the window's image goes back to the system and is made and
// painted afresh when the screen is next shown. Thirty copies of the program
// on one classroom server would otherwise each hold seven screens' images
// that nobody sees. An empty size, not an invalid one, which the X backing
// store would read as 65535 by 65535.
void releasePixels(QWidget &window)
{
    if (QBackingStore *store = window.backingStore())
        store->resize(QSize(0, 0));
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
    if (visible_) {
        visible_->hide();
        releasePixels(*visible_);
    }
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
