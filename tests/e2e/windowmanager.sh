#!/bin/bash
# The real program under a window manager (openbox), which frames and places
# windows as on a classroom desktop: every screen is one X window for the whole
# run, shown again with the same id on each visit, whether it was left by its
# button or its close box; a screen that the student moved comes back where it
# was left; and only one screen is ever mapped.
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

# Asks for window $1 to be closed the way a window manager's close box does
# (WM_DELETE_WINDOW); xdotool's windowclose would destroy it instead.
close_box() {
    xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
    sleep 0.25
}

# Fails unless exactly one of the program's screens is mapped.
one_mapped() {
    local mapped
    mapped=$(xdotool search --onlyvisible --name "Quenrath" | wc -l)
    [ "$mapped" -eq 1 ] || fail "$mapped screens mapped at once ($1)"
}

caption="Ondaval. Quenrath."
title=$(window_of "$caption") || fail "no title screen"
click_twips "$title" $((6240 + 3495 / 2)) $((6120 + 975 / 2))        # Continuar
menu=$(window_of "$caption" 30 "$title") || fail "no menu"
xdotool windowmove "$menu" 40 60
sleep 0.4
left=$(window_origin "$menu")

# Each demonstration: its menu button's centre, caption and "Regresar" centre.
demos=(
    "$((1080 + 3135 / 2)) $((1800 + 855 / 2))|Suma Recursiva. Quenrath|$((3720 + 3135 / 2)) $((6000 + 855 / 2))"
    "$((5760 + 3135 / 2)) $((1800 + 855 / 2))|Producto Recursivo. Quenrath.|$((3960 + 3135 / 2)) $((6000 + 855 / 2))"
    "$((1080 + 3135 / 2)) $((3360 + 855 / 2))|Potencia Recursiva. Quenrath.|$((3960 + 3135 / 2)) $((6000 + 855 / 2))"
    "$((5760 + 3135 / 2)) $((3360 + 855 / 2))|Raíz Cuadrada. Quenrath.|$((3960 + 3135 / 2)) $((6000 + 855 / 2))"
    "$((1080 + 3135 / 2)) $((4920 + 795 / 2))|Serie de Fibonacci. Quenrath.|$((3840 + 3135 / 2)) $((6000 + 855 / 2))"
    "$((5760 + 3135 / 2)) $((4920 + 855 / 2))|Torres de Hanoi. Quenrath.|$((3720 + 3135 / 2)) $((5880 + 855 / 2))"
)
declare -A first_window
for round in 1 2 3; do
    for demo in "${demos[@]}"; do
        IFS='|' read -r open name back <<<"$demo"
        read -r x y <<<"$open"
        click_twips "$menu" "$x" "$y"
        w=$(window_of "$name") || fail "no screen \"$name\" in round $round"
        first_window[$name]=${first_window[$name]:-$w}
        [ "$w" = "${first_window[$name]}" ] ||
            fail "\"$name\" came back as window $w, was ${first_window[$name]}"
        one_mapped "$name"
        # Left by its button in the first and last rounds, by its close box
        # in the second.
        if [ "$round" -eq 2 ]; then
            close_box "$w"
        else
            read -r x y <<<"$back"
            click_twips "$w" "$x" "$y"
        fi
        shown_again "$menu" || fail "the menu did not come back as its own window after \"$name\""
        [ "$(window_origin "$menu")" = "$left" ] ||
            fail "the menu came back at $(window_origin "$menu"), was left at $left"
    done
    if [ "$round" -eq 2 ]; then
        close_box "$menu"
    else
        click_twips "$menu" $((3360 + 3135 / 2)) $((6360 + 855 / 2))  # Regresar
    fi
    shown_again "$title" || fail "the title screen did not come back as its own window"
    one_mapped "title, round $round"
    click_twips "$title" $((6240 + 3495 / 2)) $((6120 + 975 / 2))    # Continuar
    shown_again "$menu" || fail "the menu did not come back as its own window"
done
echo "under openbox every screen was one window on each of three visits; the menu stayed at $left"
