#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a private Xvfb and accessibility bus, walked through
# all eight screens by clicks in Spanish and then in each of its languages,
# each chosen by the locale a classroom's desktop sets. Every window's title
# and every control's name and text is read as a screen reader reads it
# (AT-SPI, readscreen) and must be the language's translation of the Spanish
# (read-as-translated.py); the program ends by Salir with status 0 each time.
# Skips (status 77) where the accessibility bus is not installed.
# Usage: languages.sh PROGRAM CONTROLPLACES READSCREEN LOCALES_DIR TRANSLATIONS_DIR
#        LANGUAGE|LOCALE...   (each language and the locale of its classroom,
#        Spanish first: es|es_ES.UTF-8 ca|ca_ES.UTF-8 ...)
set -euo pipefail
program=$1
places=$2
reader=$3
locales=$4
translations=$5
shift 5
if [ $# -lt 2 ] || [ "${1%%|*}" != es ]; then
    echo "languages.sh: give Spanish first, then the other languages" >&2
    exit 2
fi
languages=("$@")
. "$(dirname "$0")/../support/desktop.sh"
needs_installed xdotool
test_script
fail_details() { cat "$work/missing" 2>/dev/null || true; }

accessible_desktop
export LOCPATH=$locales
QT_QPA_PLATFORM=offscreen "$places" >"$work/places" || fail "controlplaces failed"

cat >"$work/session.sh" <<'SESSION'
set -u
. "$TESTS/../support/desktop.sh"
start_accessibility_bus >>"$WORK/missing" || exit 1
missed() { echo "$LANGUAGE_NAME: $1" >>"$WORK/missing"; kill "$pid" 2>/dev/null; exit 1; }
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
click_control "$title" Form1 Command2
menu=$(window_of "Ondaval. Quenrath." 30 "$title") || missed "no menu"
reading Form2 "Ondaval. Quenrath."
for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    click_control "$menu" Form2 "$button"
    screen=$(window_of "$caption") || missed "no screen \"$caption\""
    reading "$form" "$caption"
    click_control "$screen" "$form" "Command1(6)"
    shown_again "$menu" || missed "the menu did not come back from \"$caption\""
done
click_control "$menu" Form2 "Command1(6)"
shown_again "$title" || missed "the title screen did not come back"
click_control "$title" Form1 Command1
wait_for_end "$pid" 100 || missed "the program did not end at Salir"
[ "$status" -eq 0 ] || missed "the program ended with status $status"
SESSION

for language in "${languages[@]}"; do
    IFS='|' read -r name locale <<<"$language"
    LC_ALL=$locale LANGUAGE_NAME=$name TESTS=$(dirname "$0") WORK=$work PROGRAM=$program \
    PLACES=$places READER=$reader \
        in_accessible_session bash "$work/session.sh" || true
    [ ! -s "$work/missing" ] || fail "in $name:"
done
for language in "${languages[@]:1}"; do
    name=${language%%|*}
    "$(dirname "$0")/read-as-translated.py" "$work/es.reading" "$work/$name.reading" \
        "$translations/ondaval_$name.ts" || fail "$name is not read as translated"
done
echo "every screen read in Spanish and in $((${#languages[@]} - 1)) languages, each as translated"
