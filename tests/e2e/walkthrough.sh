#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a private Xvfb, clicks through every screen
# with xdotool as a student would, saves a screenshot of each of the eight
# screens, and checks that each screen left and shown again is the same X
# window and that "Salir" ends the process with status 0.
# Usage: walkthrough.sh PROGRAM CONTROLPLACES SHOTDIR
#   ONDAVAL_SCREENSHOTS_DIR, if set, is the folder for the shots instead of
#   SHOTDIR (tools/repeat-test.sh gives each copy its own).
set -euo pipefail
program=$1
shots=${ONDAVAL_SCREENSHOTS_DIR:-$3}
mkdir -p "$shots"
rm -f "$shots"/*.png

. "$(dirname "$0")/../support/desktop.sh"
test_script
read_places "$2"
start_xvfb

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

# True if pictures $1 and $2 are the same, pixel for pixel; false (1) if
# they differ. Where they cannot be compared (a picture missing or
# unreadable, or the two of different sizes, which compare would search one
# within the other) it says why and returns 99, which ends a wait at once:
# that says nothing about what the screen shows.
same_picture() {
    local size1 size2 differing status=0
    size1=$(identify -format '%wx%h' "$1" 2>&1) || { echo "no picture $1: $size1"; return 99; }
    size2=$(identify -format '%wx%h' "$2" 2>&1) || { echo "no picture $2: $size2"; return 99; }
    [ "$size1" = "$size2" ] || { echo "$1 is $size1 but $2 is $size2"; return 99; }
    differing=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
    case $status in
        0) return 0 ;;
        1) return 1 ;;
        *) echo "$1 and $2 could not be compared: $differing"; return 99 ;;
    esac
}

# True once window $1 shows its own picture, captured into $2: two captures
# in a row are the same, so that no picture half painted is taken, and it is
# not picture $3. Otherwise keeps the latest capture in $2 for the next try.
shows_own_picture() {
    local window=$1 out=$2 unlike=$3 again=$pictures/again.png steady=1 unlike_status=0
    import -window "$window" "$again" || { echo "no capture of window $window"; return 1; }
    if [ -e "$out" ]; then
        steady=0
        same_picture "$out" "$again" || steady=$?
        [ "$steady" -ne 99 ] || return 99
    fi
    if [ "$steady" -eq 0 ]; then
        same_picture "$out" "$unlike" || unlike_status=$?
        [ "$unlike_status" -ne 99 ] || return 99
        [ "$unlike_status" -eq 0 ] || { rm -f "$again"; return 0; }
        echo "window $window still shows $unlike"
    else
        echo "window $window changed between two captures"
    fi
    mv "$again" "$out"
    return 1
}

# Captures window $1 into $2 once it shows its own picture: it takes input,
# and its picture is not $3 (what stood there before it, or what it showed
# before the last click; Qt's windows show what was under them until they
# paint) and stands still. $4 says what the picture is of.
painted() {
    rm -f "$2"
    ready_for_input "$1"
    wait_until "$4" 30 shows_own_picture "$1" "$2" "$3"
}

# The part of picture $2 where window $1 stands, into $3.
under_window() {
    local left top width height
    read -r left top < <(window_origin "$1")
    read -r width height < <(window_size "$1")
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

# True if the program of window $1 holds no more images than $2 bytes;
# otherwise prints what it holds.
holds_at_most() {
    local held
    held=$(images_held "$1")
    [ -n "$held" ] && [ "$held" -le "$2" ] && return 0
    echo "${held:-no count of} bytes of images"
    return 1
}

# Waits (up to 30 seconds) until the program holds no more images than the
# one of window $1, the screen it shows: a screen hidden long enough has given
# its own back.
only_image_of() {
    local width height
    read -r width height < <(window_size "$1")
    wait_until "the program to hold no more images than the ${width}x$height screen it shows" 30 \
        holds_at_most "$1" $((width * height * 4))
}

# True if window $2 shows what screen $1's first picture showed, pixel for
# pixel, but for the bars and "Regresar", which the clicks since then gave
# the focus or took it from.
same_but_focus() {
    local form=$1 window=$2 shot=$pictures/${1,,} masks=() name x y width height same=0
    for name in HScroll1 HScroll2 "Command1(6)"; do
        [ -n "${control_places["$form $name"]:-}" ] || continue
        read -r x y width height <<<"${control_places["$form $name"]}"
        masks+=(-draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))")
    done
    convert "$shot.png" -fill black "${masks[@]}" "$shot-masked.png"
    import -window "$window" "$shot-again.png" || { echo "no capture of window $window"; return 1; }
    convert "$shot-again.png" -fill black "${masks[@]}" "$shot-again-masked.png"
    same_picture "$shot-masked.png" "$shot-again-masked.png" || same=$?
    [ "$same" -ne 1 ] || echo "it shows $shot-again.png"
    return "$same"
}

# What window_of and wait_for_end find.
title='' menu='' screen='' shown='' status=''
import -window root "$pictures/before.png"
"$program" &
app_pid=$!

window_of title "Ondaval. Quenrath."
under_window "$title" "$pictures/before.png" "$pictures/under-title.png"
painted "$title" "$pictures/form1.png" "$pictures/under-title.png" "the title screen to be painted"
click_control "$title" Form1 Command2
window_of menu "Ondaval. Quenrath." 30 "$title"
painted "$menu" "$pictures/form2.png" "$pictures/form1.png" "the menu to be painted"

for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    picture=$pictures/${form,,}.png
    click_control "$menu" Form2 "$button"
    window_of screen "$caption"
    painted "$screen" "$picture" "$pictures/form2.png" "\"$caption\" to be painted"
    # Each click on the bar's right arrow shows the next number.
    for step in 1 2; do
        mv "$picture" "$pictures/before-step.png"
        click_control "$screen" "$form" HScroll1 right
        painted "$screen" "$picture" "$pictures/before-step.png" \
            "click $step on the bar's arrow to change \"$caption\""
    done
    click_control "$screen" "$form" "Command1(6)"
    shown_again "$menu" "the menu after \"$caption\""
    window_of shown "Ondaval. Quenrath."
    [ "$shown" = "$menu" ] || fail "another window than the menu after $caption"
    # Shown again, the same window shows what it showed when it was left:
    # at once, and, every other screen, once the hidden screen has given back
    # its image and must paint it anew.
    visit=$((${visit:-0} + 1))
    [ $((visit % 2)) -eq 1 ] || only_image_of "$menu"
    click_control "$menu" Form2 "$button"
    shown_again "$screen" "\"$caption\" on its second visit"
    # Its picture may be painted a moment after the window is mapped.
    wait_until "\"$caption\" to show again what it showed" 10 same_but_focus "$form" "$screen"
    click_control "$screen" "$form" "Command1(6)"
    shown_again "$menu" "the menu after the second visit to \"$caption\""
done

click_control "$menu" Form2 "Command1(6)"
shown_again "$title" "the title screen"
window_of shown "Ondaval. Quenrath."
[ "$shown" = "$title" ] || fail "another window than the title screen"
click_control "$title" Form1 Command1
wait_for_end status "$app_pid" 5 "after Salir"
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "walkthrough passed; screenshots in $shots"
