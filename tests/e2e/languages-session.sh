#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# One language's walk for languages.sh, run by it in the language's locale
# inside a session bus and a process namespace of their own
# (in_accessible_session): the accessibility bus, the program, and each of
# the eight screens read as a screen reader reads it (READSCREEN, by the
# places in WORK/places) into WORK/NAME.reading. What goes wrong is written
# to WORK/missing.
# Usage: languages-session.sh NAME PROGRAM CONTROLPLACES READSCREEN WORK
set -u
LANGUAGE_NAME=$1 PROGRAM=$2 PLACES=$3 READER=$4 WORK=$5
. "$(dirname "$0")/../support/desktop.sh"
start_accessibility_bus >>"$WORK/missing" || exit 1
missed() {
    echo "$LANGUAGE_NAME: $1" >>"$WORK/missing"
    [ -z "$last_input" ] || echo "last sent: $last_input; now $(window_state "$last_input_window")" >>"$WORK/missing"
    kill "$pid" 2>/dev/null
    exit 1
}
# One screen as the screen reader reads it, after a line that names it.
reading() {
    echo "screen|$1" >>"$out"
    "$READER" "$pid" "$WORK/places" "$1" "$2" >>"$out" 2>>"$WORK/missing" ||
        missed "$1 was not read"
}
out=$WORK/$LANGUAGE_NAME.reading
read_places "$PLACES" >>"$WORK/missing" || exit 1
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" >"$WORK/$LANGUAGE_NAME.out" 2>&1 &
pid=$!
title=$(window_of "Ondaval. Quenrath.") || missed "no title screen"
reading Form1 "Ondaval. Quenrath."
click_control "$title" Form1 Command2 || missed "no Continuar"
menu=$(window_of "Ondaval. Quenrath." 30 "$title") || missed "no menu"
reading Form2 "Ondaval. Quenrath."
for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    click_control "$menu" Form2 "$button" || missed "no click for \"$caption\""
    screen=$(window_of "$caption") || missed "no screen \"$caption\""
    reading "$form" "$caption"
    click_control "$screen" "$form" "Command1(6)" || missed "no Regresar on \"$caption\""
    shown_again "$menu" || missed "the menu did not come back from \"$caption\""
done
click_control "$menu" Form2 "Command1(6)" || missed "no Regresar on the menu"
shown_again "$title" || missed "the title screen did not come back"
click_control "$title" Form1 Command1 || missed "no Salir"
wait_for_end "$pid" 100 || missed "the program did not end at Salir"
[ "$status" -eq 0 ] || missed "the program ended with status $status"
