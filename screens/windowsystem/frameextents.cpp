// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frameextents.h"

#include "x11connection.h"

#include <QGuiApplication>

#include <cstring>
#include <optional>

namespace windowsystem {

namespace {

// The window asked about, until its answer is read.
xcb_window_t probe = XCB_WINDOW_NONE;
xcb_atom_t extents = XCB_ATOM_NONE;
std::optional<QMargins> answered;

xcb_intern_atom_cookie_t internAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                 &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QMargins readAnswer(xcb_connection_t *connection)
{
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return {};
    // Left, right, top, bottom, in the display's pixels.
    const auto *edge = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const qreal ratio = qGuiApp->devicePixelRatio();
    const auto scaled = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
    return {scaled(edge[0]), scaled(edge[2]), scaled(edge[1]), scaled(edge[3])};
}

} // namespace

void askFrameOfNewWindows()
{
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr)
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A manager that does not list the request ignores it: it costs nothing
    // to ask, and looking first would cost a round trip.
    const auto requestCookie = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsCookie = internAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atomOf(connection, requestCookie);
    extents = atomOf(connection, extentsCookie);
    if (screen == nullptr || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return;
    probe = xcb_generate_id(connection);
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
}

QMargins frameOfNewWindows()
{
    if (answered)
        return *answered;
    xcb_connection_t *connection = x11Connection();
    if (connection == nullptr || probe == XCB_WINDOW_NONE) {
        answered.emplace();
        return *answered;
    }
    // One read of the property, a round trip to the X server alone: an
    // answer that is not in by now is not waited for.
    answered = readAnswer(connection);
    xcb_destroy_window(connection, probe);
    xcb_flush(connection);
    probe = XCB_WINDOW_NONE;
    return *answered;
}

} // namespace windowsystem
