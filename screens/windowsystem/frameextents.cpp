// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frameextents.h"

#include "x11connection.h"

#include <QGuiApplication>

#include <cstring>
#include <optional>

namespace windowsystem {

namespace {

// The question is asked before Qt connects, so on a connection of its own,
// kept until the answer is read; closing it destroys the window asked about.
xcb_connection_t *asking = nullptr;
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

QMargins readAnswer()
{
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            asking, xcb_get_property(asking, 0, probe, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return {};
    // Left, right, top, bottom, in the display's pixels.
    const auto *edge = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const qreal ratio = qGuiApp->devicePixelRatio();
    const auto scaled = [ratio](uint32_t pixels) { return qRound(pixels / ratio); };
    return {scaled(edge[0]), scaled(edge[2]), scaled(edge[1]), scaled(edge[3])};
}

void stopAsking()
{
    if (asking != nullptr)
        xcb_disconnect(asking);
    asking = nullptr;
}

} // namespace

void askFrameOfNewWindows()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && platform != "xcb"))
        return;
    asking = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(asking) != 0) {
        stopAsking();
        return;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(asking)).data;
    // A manager that does not list the request ignores it: it costs nothing
    // to ask, and looking first would cost a round trip.
    const auto requestCookie = internAtom(asking, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extentsCookie = internAtom(asking, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = atomOf(asking, requestCookie);
    extents = atomOf(asking, extentsCookie);
    if (screen == nullptr || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) {
        stopAsking();
        return;
    }
    probe = xcb_generate_id(asking);
    xcb_create_window(asking, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(asking, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(asking);
}

QMargins frameOfNewWindows()
{
    if (!answered) {
        // One read of the property, a round trip to the X server alone: an
        // answer that is not in by now is not waited for. Qt's platform
        // must be X too (not one chosen on the command line).
        answered = asking != nullptr && x11Connection() != nullptr ? readAnswer() : QMargins();
        stopAsking();
    }
    return *answered;
}

} // namespace windowsystem
