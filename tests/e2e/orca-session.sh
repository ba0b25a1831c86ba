#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen reader test's session, run by orca.sh inside a session bus and a
# process namespace of its own (in_accessible_session): the window manager,
# the accessibility bus, Orca and the program, then the keys a blind student
# presses, each once Orca has spoken what the one before did. What goes
# wrong is written to WORK/missing; what Orca spoke to WORK/orca.log, and the
# program's exit status to WORK/program.status.
# Usage: orca-session.sh WORK PROGRAM CONTROLPLACES
set -u
WORK=$1 PROGRAM=$2 PLACES=$3
. "$(dirname "$0")/../support/desktop.sh"
read_places "$PLACES" >>"$WORK/missing" || exit 1
start_window_manager >>"$WORK/missing" || exit 1
start_accessibility_bus >>"$WORK/missing" || exit 1
orca --debug-file="$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
orca_pid=$!
# Orca greets ("Lector de pantalla activado") once it listens to the
# desktop's events; a program started before would show its first window
# unheard. Orca runs once per user (it looks for another with pgrep); in its
# own process namespace it sees none of the user's own or another test's.
orca_end=$((SECONDS + 60))
until grep -q "SPEECH OUTPUT: '" "$WORK/orca.log" 2>/dev/null; do
    if ! kill -0 "$orca_pid" 2>/dev/null || [ "$SECONDS" -ge "$orca_end" ]; then
        echo "Orca did not start: $(cat "$WORK/orca.out")" >>"$WORK/missing"
        exit 1
    fi
    sleep 0.1
done
"$PROGRAM" >"$WORK/program.out" 2>&1 &
program_pid=$!

# The size of Orca's debug log, which grows with every event that Orca takes
# in and every line it speaks, and stays as it is while Orca has nothing to do.
orca_log_size() { stat -c %s "$WORK/orca.log" 2>/dev/null || echo 0; }
# Waits until Orca has caught up: its log has grown past $1 bytes (-1: any
# size) and then stayed still for 0.8 s (up to 60 s in all). On a busy
# machine the next key then waits for Orca, instead of reaching the program
# before Orca has read what the last one did (a bar's new value read as its
# value on arrival).
orca_caught_up() {
    local grown_past=$1 size last=-1 still=0 end=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$end" ]; do
        sleep 0.1
        size=$(orca_log_size)
        if [ "$size" -gt "$grown_past" ] && [ "$size" -eq "$last" ]; then
            still=$((still + 1))
            [ "$still" -lt 8 ] || return 0
        else
            still=0
        fi
        last=$size
    done
}
# Each key in turn, once Orca has taken in the one before.
press() {
    local key before
    for key in "$@"; do
        before=$(orca_log_size)
        xdotool key --clearmodifiers "$key"
        orca_caught_up "$before"
    done
}
read_title() {
    local before
    before=$(orca_log_size)
    xdotool keydown Insert key KP_Enter keyup Insert
    orca_caught_up "$before"
}
# Waits for the window with caption $1 (not window $2) to be shown and to
# have the keyboard focus, so that no key meant for it goes elsewhere on a
# busy machine; then until Orca has spoken what a new window makes it say.
arrive() {
    local window end=$((SECONDS + 60))
    window=$(window_of "$1" 60 "${2:-}") || missed "no window \"$1\""
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
        [ "$SECONDS" -lt "$end" ] || missed "the window \"$1\" never had the focus"
        sleep 0.1
    done
    echo "$window" >"$WORK/arrived"
    # Orca may have spoken it all already, while the key that opened the
    # window waited: no growth is asked for here.
    orca_caught_up -1
}
missed() {
    echo "$1" >>"$WORK/missing"
    kill "$program_pid" "$orca_pid" 2>/dev/null
    exit 1
}
# Back from a demonstration to the menu by its close box.
close_to_menu() { press alt+F4; arrive "Ondaval. Quenrath."; }

arrive "Ondaval. Quenrath."
title=$(cat "$WORK/arrived")
read_title                                    # the title screen
press Tab Return                              # Continuar
arrive "Ondaval. Quenrath." "$title"
menu=$(cat "$WORK/arrived")
read_title                                    # the menu
# Each demonstration in the menu's order, opened from the menu by keyboard
# (Return on the first button, then Tab on to the next), its title read on
# demand, what is heard on it, and back by its close box.
heard_on() {
    case $1 in
    Form3)
        press Right Right Right Tab           # 2, 3, 4; the sum 10
        press shift+Tab End Tab               # 100; the sum 5050
        press Tab Tab ;;                      # the echo 100
    Form6)
        press Tab                             # the root of 1
        press Tab Right shift+Tab ;;          # 2; its root
    Form8)
        press Tab Tab Tab ;;                  # the move list
    esac
}
open=(Return)
for demo in "${demonstrations[@]}"; do
    IFS='|' read -r _ caption form <<<"$demo"
    press "${open[@]}"; arrive "$caption"
    read_title
    heard_on "$form"
    close_to_menu
    open=(Tab Return)
done
press Tab Return; arrive "Ondaval. Quenrath." "$menu"  # Regresar to the title screen
# Orca writes the end of its log only when it ends cleanly, and acts on
# SIGTERM only when an event wakes it. With no program left to read, no key
# reaches it: the keys come to Orca through the program that has the focus.
# So Orca is ended while the title screen still has it, by a key pressed
# again until Orca has ended, since a key that comes before Orca has taken
# the signal wakes it for nothing.
kill -TERM "$orca_pid"
for _ in $(seq 120); do
    ends_within "$orca_pid" 5 && break
    xdotool key shift
done
if kill -0 "$orca_pid" 2>/dev/null; then
    echo "Orca did not end: $(tail -n 5 "$WORK/orca.out")" >>"$WORK/missing"
fi
# The end, by the title screen's close box: the program must end with 0.
# The window manager is asked to close it (_NET_CLOSE_WINDOW), as its close
# box does: once Orca has gone, the window manager's own keys (Alt+F4, which
# closes each demonstration above) may no longer be its own.
wmctrl -i -c "$title"
wait_for_end "$program_pid" 100 && echo "$status" >"$WORK/program.status"
