#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen reader test's session, run by orca.sh inside a session bus and a
# process namespace of its own (in_accessible_session): the window manager,
# the accessibility bus, Orca and the program, then the keys a blind student
# presses, each once Orca has spoken what the one before did. What Orca
# spoke goes to WORK/orca.log, and the program's exit status to
# WORK/program.status; what goes wrong fails the session, saying why on
# stderr.
# Usage: orca-session.sh WORK PROGRAM CONTROLPLACES
set -u
WORK=$1 PROGRAM=$2 PLACES=$3
. "$(dirname "$0")/../support/desktop.sh"
read_places "$PLACES"
start_window_manager openbox
start_accessibility_bus
# Orca writes its debug log through Python's buffer, a block at a time,
# unless the log is a terminal: the log would then stand still while Orca
# works. So Orca writes it to a terminal of script's, which puts each line
# into WORK/orca.log as it comes, with what Orca prints besides.
script --quiet --flush --command "exec orca --debug-file=/dev/stdout" "$WORK/orca.log" \
    </dev/null >/dev/null 2>&1 &
terminal_pid=$!
# Prints the process that script runs, Orca, once there is one; 99 once
# script has ended.
orca_under() {
    local pid
    pid=$(pgrep -P "$1" -x orca) && { echo "$pid"; return 0; }
    kill -0 "$1" 2>/dev/null || { echo "script ended: $(tail -n 5 "$WORK/orca.log" 2>/dev/null)"; return 99; }
    echo "no Orca under script yet"
    return 1
}
orca_pid=''
wait_until -v orca_pid "Orca to start" 30 orca_under "$terminal_pid"

# True once Orca has spoken its first line; 99 once it has ended.
orca_greeted() {
    grep -q "SPEECH OUTPUT: '" "$WORK/orca.log" 2>/dev/null && return 0
    kill -0 "$orca_pid" 2>/dev/null || { echo "Orca ended: $(tail -n 5 "$WORK/orca.log")"; return 99; }
    echo "Orca has said nothing yet"
    return 1
}
# Orca greets ("Lector de pantalla activado") once it listens to the
# desktop's events; a program started before would show its first window
# unheard. Orca runs once per user (it looks for another with pgrep); in its
# own process namespace it sees none of the user's own or another test's.
wait_until "Orca to greet" 60 orca_greeted

# The size of Orca's debug log, which grows with every event that Orca takes
# in and every line it speaks, and stays as it is while Orca has nothing to do.
orca_log_size() { stat -c %s "$WORK/orca.log" 2>/dev/null || echo 0; }
# True if Orca's log has grown past $1 bytes (-1: any size) and then stays
# still for 0.8 s; otherwise prints its size.
orca_still_past() {
    local size
    size=$(orca_log_size)
    if [ "$size" -gt "$1" ]; then
        sleep 0.8
        [ "$(orca_log_size)" -eq "$size" ] && return 0
    fi
    echo "Orca's log at $(orca_log_size) bytes, was $1"
    return 1
}
# Waits until Orca has caught up with what was sent since its log was $1
# bytes long. On a busy machine the next key then waits for Orca, instead of
# reaching the program before Orca has read what the last one did (a bar's
# new value read as its value on arrival).
orca_caught_up() {
    wait_until "Orca to take in ${last_input:-the window}" 60 orca_still_past "$1"
}
# Orca goes on setting itself up after its greeting (braille, then the
# accessibility registry's events): the program starts once Orca's log
# stands still, when Orca is done and waits for events.
orca_caught_up -1
"$PROGRAM" >"$WORK/program.out" 2>&1 &
program_pid=$!

# The window that has the keyboard now; arrive sets it.
here=
# Each key in turn to the program, once Orca has taken in the one before.
press() {
    local key before
    for key in "$@"; do
        before=$(orca_log_size)
        press_keys "$here" "$key"
        orca_caught_up "$before"
    done
}
# Orca's own command that reads the window's title (Insert+KP_Enter). Orca
# takes the keys before the program does: what it says is their effect.
read_title() {
    local before origin
    ready_for_input -v origin "$here"
    before=$(orca_log_size)
    xdotool key --clearmodifiers Insert+KP_Enter || fail "xdotool could not press Insert+KP_Enter"
    last_input="Orca's Insert+KP_Enter to window $here, which stood at $origin with the keyboard"
    last_input_window=$here
    orca_caught_up "$before"
}
# Waits for the window with caption $1 (not window $2) to be shown and to
# take input, so that no key meant for it goes elsewhere on a busy machine;
# then until Orca has spoken what a new window makes it say.
# Sets here.
arrive() {
    window_of here "$1" 60 "${2:-}"
    ready_for_input "$here"
    # Orca may have spoken it all already, while the key that opened the
    # window waited: no growth is asked for here.
    orca_caught_up -1
}
# Back from a demonstration to the menu by its close box.
close_to_menu() { press alt+F4; arrive "Ondaval. Quenrath."; }

arrive "Ondaval. Quenrath."
title=$here
read_title                                    # the title screen
press Tab Return                              # Continuar
arrive "Ondaval. Quenrath." "$title"
menu=$here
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
orca_ended_after_key() {
    kill -0 "$orca_pid" 2>/dev/null || return 0
    xdotool key shift
    echo "Orca still runs: $(tail -n 5 "$WORK/orca.log")"
    return 1
}
kill -TERM "$orca_pid"
wait_until -p 0.5 "Orca to end on SIGTERM" 60 orca_ended_after_key
# The end, by the title screen's close box: the program must end with 0.
# The window manager is asked to close it (_NET_CLOSE_WINDOW), as its close
# box does: once Orca has gone, the window manager's own keys (Alt+F4, which
# closes each demonstration above) may no longer be its own.
status=''
wmctrl -i -c "$title" || fail "wmctrl could not ask for the title screen to close"
last_input="wmctrl's close of the title screen $title"
last_input_window=$title
wait_for_end status "$program_pid" 10 "at the title screen's close"
echo "$status" >"$WORK/program.status"
