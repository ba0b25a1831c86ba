#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# GNOME's dark style, as its Settings sets it (the colour scheme alone, with
# the GTK theme left at Adwaita), followed by the real program under Qt's GTK
# platform theme: in a session of the test's own with the settings portal and
# its GTK backend, which read GNOME's settings from dconf, the title screen,
# the menu and the sum's screen are seen dark from their pictures, with the
# title's focused button's frame at 3:1 or more against the window and
# against the sum's text box's background; set light while the program runs,
# the screens go light, and dark again when set so. The program ends by
# Salir with status 0.
# Skips (status 77) where the portal, GNOME's settings, Qt's GTK theme or the
# accessibility bus's session is not installed.
# Usage: colourscheme.sh PROGRAM CONTROLPLACES QT_PLUGINS
set -euo pipefail
program=$1
places=$2
qt_plugins=$3
. "$(dirname "$0")/../support/desktop.sh"
needs_installed xdotool import convert gsettings /usr/libexec/xdg-desktop-portal \
    /usr/libexec/xdg-desktop-portal-gtk /usr/libexec/dconf-service
compgen -G "$qt_plugins/platformthemes/*gtk3*.so" >/dev/null ||
    { echo "SKIP: Qt's GTK platform theme is not installed"; exit 77; }
gsettings range org.gnome.desktop.interface color-scheme >/dev/null 2>&1 ||
    { echo "SKIP: GNOME's settings have no colour scheme"; exit 77; }
test_script
fail_details() { cat "$work/session.err" 2>/dev/null || true; }

accessible_desktop
export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=dconf QT_QPA_PLATFORMTHEME=gtk3
unset GTK_THEME XDG_CONFIG_HOME QT_STYLE_OVERRIDE
in_accessible_session bash "$(dirname "$0")/colourscheme-session.sh" "$program" "$places" \
    "$work" 2>"$work/session.err" || fail "the program did not follow the colour scheme (below)"
echo "the program followed GNOME's colour scheme: dark, light while it ran, and dark again"
