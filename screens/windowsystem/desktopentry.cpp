// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopentry.h"

#include "x11connection.h"

#include <QGuiApplication>

namespace windowsystem {

void nameDesktopEntry(WId window)
{
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    xcb_connection_t *connection = x11Connection();
    if (entry.isEmpty() || connection == nullptr)
        return;
    const auto native = static_cast<xcb_window_t>(window);
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    // KDE's name and GNOME's, read by their panels and docks and by the
    // desktops built on them.
    for (const char *property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"}) {
        const xcb_atom_t atom = atomNamed(connection, property);
        if (atom != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, atom, utf8, 8,
                                static_cast<uint32_t>(entry.size()), entry.constData());
    }
    xcb_flush(connection);
}

} // namespace windowsystem
