#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager (openbox), which frames and places
# windows as on a classroom desktop: every screen is one X window for the whole
# run, shown again with the same id on each visit, whether it was left by its
# button or its close box; a screen that the student moved comes back where it
# was left, and one that the student maximized comes back maximized, with the
# size to return to that it had before; and only one screen is ever mapped.
# Usage: windowmanager.sh PROGRAM CONTROLPLACES
set -euo pipefail
program=$1
. "$(dirname "$0")/../support/desktop.sh"
test_script

read_places "$2"
start_xvfb
# A home of its own, which openbox writes to.
mkdir "$work/home"
export HOME=$work/home
at_exit stop_window_manager
start_window_manager openbox
"$program" &
# shellcheck disable=SC2034 # the end of the test script kills it if it still runs
app_pid=$!

# Asks for window $1 to be closed the way a window manager's close box does
# (openbox's alt+F4 sends WM_DELETE_WINDOW to the window with the keyboard);
# xdotool's windowclose would destroy it instead.
close_box() {
    press_keys "$1" alt+F4
}

# Moves window $1's frame to $2,$3 by a request of a client's, as a pager or
# a script moves a window (xdotool windowmove: the window manager places the
# frame there), and waits until the manager has put it there.
move_frame() {
    local extents left top
    xdotool windowmove "$1" "$2" "$3" || fail "xdotool could not move window $1"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    IFS=', ' read -r left _ top _ <<<"$extents"
    wait_until "window $1 to come to $2,$3 (frame $extents)" 30 \
        window_at "$1" "$(($2 + ${left:-0})) $(($3 + ${top:-0}))"
}

# Fails unless exactly one of the program's screens is mapped.
one_mapped() {
    local mapped
    mapped=$(xdotool search --onlyvisible --name "Quenrath" | wc -l)
    [ "$mapped" -eq 1 ] || fail "$mapped screens mapped at once ($1)"
}

# What window_of finds.
title='' menu='' w=''
caption="Ondaval. Quenrath."
window_of title "$caption"
click_control "$title" Form1 Command2
window_of menu "$caption" 30 "$title"
ready_for_input "$menu"
move_frame "$menu" 40 60
left=$(window_origin "$menu")

declare -A first_window
for round in 1 2 3; do
    for demo in "${demonstrations[@]}"; do
        IFS='|' read -r button name form <<<"$demo"
        click_control "$menu" Form2 "$button"
        window_of w "$name"
        ready_for_input "$w"
        first_window[$name]=${first_window[$name]:-$w}
        [ "$w" = "${first_window[$name]}" ] ||
            fail "\"$name\" came back as window $w, was ${first_window[$name]}"
        one_mapped "$name"
        # Left by its button in the first and last rounds, by its close box
        # in the second.
        if [ "$round" -eq 2 ]; then
            close_box "$w"
        else
            click_control "$w" "$form" "Command1(6)"
        fi
        shown_again "$menu" "the menu after \"$name\""
        [ "$(window_origin "$menu")" = "$left" ] ||
            fail "the menu came back at $(window_origin "$menu"), was left at $left"
    done
    if [ "$round" -eq 2 ]; then
        close_box "$menu"
    else
        click_control "$menu" Form2 "Command1(6)"
    fi
    shown_again "$title" "the title screen in round $round"
    one_mapped "title, round $round"
    click_control "$title" Form1 Command2
    shown_again "$menu" "the menu in round $round"
done

# Prints window $1's state as the window manager keeps it (_NET_WM_STATE) and
# succeeds if it is maximized both ways.
maximized() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
    echo "${state:-no state}"
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
# Prints window $1's client size, "WIDTHxHEIGHT".
client_size() {
    local width height
    read -r width height < <(window_size "$1")
    echo "${width}x$height"
}
# Succeeds once window $1's client size is $2; otherwise prints it.
sized() {
    local now
    now=$(client_size "$1")
    echo "$now"
    [ "$now" = "$2" ]
}

normal_size=$(client_size "$menu")
wmctrl -i -r "$menu" -b add,maximized_vert,maximized_horz || fail "wmctrl could not maximize the menu"
wait_until "the menu to be maximized" 30 maximized "$menu"
IFS='|' read -r button name form <<<"${demonstrations[0]}"
click_control "$menu" Form2 "$button"
window_of w "$name"
ready_for_input "$w"
# What a manager does when it forgets a withdrawn window's state, as EWMH asks
# and GNOME Shell does: the state goes first, then WM_STATE changes, at which
# Qt reads the state again; and the window keeps the size it had while
# maximized. All of it reaches the program before the click below.
xprop -id "$menu" -remove _NET_WM_STATE
xprop -id "$menu" -f WM_STATE 32c -set WM_STATE 0
xdotool windowsize "$menu" 1000 600 || fail "xdotool could not resize the hidden menu"
click_control "$w" "$form" "Command1(6)"
shown_again "$menu" "the menu after \"$name\", left maximized"
wait_until "the menu to come back maximized" 30 maximized "$menu"
wmctrl -i -r "$menu" -b remove,maximized_vert,maximized_horz || fail "wmctrl could not restore the menu"
wait_until "the menu restored to the size it had before it was maximized" 30 sized "$menu" "$normal_size"
echo "under openbox every screen was one window on each of three visits; the menu stayed at $left," \
    "and came back maximized"
