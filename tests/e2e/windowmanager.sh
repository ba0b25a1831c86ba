#!/bin/bash
# The real program under a window manager (openbox), which frames and places
# windows as on a classroom desktop: a screen that the student moved comes back
# where it was left, although each show gives it a new native window, and only
# one screen is ever mapped.
# Usage: windowmanager.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/xvfb.sh"
app_pid=
wm_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
HOME=$XDG_RUNTIME_DIR openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 0.5
"$program" &
app_pid=$!

# Where the visible window with this caption is, as "X,Y" of its client area.
place_of() {
    local w
    w=$(window_of "$1") || return 1
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$X,$Y"
}

# Clicks (x, y) twips into the window with this caption.
click_in() {
    local w
    w=$(window_of "$1") || fail "no window \"$1\""
    click_twips "$w" "$2" "$3"
}

menu="Ondaval. Quenrath."
sum="Suma Recursiva. Quenrath"
title=$(window_of "$menu") || fail "no title screen"
click_in "$menu" $((6240 + 3495 / 2)) $((6120 + 975 / 2))          # Continuar
shown=$(window_after "$menu" "$title") || fail "no menu"
xdotool windowmove "$shown" 40 60
sleep 0.4
left=$(place_of "$menu")
for round in 1 2 3; do
    click_in "$menu" $((1080 + 3135 / 2)) $((1800 + 855 / 2))      # Suma
    # Once the new screen is up, the server has also unmapped the old one:
    # the program asked for both, in that order.
    window_of "$sum" >/dev/null || fail "no sum screen in round $round"
    mapped=$(xdotool search --onlyvisible --name "Quenrath" | wc -l)
    [ "$mapped" -eq 1 ] || fail "$mapped screens mapped at once"
    click_in "$sum" $((3720 + 3135 / 2)) $((6000 + 855 / 2))       # Regresar
    back=$(place_of "$menu") || fail "no menu after round $round"
    [ "$back" = "$left" ] || fail "the menu came back at $back, was left at $left"
done
echo "under openbox the menu came back at $left three times, one screen mapped at a time"
