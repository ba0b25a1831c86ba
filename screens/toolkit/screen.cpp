// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen.h"

#include "desktopentry.h"
#include "errorreport.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QIcon>

namespace toolkit {

namespace {

// A hidden screen keeps its native window (the same id on every visit) but,
// once it has stayed hidden a while, not its pixels: the window's image goes
// back to the system and is made and painted afresh on the next show. Thirty
// copies of the program on one classroom server would otherwise each hold
// seven screens' images that nobody sees. The while keeps a student who goes
// back and forth between the menu and a screen from paying for a new image
// at every change.
constexpr int imageKeptAfterHideMs = 2000;

// An empty size, not an invalid one, which the X backing store would read as
// 65535 by 65535.
void releasePixels(QWidget &window)
{
    if (QBackingStore *store = window.backingStore())
        store->resize(QSize(0, 0));
}

} // namespace

Screen::Screen(Navigator &navigator, const QString &caption, const char *context,
               const std::vector<ControlRow> &table, const ScreenLook &look, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), navigator_(navigator),
      controls_(this, context, table, look.fontFace), designedSize_(look.clientArea)
{
    // The icon is the application's, which every window shows unless it has
    // one of its own.
    setWindowTitle(caption);
    resize(look.clientArea);
    imageRelease_.setSingleShot(true);
    imageRelease_.setInterval(imageKeptAfterHideMs);
    connect(&imageRelease_, &QTimer::timeout, this, [this] {
        if (!isVisible())
            releasePixels(*this);
    });
}

void Screen::layOut(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    controls_.layOut(scale);
    resize((QSizeF(designedSize_) * scale).toSize());
}

void Screen::focusFirstControl()
{
    if (!controls_.tabOrder().empty())
        controls_.tabOrder().front()->setFocus(Qt::OtherFocusReason);
}

void Screen::closeEvent(QCloseEvent *event)
{
    // The window is never destroyed by a close: Unload decides where to go.
    event->ignore();
    runHandler([this] { unload(); });
}

void Screen::hideEvent(QHideEvent *event)
{
    // Hidden by the program, not minimised by the student.
    if (!event->spontaneous()) {
        imageRelease_.start();
        stateLeft_ = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        normalGeometryLeft_ = normalGeometry();
    }
    QWidget::hideEvent(event);
}

void Screen::setVisible(bool visible)
{
    // A window manager clears the state of a window that is hidden (EWMH
    // asks it to), and Qt may read the cleared state as the student's own
    // choice: the screen would come back at the size it had while maximized,
    // but no longer maximized. So the state it was left in is asked for
    // again, with the size it had before it was maximized to return to.
    const Qt::WindowStates lost = stateLeft_ & ~windowState();
    if (visible && !isVisible() && lost) {
        setGeometry(normalGeometryLeft_);
        setWindowState(windowState() | stateLeft_);
    }
    QWidget::setVisible(visible);
}

void Screen::showEvent(QShowEvent *event)
{
    // Before the first map, when a panel reads the window's names.
    if (!event->spontaneous() && !namedEntry_) {
        windowsystem::nameDesktopEntry(winId());
        namedEntry_ = true;
    }
    imageRelease_.stop();
    QWidget::showEvent(event);
}

} // namespace toolkit
