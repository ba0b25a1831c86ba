// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A window manager in name only: it says on the root window that it supports
// _NET_REQUEST_FRAME_EXTENTS, as a manager does, and then never answers one,
// nor frames, moves or maps anything. This is what a program meets where a
// manager has ended and left its _NET_SUPPORTED behind, or where one lists
// the request and ignores it. It runs until it is killed or the X server
// ends; what it set on the root stays there, as a crashed manager's does.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "silentmanager: no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t name = atomNamed(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    const std::vector<xcb_atom_t> listed = {atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                                            atomNamed(connection, "_NET_FRAME_EXTENTS"), check};

    // The window that names the manager, as the EWMH asks of every manager.
    const xcb_window_t own = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, own, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char title[] = "silentmanager";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, own, name, utf8, 8, sizeof title - 1,
                        title);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, own, check, XCB_ATOM_WINDOW, 32, 1,
                        &own);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, supported, XCB_ATOM_ATOM,
                        32, uint32_t(listed.size()), listed.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, check, XCB_ATOM_WINDOW, 32,
                        1, &own);
    xcb_flush(connection);

    // Nothing is asked for, so nothing comes but the end of the connection.
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
