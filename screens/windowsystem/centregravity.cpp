// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centregravity.h"

#include "x11connection.h"

#include <QEvent>
#include <QObject>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace windowsystem {

namespace {

// WM_NORMAL_HINTS as ICCCM lays it out: 18 longs, the flags first and the
// gravity last.
constexpr uint32_t normalHintsLongs = 18;
constexpr uint32_t winGravityFlag = 1U << 9;
constexpr int winGravityLong = 17;

// Holds the X server for the program from the moment Qt starts to show the
// window (its Show event comes right before Qt writes the hints and maps):
// the layout and painting before it run with the server free. While held,
// the server still serves the program, so Qt's own round trips go through.
class ServerHold : public QObject {
public:
    explicit ServerHold(xcb_connection_t *connection) : connection_(connection) {}
    ~ServerHold() override { release(); }
    ServerHold(const ServerHold &) = delete;
    ServerHold &operator=(const ServerHold &) = delete;

    bool held() const { return held_; }
    void release()
    {
        if (!held_)
            return;
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
        held_ = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !held_) {
            xcb_grab_server(connection_);
            held_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    xcb_connection_t *connection_;
    bool held_ = false;
};

using NormalHints = std::array<uint32_t, normalHintsLongs>;

// The windows shown with the gravity Center, and the gravity Qt gave each.
std::map<xcb_window_t, uint32_t> qtGravities;

NormalHints normalHintsOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, normalHintsLongs),
                               nullptr),
        &std::free);
    NormalHints hints{};
    if (reply && reply->format == 32) {
        const auto longs = std::min<uint32_t>(reply->value_len, normalHintsLongs);
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), longs * sizeof(uint32_t));
    }
    return hints;
}

// Rewrites the window's WM_NORMAL_HINTS with the gravity given, keeping the
// rest as Qt wrote it; gives the gravity it had.
uint32_t setGravity(xcb_connection_t *connection, xcb_window_t window, uint32_t gravity)
{
    NormalHints hints = normalHintsOf(connection, window);
    const uint32_t had =
        (hints[0] & winGravityFlag) != 0 ? hints[winGravityLong] : uint32_t(XCB_GRAVITY_NORTH_WEST);
    hints[0] |= winGravityFlag;
    hints[winGravityLong] = gravity;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, normalHintsLongs, hints.data());
    return had;
}

} // namespace

bool showWithCentreGravity(QWindow &window, const std::function<void()> &show)
{
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr) {
        show();
        return false;
    }
    ServerHold hold(connection);
    window.installEventFilter(&hold);
    show();
    window.removeEventFilter(&hold);
    if (hold.held()) {
        const auto id = xcb_window_t(window.winId());
        qtGravities[id] = setGravity(connection, id, XCB_GRAVITY_CENTER);
    }
    return true;
}

void giveBackQtGravity(QWindow &window)
{
    const auto shown = qtGravities.find(xcb_window_t(window.winId()));
    xcb_connection_t *connection = x11Connection();
    if (shown == qtGravities.end() || connection == nullptr)
        return;
    setGravity(connection, shown->first, shown->second);
    xcb_flush(connection);
    qtGravities.erase(shown);
}

} // namespace windowsystem
