// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktopentry.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace toolkit {

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

void nameDesktopEntry(QWidget &window)
{
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    // Only on X itself: the offscreen platform answers as an X application
    // too, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (entry.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb")
        || x11 == nullptr)
        return;
    xcb_connection_t *connection = x11->connection();
    if (connection == nullptr)
        return;
    const auto native = static_cast<xcb_window_t>(window.winId());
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

} // namespace toolkit
