#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the title screen and the menu stand from the moment each is first shown, under one
# of the classroom desktops' window managers (openbox, Xfce's xfwm4, KDE's
# KWin, GNOME's mutter and GNOME Shell, on X and on Wayland through its
# Xwayland), or one that lists the frame request and never
# answers it, with panels that leave a work area smaller than the screen: the whole window,
# frame included, centred on the work area within 2 pixels; and where it is
# wider or taller than the work area, its left edge or its title bar at the
# work area's edge instead, within 2 pixels. Every place that its frame
# takes from its first map on is read from the X server's events; and the
# title screen comes back where it was left. The case
# runs on an X server of its own, in a session bus and a process namespace
# of its own (xfwm4, KWin and mutter keep their settings behind the bus, and
# start helpers that must end with it).
# Usage: centred.sh PROGRAM CONTROLPLACES DOCKPANEL MANAGER [PANELS]
#   MANAGER: its command line ("xfwm4 --compositor=off"; with --wayland, a
#   GNOME Shell that is the display server); PANELS: a panel along each edge
#   named, EDGE:THICKNESS in pixels ("top:400 left:500"), or EDGE:own for the
#   manager's own panel (GNOME Shell's top bar), none if absent
set -euo pipefail
program=$1 places=$2 panel=$3 manager_line=$4 panels=${5:-}
. "$(dirname "$0")/../support/desktop.sh"
test_script
# GNOME's mutter and GNOME Shell are built without their X11 session from
# GNOME 49 on: a release whose manager has none cannot run the case.
case $manager_line in
    mutter\ *--x11* | gnome-shell\ *--x11*)
        command -v "${manager_line%% *}" >/dev/null ||
            fail "${manager_line%% *} is not installed (tools/deps.sh installs it)"
        if ! "${manager_line%% *}" --help 2>&1 | grep -q -- --x11; then
            echo "SKIP: this release's ${manager_line%% *} has no X11 session"
            exit 77
        fi
        ;;
esac
mkdir "$work/home"
export HOME=$work/home
# GNOME Shell on Wayland is the display server itself, and the case runs on
# its Xwayland (centred-session.sh starts it).
if [[ " $manager_line " != *" --wayland "* ]]; then
    start_xvfb
fi
unset DBUS_SESSION_BUS_ADDRESS
"${own_processes[@]}" dbus-run-session -- \
    bash "$(dirname "$0")/centred-session.sh" "$program" "$places" "$panel" "$work" "$manager_line" "$panels" ||
    fail "under $manager_line (above)"
