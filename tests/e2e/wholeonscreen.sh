#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Every screen of the program whole on a school laptop's 1366x768 screen at
# 150 % (Xft.dpi 144, as KDE Plasma and Xfce set it for X programs), above a
# panel as tall as Plasma's there, under one of the desktops' window
# managers: each screen's frame inside the work area from its first map on,
# its window at the size the program asked for (a manager shrinks a window
# too big for the work area, and cuts its controls), and each of its
# buttons there to be clicked, at the place that the screen laid out
# smaller gives it: the student walks through every screen by them and
# leaves by "Salir". The case runs on an X server of its own, in a session
# bus and a process namespace of its own.
# Usage: wholeonscreen.sh PROGRAM CONTROLPLACES DOCKPANEL MANAGER
#   MANAGER: its command line ("xfwm4 --compositor=off")
#   ONDAVAL_SCREENSHOTS_DIR, if set, is a folder for a picture of each screen.
set -euo pipefail
program=$1 places=$2 panel=$3 manager_line=$4
. "$(dirname "$0")/../support/desktop.sh"
test_script
[ -z "${ONDAVAL_SCREENSHOTS_DIR:-}" ] || mkdir -p "$ONDAVAL_SCREENSHOTS_DIR"
mkdir "$work/home"
export HOME=$work/home
xvfb_size=1366x768 start_xvfb
unset DBUS_SESSION_BUS_ADDRESS
"${own_processes[@]}" dbus-run-session -- \
    bash "$(dirname "$0")/wholeonscreen-session.sh" "$program" "$places" "$panel" "$work" \
    "$manager_line" || fail "under $manager_line (above)"
