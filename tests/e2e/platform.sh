#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Which window system the program talks to on a Wayland desktop that offers
# X too (a headless weston with XWayland: DISPLAY and WAYLAND_DISPLAY both
# set, Qt's Wayland plugin installed), seen from the window systems' side.
# With QT_QPA_PLATFORM unset or empty it keeps to X: its title screen is an X
# window of its own on XWayland's display, and it says no word of Wayland. A
# platform the user names is left alone: with "wayland", or a list that
# starts with it, the title screen is a Wayland toplevel and no X window,
# whose app id names the program's desktop entry, APP_ID.
# Usage: platform.sh PROGRAM APP_ID
set -euo pipefail
program=$1
app_id=$2
. "$(dirname "$0")/../support/desktop.sh"
test_script
fail_details() {
    echo "the end of the program's Wayland messages and stderr:"
    tail -n 30 "$work/wayland" 2>/dev/null || true
}
start_weston
caption="Ondaval. Quenrath."

# The program's own visible X windows with the title screen's caption.
x_windows_of() {
    xdotool search --all --onlyvisible --pid "$1" --name "^${caption//./\\.}\$" 2>/dev/null || true
}

# Prints where process $1 shows its title screen, once it does: "X" for an
# X window of its own on XWayland's display, "Wayland" for a Wayland
# toplevel with the caption; 99 once the process has ended.
title_shown_on() {
    [ -z "$(x_windows_of "$1")" ] || { echo X; return 0; }
    ! grep -qF "set_title(\"$caption\")" "$work/wayland" || { echo Wayland; return 0; }
    kill -0 "$1" 2>/dev/null || { echo "the program ended"; return 99; }
    echo "no title screen yet"
    return 1
}

# True once the program has given the toplevel app id $1; otherwise prints
# the app ids it gave.
app_id_given() {
    grep -qF "set_app_id(\"$1\")" "$work/wayland" && return 0
    echo "app ids given: $(grep -o 'set_app_id([^)]*)' "$work/wayland" | tr '\n' ' ')"
    return 1
}

# What xev, listening on the root window from before the program starts to
# after it has ended, writes: each window made on XWayland's display
# (CreateNotify), between two marks of the test's own (root properties it
# sets), so that all xev has written up to the end is known to be there.
# True once xev has written mark $1; otherwise sets it again (xev may not
# listen yet) and says it has not.
x_watch_saw() {
    grep -q "($1)" "$x_watch_file" 2>/dev/null && return 0
    xprop -root -f "$1" 8s -set "$1" seen || true
    echo "xev has not written $1 yet"
    return 1
}
# Starts xev, writing to a file of its own for case $1; sets x_watch_pid and
# x_watch_file.
start_x_watch() {
    x_watch_file=$work/xev.$1
    xev -root -event substructure -event property >"$x_watch_file" 2>&1 &
    x_watch_pid=$!
    wait_until "xev to listen on the root window" 10 x_watch_saw _ONDAVAL_TEST_START
}
# Once the program has ended: sets variable $1 to the number of windows made
# while it ran. Reads x_watch_file; reads and clears x_watch_pid.
windows_made() {
    local count
    wait_until "xev to see the end" 10 x_watch_saw _ONDAVAL_TEST_END
    kill "$x_watch_pid"
    wait "$x_watch_pid" 2>/dev/null || true
    x_watch_pid=
    count=$(sed -n '/(_ONDAVAL_TEST_START)/,/(_ONDAVAL_TEST_END)/p' "$x_watch_file" |
        grep -c '^CreateNotify event' || true)
    printf -v "$1" '%s' "$count"
}
x_watch_pid='' x_watch_file=''
stop_x_watch() { [ -z "$x_watch_pid" ] || kill "$x_watch_pid"; }
at_exit stop_x_watch

# Each case: its name, what is set (nothing: unset, as weston's session
# leaves it), and where the title screen must be.
cases=("unset||X"
       "empty|QT_QPA_PLATFORM=|X"
       "wayland|QT_QPA_PLATFORM=wayland|Wayland"
       "a list, wayland first|QT_QPA_PLATFORM=wayland;xcb|Wayland")
shown='' made='' case_number=0
for case in "${cases[@]}"; do
    IFS='|' read -r name setting expected <<<"$case"
    case_number=$((case_number + 1))
    start_x_watch "$case_number"
    # Every message the program sends to weston or gets from it is written
    # to its stderr.
    env ${setting:+"$setting"} WAYLAND_DEBUG=client "$program" 2>"$work/wayland" &
    app_pid=$!
    wait_until -v shown "$name: the title screen" 60 title_shown_on "$app_pid"
    [ "$shown" = "$expected" ] || fail "$name: the title screen on $shown, not on $expected"
    # Only one of the two window systems is spoken to.
    if [ "$expected" = X ]; then
        ! grep -q 'wl_display@' "$work/wayland" || fail "$name: the program talked to weston too"
    else
        wait_until "$name: the toplevel's app id $app_id" 10 app_id_given "$app_id"
    fi
    # An X window made at any time while the program ran is seen once it
    # has ended: X's title screen is one, and the watch must see it too.
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    windows_made made
    if [ "$expected" = X ]; then
        [ "$made" -gt 0 ] || fail "$name: xev saw no window made, not even the title screen"
    else
        [ "$made" -eq 0 ] || fail "$name: $made X windows too"
    fi
    echo "QT_QPA_PLATFORM $name: the title screen on $expected"
done
