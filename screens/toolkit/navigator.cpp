// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "navigator.h"

#include "errorreport.h"
#include "centregravity.h"
#include "frameextents.h"
#include "layoutscale.h"
#include "screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace toolkit {

namespace {

// Centres a window, frame and all, on the display's work area (the display
// less its panels), given the frame it has or will have. A window taller or
// wider than the work area keeps its title bar and left edge within it,
// where the student can take it; the rest is reached by moving it, or by
// the keyboard.
void centreOnDisplay(QWidget &window, const QMargins &frame)
{
    const QScreen *display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect work = display->availableGeometry();
    QRect whole = window.geometry().marginsAdded(frame);
    whole.moveCenter(work.center());
    whole.moveTop(std::max(whole.top(), work.top()));
    whole.moveLeft(std::max(whole.left(), work.left()));
    // A window is placed by its frame.
    window.move(whole.topLeft());
}

// The frame that a window manager which does not tell it ahead (KWin) is
// taken to put round a window, to leave room for when a screen is fitted to
// the work area. The managers' title bars grow with the display's scale, so
// in the program's pixels they stand near one height: 29 to 37 pixels
// under xfwm4, KWin and GNOME Shell. Room is kept for 40, or for two lines
// of the desktop's font where its text is larger, and for thin edges.
QMargins likelyFrame()
{
    constexpr int titleBar = 40;
    constexpr int edge = 4;
    const int line = QFontMetrics(QApplication::font()).height();
    return QMargins(edge, std::max(titleBar, 2 * line), edge, edge);
}

// Lays a screen out so that it fits, frame and all, in the display's work
// area, as far as it stays legible (layoutscale.h).
void fitToDisplay(Screen &screen, const QMargins &frame)
{
    constexpr int slack = 2;
    const QScreen *display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    // Less two pixels each way for the rounding between the program's
    // pixels and the display's: on a display at 150 % the frame and the
    // window, each rounded, may take a display pixel more than their sum.
    const QSize room =
        display->availableGeometry().marginsRemoved(frame).size() - QSize(slack, slack);
    screen.layOut(layoutScale(screen.designedSize(), room, display->devicePixelRatio()));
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
    if (visible_) {
        // The frame a screen was given is the one every later screen gets.
        if (frame_.isNull())
            frame_ = visible_->windowHandle()->frameMargins();
        windowsystem::giveBackQtGravity(*visible_->windowHandle());
        visible_->hide();
    }
    std::unique_ptr<Screen> &slotted = screens_[screen];
    const bool created = !slotted;
    if (created) {
        // Made on its first show, and its Load runs before it is visible.
        slotted = factory_(screen, *this);
        slotted->load();
    }
    Screen &next = *slotted;
    visible_ = &next;
    if (!created) {
        next.show();
        next.activateWindow();
        return;
    }
    // Laid out and placed once, before it is seen, frame and all where the
    // frame is known; otherwise the window itself is centred, and the
    // manager asked to centre the frame on it.
    if (frame_.isNull())
        frame_ = windowsystem::frameOfNewWindows();
    fitToDisplay(next, frame_.isNull() ? likelyFrame() : frame_);
    centreOnDisplay(next, frame_);
    next.focusFirstControl();
    if (!frame_.isNull()) {
        next.show();
    } else {
        next.winId();
        const bool onX =
            windowsystem::showWithCentreGravity(*next.windowHandle(), [&next] { next.show(); });
        // Elsewhere (offscreen) the platform knows the frame once shown.
        if (!onX)
            centreOnDisplay(next, next.windowHandle()->frameMargins());
    }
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
