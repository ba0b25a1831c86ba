// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X server and its window manager show of a program: the windows
// the manager lists as its clients, which of them are mapped, their
// captions, the active one and where each stands.

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace model {

struct ClientWindow {
    std::uint32_t id;
    std::string caption;
    bool mapped;
};

class XWindows {
public:
    XWindows();
    ~XWindows();
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    // The manager's clients (_NET_CLIENT_LIST) that belong to process `pid`.
    std::vector<ClientWindow> clientsOf(int pid);
    std::uint32_t activeWindow();
    // The top left corner of a window's client area on the screen.
    bool originOf(std::uint32_t window, int &x, int &y);

private:
    xcb_connection_t *connection;
    std::uint32_t root;
    std::uint32_t atom(const char *name);
    std::uint32_t clientList, processId, wmName, utf8, activeAtom;
    std::vector<std::uint32_t> property(std::uint32_t window, std::uint32_t name,
                                        std::uint32_t type);
    std::string text(std::uint32_t window, std::uint32_t name, std::uint32_t type);
};

} // namespace model
