#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the title screen first stands under the window managers of the
# classroom desktops, openbox and Xfce's xfwm4: the whole window, frame
# included, centred on the work area within 2 pixels, and in that place from
# the moment it is shown. Each window manager runs on an X server of its
# own, in a session bus and a process namespace of its own (xfwm4 keeps its
# settings behind the bus, and starts helpers that must end with it).
# Skips (status 77) where a window manager or the session bus is missing.
# Usage: centred.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/../support/desktop.sh"
needs_installed openbox xfwm4 dbus-run-session
test_script
mkdir "$work/home"
export HOME=$work/home
for manager in "openbox" "xfwm4 --compositor=off"; do
    start_xvfb
    unset DBUS_SESSION_BUS_ADDRESS
    read -ra command <<<"$manager"
    "${own_processes[@]}" dbus-run-session -- \
        bash "$(dirname "$0")/centred-session.sh" "$program" "${command[@]}" ||
        fail "under ${command[0]} (above)"
    stop_xvfb
done
