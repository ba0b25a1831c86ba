// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frameextents.h"

#include "x11connection.h"

#include <QGuiApplication>

#include <chrono>
#include <thread>

namespace windowsystem {

namespace {

// How long a window's first show waits for the manager's answer. The answer
// comes once the manager has turned to the request and set the property,
// later on a busy machine or from a busy manager; the wait is bounded so
// that a manager that never answers does not hold the screen. A later
// answer is not used: the window is then placed as one whose frame is not
// known beforehand.
constexpr std::chrono::milliseconds answerAwaited(250);

ReplyOf<xcb_get_property_reply_t> propertyOf(xcb_connection_t *connection, xcb_window_t window,
                                             xcb_atom_t property, xcb_atom_t type, uint32_t longs)
{
    return {xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, window, property, type, 0, longs),
                nullptr),
            &std::free};
}

bool managerAnswers(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const auto reply = propertyOf(connection, root, supported, XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

} // namespace

QMargins frameOfNewWindows()
{
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr)
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    if (screen == nullptr || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !managerAnswers(connection, screen->root, request))
        return {};
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // Qt's own reader takes the connection's events, so the property is read
    // again until it is there rather than its change awaited.
    QMargins frame;
    const auto end = std::chrono::steady_clock::now() + answerAwaited;
    do {
        const auto reply = propertyOf(connection, probe, extents, XCB_ATOM_CARDINAL, 4);
        if (reply && reply->format == 32 && reply->value_len == 4) {
            // Left, right, top, bottom, in the display's pixels.
            const auto *edge = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
            const qreal ratio = qGuiApp->devicePixelRatio();
            const auto scaled = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
            frame = {scaled(edge[0]), scaled(edge[2]), scaled(edge[1]), scaled(edge[3])};
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    return frame;
}

} // namespace windowsystem
