// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xwindows.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace model {

namespace {

// XCB allocates each reply with malloc and leaves it to the caller, so it must go back through
// free, not delete.
struct Free {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

} // namespace

XWindows::XWindows() : connection(xcb_connect(nullptr, nullptr))
{
    // xcb_connect never returns null; a failed connection shows only here, and has to be caught
    // before the setup data is read.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
        std::exit(2);
    }
    // The root of the first screen in the setup data, whichever screen the display name asks for.
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    clientList = atom("_NET_CLIENT_LIST");
    processId = atom("_NET_WM_PID");
    wmName = atom("_NET_WM_NAME");
    utf8 = atom("UTF8_STRING");
    activeAtom = atom("_NET_ACTIVE_WINDOW");
}

XWindows::~XWindows()
{
    xcb_disconnect(connection);
}

std::uint32_t XWindows::atom(const char *name)
{
    // The 0 lets the server create an atom it does not know yet, so a name no client has used
    // still gets a valid atom.
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

std::vector<std::uint32_t> XWindows::property(std::uint32_t window, std::uint32_t name,
                                              std::uint32_t type)
{
    // The length counts 32-bit units, so one call reads at most 1024 values.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    // A property that is not set comes back with format 0 and so reads as empty.
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make three values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::string XWindows::text(std::uint32_t window, std::uint32_t name, std::uint32_t type)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    // Text is stored as 8-bit units; the same 1024 units of 32 bits allow up to 4096 bytes here.
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            std::size_t(xcb_get_property_value_length(reply.get()))};
}

std::vector<ClientWindow> XWindows::clientsOf(int pid)
{
    std::vector<ClientWindow> found;
    for (std::uint32_t window : property(root, clientList, XCB_ATOM_WINDOW)) {
        // A window that states no process id is skipped, as it can't be matched to pid.
        const auto owner = property(window, processId, XCB_ATOM_CARDINAL);
        if (owner.empty() || int(owner.front()) != pid)
            continue;
        Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr));
        // A window destroyed since the list was read has no attributes and counts as unmapped.
        found.push_back({window, text(window, wmName, utf8),
                         attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE});
    }
    return found;
}

std::uint32_t XWindows::activeWindow()
{
    const auto active = property(root, activeAtom, XCB_ATOM_WINDOW);
    // 0 is no valid window id, so it stands for no active window.
    return active.empty() ? 0 : active.front();
}

bool XWindows::originOf(std::uint32_t window, int &x, int &y)
{
    // Translates the window's own point (0, 0) to root coordinates; without a reply, x and y keep
    // their old values.
    Reply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!reply)
        return false;
    x = reply->dst_x;
    y = reply->dst_y;
    return true;
}

} // namespace model
