// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace windowsystem {

// The program's connection to the X server, for the few calls that Qt does
// not make for it; none on another platform (Wayland, offscreen).
xcb_connection_t *x11Connection();

// The atom of the name given, or XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name);

// A reply of xcb's, freed with it.
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

} // namespace windowsystem
