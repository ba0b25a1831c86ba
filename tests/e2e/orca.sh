#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind student hears: the real program and the real Orca, in the
# classroom's language, under a private Xvfb with openbox and a private
# session bus, walked by keyboard alone. Orca's debug log holds every line it
# speaks; the test checks that they come in order: each window's title on
# demand (Insert+KP_Enter) on every screen, a bar's values, result and echo
# boxes read whole at small and large values and with the decimal comma, and
# the first move of the Towers of Hanoi; and the program's end by the title
# screen's close box.
# Skips (status 77) where Orca, speech-dispatcher, openbox or wmctrl is not
# installed.
# Usage: orca.sh PROGRAM LOCALES_DIR CONTROLPLACES HEARD
#   HEARD: the classroom's locale, Orca's words for the roles and what must
#   be heard, for one language (orca-heard-es.sh, orca-heard-ca.sh).
set -euo pipefail
program=$1
locales=$2
places=$3
heard=$4
. "$(dirname "$0")/../support/desktop.sh"
needs_installed orca speech-dispatcher openbox wmctrl

# What must be heard depends on the classroom's language: HEARD defines it,
# in the words of Orca's roles (see orca-heard-es.sh).
# shellcheck source=orca-heard-es.sh
. "$heard"
if [ -z "${locale:-}" ] || [ "${#expected[@]}" -eq 0 ]; then
    echo "FAIL: $heard says nothing to hear"
    exit 1
fi

test_script
fail_details() {
    echo "--- the session said:"
    cat "$work/session.err" 2>/dev/null || true
    echo "--- what Orca said:"
    if [ -s "$work/spoken" ]; then
        cat "$work/spoken"
    else
        sed -n "s/.*SPEECH OUTPUT: //p" "$work/orca.log" 2>/dev/null || true
    fi
}

accessible_desktop
# speech-dispatcher's configuration with the sound going nowhere: its
# default, PulseAudio, blocks without a sound server and Orca freezes waiting
# for it.
mkdir -p "$work/config/speech-dispatcher"
sed -e 's|^# *AudioOutputMethod .*|AudioOutputMethod "alsa"|' \
    -e 's|^# *AudioALSADevice .*|AudioALSADevice "null"|' \
    /etc/speech-dispatcher/speechd.conf >"$work/config/speech-dispatcher/speechd.conf"
export XDG_CONFIG_HOME=$work/config QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
LOCPATH=$locales LANG=$locale LC_ALL=$locale \
    in_accessible_session bash "$(dirname "$0")/orca-session.sh" "$work" "$program" "$places" \
        2>"$work/session.err" || fail "the session with Orca failed (its output below)"

"$(dirname "$0")/heard-in-order.py" "$work/orca.log" "$work/spoken" "$keys" "${expected[@]}" ||
    fail "Orca did not say all it should"
[ "$(cat "$work/program.status" 2>/dev/null)" = 0 ] ||
    fail "the program did not end with status 0 at the title screen's close but with" \
         "$(cat "$work/program.status" 2>/dev/null || echo "none"):"$'\n'"$(tail -n 40 "$work/program.out")"
echo "Orca read every screen's title on demand and every box whole"
