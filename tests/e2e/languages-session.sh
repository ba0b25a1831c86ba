#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# One language's walk for languages.sh, run by it in the language's locale
# inside a session bus and a process namespace of their own
# (in_accessible_session): the accessibility bus, the program, and each of
# the eight screens read as a screen reader reads it (READSCREEN, by the
# places in WORK/places) into WORK/NAME.reading. What goes wrong fails the
# walk, saying why on stderr.
# Usage: languages-session.sh NAME PROGRAM CONTROLPLACES READSCREEN WORK
set -u
LANGUAGE_NAME=$1 PROGRAM=$2 PLACES=$3 READER=$4 WORK=$5
. "$(dirname "$0")/../support/desktop.sh"
fail_details() { echo "in $LANGUAGE_NAME; the program wrote: $(cat "$WORK/$LANGUAGE_NAME.out")"; }
# What window_of and wait_for_end find.
title='' menu='' screen='' status=''
start_accessibility_bus
# One screen as the screen reader reads it, after a line that names it.
reading() {
    echo "screen|$1" >>"$out"
    "$READER" "$pid" "$WORK/places" "$1" "$2" >>"$out" || fail "$1 was not read"
}
out=$WORK/$LANGUAGE_NAME.reading
read_places "$PLACES"
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" >"$WORK/$LANGUAGE_NAME.out" 2>&1 &
pid=$!
window_of title "Ondaval. Quenrath."
reading Form1 "Ondaval. Quenrath."
click_control "$title" Form1 Command2
window_of menu "Ondaval. Quenrath." 30 "$title"
reading Form2 "Ondaval. Quenrath."
for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    click_control "$menu" Form2 "$button"
    window_of screen "$caption"
    reading "$form" "$caption"
    click_control "$screen" "$form" "Command1(6)"
    shown_again "$menu" "the menu after \"$caption\""
done
click_control "$menu" Form2 "Command1(6)"
shown_again "$title" "the title screen"
click_control "$title" Form1 Command1
wait_for_end status "$pid" 10 "at Salir"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
