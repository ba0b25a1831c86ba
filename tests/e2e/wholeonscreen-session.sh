#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The case of wholeonscreen.sh, in its session bus: the desktop's scale, the
# panel, the window manager, and the walk through every screen.
# Usage: wholeonscreen-session.sh PROGRAM CONTROLPLACES DOCKPANEL WORK_FOLDER MANAGER
set -u
program=$1 panel=$3 work=$4
read -ra manager <<<"$5"
shots=${ONDAVAL_SCREENSHOTS_DIR:-}
. "$(dirname "$0")/../support/desktop.sh"
read_places "$2"
trap 'stop_window_manager; [ -z "${app_pid:-}" ] || kill "$app_pid" 2>/dev/null' EXIT
events=$work/root-events
watch_root_windows "$events"

# 150 %, as the desktops write it where every X program reads it.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144')" ||
    fail "could not set the desktop's scale"
# Plasma's panel at 150 %: 44 of its pixels, 66 of the screen's. It is
# mapped before the manager starts, which takes it as a session's.
start_dock_panel "$panel" bottom 66
start_window_manager "${manager[@]}"
area_width=1366 area_height=702
work_area_left() {
    local given
    given=$(work_area_given)
    [ "$given" = "0 0 $area_width $area_height" ] && return 0
    echo "the work area is ${given:-not given}"
    return 1
}
wait_until "${manager[0]} to give the work area below the panel" 10 work_area_left

"$program" &
app_pid=$!

# The screens are 692 pixels wide as designed; a screen laid out smaller is
# clicked at its controls' places scaled as its width is.
designed_width=692
# Checks that screen $1, window $2, stood whole in the work area from its
# first map on, at the size the program asked for, and sets control_scale
# for clicks on it.
check_whole() {
    local places width height asked_width asked_height increment x y frame_width frame_height
    root_watch_caught_up "$events"
    places=$(frame_places_from_map "$events" "$2")
    [ -n "$places" ] || fail "under ${manager[0]} no frame of the $1 was seen mapped"
    read -r width height < <(window_size "$2")
    # Qt asks for the size and, on a display whose pixels are not a whole
    # number of its own, for steps of 2 in it, which a manager may keep to.
    read -r asked_width asked_height increment < <(xprop -id "$2" WM_NORMAL_HINTS | awk '
        /specified size:/ { size = $4 " " $6 }
        /resize increment:/ { step = $5 > $7 ? $5 : $7 }
        END { print size == "" ? "0 0" : size, step == "" ? 1 : step }')
    if [ $((asked_width - width)) -lt 0 ] ||
        [ $((asked_width - width)) -ge "$increment" ] || [ $((asked_height - height)) -lt 0 ] ||
        [ $((asked_height - height)) -ge "$increment" ]; then
        fail "under ${manager[0]} the $1 is ${width}x$height; the program asked for" \
            "${asked_width}x$asked_height (in steps of $increment); its frame's places from" \
            "its first map on: ${places//$'\n'/, }"
    fi
    while read -r x y frame_width frame_height; do
        if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + frame_width)) -gt "$area_width" ] ||
            [ $((y + frame_height)) -gt "$area_height" ]; then
            fail "under ${manager[0]} the $1's frame stood at $x,$y (${frame_width}x$frame_height)," \
                "not whole in the work area ${area_width}x$area_height; its places from its first" \
                "map on: ${places//$'\n'/, }"
        fi
    done <<<"$places"
    control_scale=$width/$designed_width
    echo "under ${manager[0]} the $1 (${width}x$height) stood whole in the work area from its" \
        "first map on: ${places//$'\n'/, }"
    [ -z "$shots" ] || import -window root "$shots/whole-${manager[0]}-$1.png" ||
        fail "could not take a picture of the $1"
}

caption="Ondaval. Quenrath."
# What window_of and wait_for_end find.
title='' menu='' screen='' status=''
window_of title "$caption"
ready_for_input "$title"
check_whole "title screen" "$title"
click_control "$title" Form1 Command2
window_of menu "$caption" 30 "$title"
ready_for_input "$menu"
check_whole menu "$menu"
for demonstration in "${demonstrations[@]}"; do
    IFS='|' read -r button screen_caption form <<<"$demonstration"
    click_control "$menu" Form2 "$button"
    window_of screen "$screen_caption"
    ready_for_input "$screen"
    check_whole "$form" "$screen"
    click_control "$screen" "$form" "Command1(6)"
    shown_again "$menu" menu
    ready_for_input "$menu"
done
check_whole menu "$menu"
click_control "$menu" Form2 "Command1(6)"
shown_again "$title" "the title screen"
ready_for_input "$title"
check_whole "title screen" "$title"
click_control "$title" Form1 Command1
wait_for_end status "$app_pid" 30 "after \"Salir\""
[ "$status" -eq 0 ] || fail "the program ended with status $status after \"Salir\""
app_pid=
echo "under ${manager[0]} every screen stood whole in the work area, and \"Salir\" ended the program"
