#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a private Xvfb, clicks through every screen
# with xdotool as a student would, saves a screenshot of each of the eight
# screens, and checks that each screen left and shown again is the same X
# window and that "Salir" ends the process with status 0.
# Usage: walkthrough.sh PROGRAM CONTROLPLACES SHOTDIR
set -euo pipefail
program=$1
shots=$3
mkdir -p "$shots"
rm -f "$shots"/*.png

. "$(dirname "$0")/../support/desktop.sh"
test_script
read_places "$2"
start_xvfb
# A caller may give the program a runtime folder of its own to inspect.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi

fail_details() {
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "visible window: $(xdotool getwindowname "$w")"
    done
    import -window root "$shots/failure.png" 2>/dev/null || true
}

# The window alone, as a student sees it (there is no frame without a window
# manager).
shot() { sleep 0.3; import -window "$2" "$shots/$1.png"; }

# Screen $1's window $2 shows what the screen's first screenshot showed,
# pixel for pixel, but for the bars and "Regresar", which the clicks since
# then gave the focus or took it from. Its picture may be painted a moment
# after the window is mapped: tried for up to 10 seconds.
looks_as_left() {
    local form=$1 window=$2 shot=${1,,} masks=() name x y width height end=$((SECONDS + 10))
    for name in HScroll1 HScroll2 "Command1(6)"; do
        [ -n "${control_places["$form $name"]:-}" ] || continue
        read -r x y width height <<<"${control_places["$form $name"]}"
        masks+=(-draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))")
    done
    convert "$shots/$shot.png" -fill black "${masks[@]}" "$shots/$shot-masked.png"
    while :; do
        import -window "$window" "$shots/$shot-again.png"
        convert "$shots/$shot-again.png" -fill black "${masks[@]}" "$shots/$shot-again-masked.png"
        compare -metric AE "$shots/$shot-masked.png" "$shots/$shot-again-masked.png" null: 2>/dev/null &&
            { rm -f "$shots/$shot"-*.png; return 0; }
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.2
    done
}

"$program" &
app_pid=$!

title=$(window_of "Ondaval. Quenrath.") || fail "no title screen"
settled "$title" || fail "the title screen never stayed in one place"
shot form1 "$title"
click_control "$title" Form1 Command2                              # Continuar
menu=$(window_of "Ondaval. Quenrath." 30 "$title") || fail "the title screen is still up"
settled "$menu" || fail "the menu never stayed in one place"
shot form2 "$menu"

for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    click_control "$menu" Form2 "$button"
    screen=$(window_of "$caption") || fail "no screen \"$caption\""
    settled "$screen" || fail "\"$caption\" never stayed in one place"
    for _ in 1 2; do click_control "$screen" "$form" HScroll1 right; done
    shot "${form,,}" "$screen"
    click_control "$screen" "$form" "Command1(6)"                   # Regresar
    shown_again "$menu" || fail "the menu did not come back as its own window after $caption"
    [ "$(window_of "Ondaval. Quenrath.")" = "$menu" ] || fail "another window than the menu after $caption"
    # Shown again, the same window shows what it showed when it was left:
    # at once, and, every other screen, after long enough on the menu for
    # the hidden screen to have given back its image and to paint it anew.
    visit=$((${visit:-0} + 1))
    [ $((visit % 2)) -eq 1 ] || sleep 2.5
    click_control "$menu" Form2 "$button"
    shown_again "$screen" || fail "\"$caption\" did not come back as its own window"
    looks_as_left "$form" "$screen" || fail "\"$caption\" does not show again what it showed"
    click_control "$screen" "$form" "Command1(6)"
    shown_again "$menu" || fail "the menu did not come back after the second visit to $caption"
done

click_control "$menu" Form2 "Command1(6)"                          # Regresar to the title
shown_again "$title" || fail "the title screen did not come back as its own window"
[ "$(window_of "Ondaval. Quenrath.")" = "$title" ] || fail "another window than the title screen"
click_control "$title" Form1 Command1                              # Salir
wait_for_end "$app_pid" 50 || fail "the program is still running after Salir"
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "walkthrough passed; screenshots in $shots"
