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

# The pictures are compared within this run's own folder, and the shots go
# to SHOTDIR at the end: runs side by side may share it.
pictures=$work/pictures
mkdir "$pictures"
keep_shots() { cp "$pictures"/form?.png "$shots"/ 2>/dev/null || true; }
at_exit keep_shots

fail_details() {
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "visible window: $(xdotool getwindowname "$w")"
    done
    import -window root "$shots/failure.png" 2>/dev/null || true
}

same_picture() { compare -metric AE "$1" "$2" null: 2>/dev/null; }

# Captures window $1 into $2 once it shows its own picture: it takes input,
# its picture is not $3 (what stood there before it, or what it showed before
# the last click; Qt's windows show what was under them until they paint),
# and two captures in a row are the same, so that no picture half painted is
# taken. Up to 30 seconds.
painted() {
    local window=$1 out=$2 unlike=$3 end=$((SECONDS + 30))
    ready_for_input "$window" || fail "window $window never took input: $not_ready"
    import -window "$window" "$out"
    while [ "$SECONDS" -lt "$end" ]; do
        import -window "$window" "$pictures/again.png"
        if same_picture "$out" "$pictures/again.png" && ! same_picture "$out" "$unlike"; then
            return 0
        fi
        mv "$pictures/again.png" "$out"
        sleep 0.05
    done
    return 1
}

# The part of picture $2 where window $1 stands, into $3.
under_window() {
    local left top width height
    read -r left top < <(window_origin "$1")
    read -r width height < <(xwininfo -id "$1" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
    convert "$2" -crop "${width}x${height}+$left+$top" +repage "$3"
}

# The bytes of images that the program of window $1 holds in the X server,
# as the server counts them for the client that made the window.
images_held() {
    local line base='' mask=''
    while read -r line; do
        case $line in
            res_base*) base=${line##* } ;;
            res_mask*) mask=${line##* } ;;
            "pixmap bytes"*) (( ($1 & ~mask) != base )) || { echo "${line##* }"; return 0; } ;;
        esac
    done < <(xrestop -b -m 1)
}

# Waits (up to 30 seconds) until the program holds no more images than the
# one of window $1, the screen it shows: a screen hidden long enough has given
# its own back.
only_image_of() {
    local width height held end=$((SECONDS + 30))
    read -r width height < <(xwininfo -id "$1" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
    while [ "$SECONDS" -lt "$end" ]; do
        held=$(images_held "$1")
        [ -n "$held" ] && [ "$held" -le $((width * height * 4)) ] && return 0
        sleep 0.1
    done
    fail "the program holds ${held:-no} bytes of images, more than the ${width}x$height screen it shows"
}

# Screen $1's window $2 shows what the screen's first picture showed, pixel
# for pixel, but for the bars and "Regresar", which the clicks since then
# gave the focus or took it from. Its picture may be painted a moment after
# the window is mapped: tried for up to 10 seconds.
looks_as_left() {
    local form=$1 window=$2 shot=$pictures/${1,,} masks=() name x y width height end=$((SECONDS + 10))
    for name in HScroll1 HScroll2 "Command1(6)"; do
        [ -n "${control_places["$form $name"]:-}" ] || continue
        read -r x y width height <<<"${control_places["$form $name"]}"
        masks+=(-draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))")
    done
    convert "$shot.png" -fill black "${masks[@]}" "$shot-masked.png"
    while :; do
        import -window "$window" "$shot-again.png"
        convert "$shot-again.png" -fill black "${masks[@]}" "$shot-again-masked.png"
        same_picture "$shot-masked.png" "$shot-again-masked.png" && return 0
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.2
    done
}

import -window root "$pictures/before.png"
"$program" &
app_pid=$!

title=$(window_of "Ondaval. Quenrath.") || fail "no title screen"
under_window "$title" "$pictures/before.png" "$pictures/under-title.png"
painted "$title" "$pictures/form1.png" "$pictures/under-title.png" || fail "the title screen was never painted"
click_control "$title" Form1 Command2 || fail "no Continuar"
menu=$(window_of "Ondaval. Quenrath." 30 "$title") || fail "the title screen is still up"
painted "$menu" "$pictures/form2.png" "$pictures/form1.png" || fail "the menu was never painted"

for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    picture=$pictures/${form,,}.png
    click_control "$menu" Form2 "$button" || fail "no click for \"$caption\""
    screen=$(window_of "$caption") || fail "no screen \"$caption\""
    painted "$screen" "$picture" "$pictures/form2.png" || fail "\"$caption\" was never painted"
    # Each click on the bar's right arrow shows the next number.
    for step in 1 2; do
        mv "$picture" "$pictures/before-step.png"
        click_control "$screen" "$form" HScroll1 right || fail "no click on the bar of \"$caption\""
        painted "$screen" "$picture" "$pictures/before-step.png" ||
            fail "click $step on the bar's arrow changed nothing on \"$caption\""
    done
    click_control "$screen" "$form" "Command1(6)" || fail "no Regresar on \"$caption\""
    shown_again "$menu" || fail "the menu did not come back as its own window after $caption"
    [ "$(window_of "Ondaval. Quenrath.")" = "$menu" ] || fail "another window than the menu after $caption"
    # Shown again, the same window shows what it showed when it was left:
    # at once, and, every other screen, once the hidden screen has given back
    # its image and must paint it anew.
    visit=$((${visit:-0} + 1))
    [ $((visit % 2)) -eq 1 ] || only_image_of "$menu"
    click_control "$menu" Form2 "$button" || fail "no click for \"$caption\" again"
    shown_again "$screen" || fail "\"$caption\" did not come back as its own window"
    looks_as_left "$form" "$screen" || fail "\"$caption\" does not show again what it showed"
    click_control "$screen" "$form" "Command1(6)" || fail "no Regresar on \"$caption\" again"
    shown_again "$menu" || fail "the menu did not come back after the second visit to $caption"
done

click_control "$menu" Form2 "Command1(6)" || fail "no Regresar on the menu"
shown_again "$title" || fail "the title screen did not come back as its own window"
[ "$(window_of "Ondaval. Quenrath.")" = "$title" ] || fail "another window than the title screen"
click_control "$title" Form1 Command1 || fail "no Salir"
wait_for_end "$app_pid" 50 || fail "the program is still running after Salir"
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "walkthrough passed; screenshots in $shots"
