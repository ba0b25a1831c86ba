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
fail_details() { cat "$work/session.err" 2>/dev/null || true; }

accessible_desktop
export LOCPATH=$locales
QT_QPA_PLATFORM=offscreen "$places" >"$work/places" || fail "controlplaces failed"

for language in "${languages[@]}"; do
    IFS='|' read -r name locale <<<"$language"
    LC_ALL=$locale in_accessible_session bash "$(dirname "$0")/languages-session.sh" "$name" \
        "$program" "$places" "$reader" "$work" 2>"$work/session.err" ||
        fail "the walk in $name failed (its output below)"
done
for language in "${languages[@]:1}"; do
    name=${language%%|*}
    "$(dirname "$0")/read-as-translated.py" "$work/es.reading" "$work/$name.reading" \
        "$translations/ondaval_$name.ts" || fail "$name is not read as translated"
done
echo "every screen read in Spanish and in $((${#languages[@]} - 1)) languages, each as translated"
