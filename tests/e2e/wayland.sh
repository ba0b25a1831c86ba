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
# What window_of and wait_for_end find.
title='' menu='' sum='' status=''
caption="Ondaval. Quenrath."
window_of title "$caption" 60
# The Motif hints Qt sets for its window: functions (field 2) without
# maximize (0x10), or with all of them (0x1, which names what is withdrawn).
hints=$(xprop -id "$title" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
IFS=', ' read -r flags functions _ <<<"$hints"
{ [ $((flags & 1)) -eq 1 ] && [ $((functions & 0x1)) -eq 0 ] && [ $((functions & 0x10)) -eq 0 ]; } ||
    fail "the title screen offers maximize (_MOTIF_WM_HINTS $hints)"

# On this seatless compositor only relative pointer moves work; the keyboard
# does it all. Each key goes to its window once that window takes input, and
# each step waits for the window it leads to.
press_keys "$title" Tab Return                    # Continuar
window_of menu "$caption" 30 "$title"
press_keys "$menu" Return                         # Suma Recursiva
window_of sum "Suma Recursiva. Quenrath"
press_keys "$sum" Right Tab Tab Return            # back from the bar to Regresar
shown_again "$menu" "the menu"
press_keys "$menu" shift+Tab Return               # the menu's Regresar, the last
shown_again "$title" "the title screen"
xwininfo -id "$sum" | grep -q "Map State: IsUnMapped" || fail "the sum screen is still mapped"
press_keys "$title" shift+Tab Return              # Salir
wait_for_end status "$app_pid" 10 "after Salir"
app_pid=
[ "$status" -eq 0 ] || fail "ended with status $status"
[ ! -s "$work/stderr" ] || fail "the program wrote to stderr"
echo "on weston the program ran through XWayland, no maximize on the title, status 0"
