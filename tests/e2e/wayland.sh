#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop with Qt's Wayland plugin installed:
# a headless weston with XWayland, as in a GNOME or KDE Wayland session. The
# program must run through XWayland (where its screens are centred and the
# title screen offers no maximize), say nothing on stderr, and go title, menu,
# a demonstration and back to "Salir" by keyboard, ending with status 0.
# (Which platform it takes when the user names one is platform.sh's.)
# Usage: wayland.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/../support/desktop.sh"
test_script
fail_details() {
    echo "program's stderr:"
    cat "$work/stderr" 2>/dev/null || true
}
start_weston

# Any use of Wayland by the program would show on its stderr.
WAYLAND_DEBUG=client "$program" 2>"$work/stderr" &
app_pid=$!
caption="Ondaval. Quenrath."
title=$(window_of "$caption" 60) || fail "no title screen on XWayland"
# The Motif hints Qt sets for its window: functions (field 2) without
# maximize (0x10), or with all of them (0x1, which names what is withdrawn).
hints=$(xprop -id "$title" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
IFS=', ' read -r flags functions _ <<<"$hints"
{ [ $((flags & 1)) -eq 1 ] && [ $((functions & 0x1)) -eq 0 ] && [ $((functions & 0x10)) -eq 0 ]; } ||
    fail "the title screen offers maximize (_MOTIF_WM_HINTS $hints)"

# On this seatless compositor only relative pointer moves work; the keyboard
# does it all. The keys go to the window they are meant for once it takes
# them (keys_to), and each step waits for the window it leads to.
keys_to "$title" Tab Return || fail "the title screen took no keys"        # Continuar
menu=$(window_of "$caption" 30 "$title") || fail "no menu"
keys_to "$menu" Return || fail "the menu took no keys"                    # Suma Recursiva
sum=$(window_of "Suma Recursiva. Quenrath") || fail "no sum screen"
keys_to "$sum" Right Tab Tab Return || fail "the sum screen took no keys" # back from the bar to Regresar
shown_again "$menu" || fail "the menu did not come back as its own window"
keys_to "$menu" shift+Tab Return || fail "the menu took no keys"          # the menu's Regresar, the last
shown_again "$title" || fail "the title screen did not come back as its own window"
xwininfo -id "$sum" | grep -q "Map State: IsUnMapped" || fail "the sum screen is still mapped"
keys_to "$title" shift+Tab Return || fail "the title screen took no keys" # Salir
wait_for_end "$app_pid" 100 || fail "still running after Salir"
app_pid=
[ "$status" -eq 0 ] || fail "ended with status $status"
[ ! -s "$work/stderr" ] || fail "the program wrote to stderr"
echo "on weston the program ran through XWayland, no maximize on the title, status 0"

