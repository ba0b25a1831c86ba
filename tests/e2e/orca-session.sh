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

# The size of Orca's debug log: what Orca writes after a key is read past it.
orca_log_size() { stat -c %s "$WORK/orca.log" 2>/dev/null || echo 0; }
# The lines of Orca's log past byte $1.
orca_log_past() { tail -c +$(($1 + 1)) "$WORK/orca.log" 2>/dev/null; }

# True once Orca has written line $1 (a fixed string) past byte $2 of its
# log; otherwise prints the last line it wrote. 99 once Orca has ended.
orca_wrote() {
    orca_log_past "$2" | grep -Fq -- "$1" && return 0
    kill -0 "$orca_pid" 2>/dev/null || { echo "Orca ended: $(tail -n 5 "$WORK/orca.log")"; return 99; }
    echo "Orca's last line: $(orca_log_past "$2" | grep -a ' - ' | tail -n 1)"
    return 1
}

# True once Orca, past byte $1 of its log, has done with an event of kind $2
# (its event manager's "Dequeued" line for it, then the end of its
# processing, by which Orca has spoken what it says of it): "focus", a
# control that takes the focus (object:state-changed:focused, first detail
# 1), or "value", a bar's new value (accessible-value's change, or
# value-changed). Prints the line that names the event and its object;
# otherwise the last event Orca took past that byte. 99 once Orca has ended.
orca_done_with() {
    local types detail=
    case $2 in
        focus) types='object:state-changed:focused' detail=1 ;;
        value) types='object:property-change:accessible-value|object:value-changed' ;;
        *) fail "no kind of event \"$2\" for Orca" ;;
    esac
    orca_log_past "$1" | awk -v types="^($types)\$" -v detail="$detail" '
        / EVENT MANAGER: Dequeued / {
            last = $0
            rest = substr($0, index($0, " Dequeued ") + 10)
            type = substr(rest, 1, index(rest " ", " ") - 1)
            pending = ""
            # The source and its application, then "(detail1,detail2,any
            # data)", with a space after each comma in newer Orcas.
            if (type ~ types && match(rest, / \([-0-9]+, ?[-0-9]+,/)) {
                first = substr(rest, RSTART + 2, RLENGTH - 2)
                sub(/,.*/, "", first)
                if (detail == "" || first == detail) { pending = toupper(type); seen = $0 }
            }
        }
        # "^^^^^ PROCESS OBJECT EVENT type ^^^^^", or in newer Orcas
        # "^^^^^ FINISHED PRIORITY-3 OBJECT EVENT TYPE ^^^^^".
        pending != "" && index($0, "^^^^^ ") == 1 &&
            index(toupper($0), " OBJECT EVENT " pending " ^^^^^") {
            print seen
            found = 1
            exit
        }
        END {
            if (!found) print "the last event Orca took: " (last == "" ? "none" : last)
            exit !found
        }' && return 0
    kill -0 "$orca_pid" 2>/dev/null || { echo "Orca ended: $(tail -n 5 "$WORK/orca.log")"; return 99; }
    return 1
}
# Waits until Orca has done with an event of kind $2 past byte $1 of its log,
# the effect of what was sent last: the next key then waits for Orca, instead
# of reaching the program before Orca has read what the last one did (a
# bar's new value read as its value on arrival).
orca_took() {
    wait_until "Orca to take in ${last_input:-the first window}: an event of kind $2" 60 \
        orca_done_with "$1" "$2"
}
# The kind of event by which Orca hears what key $1 does: a bar's keys change
# its value; the others move the focus, within the window or to the window
# they open or go back to.
orca_event_of_key() {
    case $1 in
        Left | Right | Up | Down | Home | End | Prior | Next) echo value ;;
        *) echo focus ;;
    esac
}

# That Orca heard the program from its start is confirmed below, by its
# taking in of the first window's focus.
before_program=$(orca_log_size)
"$PROGRAM" >"$WORK/program.out" 2>&1 &
program_pid=$!

# The window that has the keyboard now and its caption; arrive sets them.
here='' here_caption=''
# The last key pressed, and when (in microseconds) Orca was seen done with
# what it did; press sets them.
last_key='' last_key_taken=0
# Each key in turn to the program, once Orca has taken in the one before.
press() {
    local key before
    for key in "$@"; do
        before=$(orca_log_size)
        press_keys "$here" "$key"
        orca_took "$before" "$(orca_event_of_key "$key")"
        last_key=$key last_key_taken=${EPOCHREALTIME//[!0-9]/}
    done
}
# Orca takes a key as pressed twice when it comes within its double-press
# time (doubleClickTimeout, 0.5 s) of the last key of the same name, and
# KP_Enter is named Return: the title's key right after the Return that
# opened the window would read the status bar instead. True once that time
# has passed since Orca was seen done with the last key, which it took
# before; otherwise says how long is left.
no_double_press() {
    local left=$((last_key_taken + 500000 - ${EPOCHREALTIME//[!0-9]/}))
    [ "$last_key" != Return ] || [ "$left" -le 0 ] && return 0
    echo "$((left / 1000)) ms of Orca's double-press time left since $last_key"
    return 1
}
# Orca's own command that reads the window's title (Insert+KP_Enter). Orca
# takes the keys before the program does: what it says is their effect, the
# window's caption (less a last full stop, which Orca's words lack).
read_title() {
    local before origin
    wait_until "Orca's double-press time to pass" 5 no_double_press
    ready_for_input -v origin "$here"
    before=$(orca_log_size)
    xdotool key --clearmodifiers Insert+KP_Enter || fail "xdotool could not press Insert+KP_Enter"
    last_input="Orca's Insert+KP_Enter to window $here, which stood at $origin with the keyboard"
    last_input_window=$here
    wait_until "Orca to read the title \"$here_caption\" on ${last_input}" 60 \
        orca_wrote "SPEECH OUTPUT: '${here_caption%.}" "$before"
}
# Waits for the window with caption $1 (not window $2) to be shown and to
# take input, so that no key meant for it goes elsewhere on a busy machine.
# Orca has spoken it already: the key that opened it waited for Orca to take
# in its focus.
# Sets here and here_caption.
arrive() {
    window_of here "$1" 60 "${2:-}"
    here_caption=$1
    ready_for_input "$here"
}
# Back from a demonstration to the menu by its close box.
close_to_menu() { press alt+F4; arrive "Ondaval. Quenrath."; }

arrive "Ondaval. Quenrath."
orca_took "$before_program" focus                # the first window heard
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
