// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop's panel for the tests: a dock window along one edge of the
// screen that keeps that strip for itself (_NET_WM_STRUT_PARTIAL), so that
// the window manager gives a work area smaller than the screen, as a
// classroom desktop's panels do. It prints its window's id once mapped, and
// stays until it is killed or the X server goes.
// Usage: dockpanel EDGE THICKNESS (EDGE: left, right, top or bottom; the
// thickness in pixels)

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

struct Free {
    void operator()(void *reply) const { std::free(reply); }
};

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, Free> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The strut's twelve numbers: the strip kept on the left, right, top and
// bottom, then where each strip begins and ends along its edge.
enum Strut : std::size_t {
    Left,
    Right,
    Top,
    Bottom,
    LeftStartY,
    LeftEndY,
    RightStartY,
    RightEndY,
    TopStartX,
    TopEndX,
    BottomStartX,
    BottomEndX,
    StrutNumbers
};

int usage()
{
    std::fputs("usage: dockpanel left|right|top|bottom THICKNESS\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return usage();
    const std::string_view edge = argv[1];
    const int thickness = std::atoi(argv[2]);
    if (thickness <= 0)
        return usage();
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "dockpanel: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int width = screen->width_in_pixels, height = screen->height_in_pixels;
    int x = 0, y = 0, panelWidth = width, panelHeight = height;
    std::array<std::uint32_t, StrutNumbers> strut{};
    const auto along = [&](Strut side, Strut start, Strut end, int length) {
        strut[side] = std::uint32_t(thickness);
        strut[start] = 0;
        strut[end] = std::uint32_t(length - 1);
    };
    if (edge == "left") {
        panelWidth = thickness;
        along(Left, LeftStartY, LeftEndY, height);
    } else if (edge == "right") {
        x = width - thickness;
        panelWidth = thickness;
        along(Right, RightStartY, RightEndY, height);
    } else if (edge == "top") {
        panelHeight = thickness;
        along(Top, TopStartX, TopEndX, width);
    } else if (edge == "bottom") {
        y = height - thickness;
        panelHeight = thickness;
        along(Bottom, BottomStartX, BottomEndX, width);
    } else {
        return usage();
    }

    const xcb_window_t panel = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, panel, screen->root, std::int16_t(x),
                      std::int16_t(y), std::uint16_t(panelWidth), std::uint16_t(panelHeight), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t dock = atomNamed(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel,
                        atomNamed(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel,
                        atomNamed(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        StrutNumbers, strut.data());
    // The older form, of the four strips alone, for a manager that reads only it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel,
                        atomNamed(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        strut.data());
    const std::string_view name = "panel";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, std::uint32_t(name.size()), name.data());
    xcb_map_window(connection, panel);
    // Its id, once a round trip shows that the server has taken the map.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("%u\n", panel);
    std::fflush(stdout);
    // Nothing to answer: it waits until the server goes.
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
