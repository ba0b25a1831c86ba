#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind student hears: the real program and the real Orca, in
# Spanish, under a private Xvfb with openbox and a private session bus, walked
# by keyboard alone. Orca's debug log holds every line it speaks; the test
# checks that they come in order: each window's title on demand
# (Insert+KP_Enter) on every screen, a bar's values, result and echo boxes
# read whole at small and large values and with the decimal comma, and the
# first move of the Towers of Hanoi; and the program's end by the title
# screen's close box.
# Skips (status 77) where Orca or speech-dispatcher is not installed.
# Usage: orca.sh PROGRAM LOCALES_DIR
set -euo pipefail
program=$1
locales=$2
for tool in orca speech-dispatcher dbus-run-session /usr/libexec/at-spi-bus-launcher openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/desktop.sh"
test_script
# The session's own processes go with it; these would outlive it.
at_exit 'pkill -KILL -f "$work"'
fail_details() {
    echo "--- what Orca said:"
    cat "$work/spoken" 2>/dev/null || true
}

# A home of its own, and speech-dispatcher's configuration with the sound
# going nowhere: its default, PulseAudio, blocks without a sound server and
# Orca freezes waiting for it.
mkdir -p "$work/home" "$work/runtime" "$work/config/speech-dispatcher"
chmod 700 "$work/runtime"
sed -e 's|^# *AudioOutputMethod .*|AudioOutputMethod "alsa"|' \
    -e 's|^# *AudioALSADevice .*|AudioALSADevice "null"|' \
    /etc/speech-dispatcher/speechd.conf >"$work/config/speech-dispatcher/speechd.conf"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
session_bus_config "$work/session-bus.conf"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_xvfb
unset DBUS_SESSION_BUS_ADDRESS

# Inside the session: the window manager, the accessibility bus, Orca, and
# the program, then the keys.
cat >"$work/session.sh" <<'SESSION'
set -u
. "$DESKTOP_HELPERS"
openbox >/dev/null 2>&1 &
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
orca --debug-file="$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
orca_pid=$!
sleep 3
# Orca runs once per user (it looks for another with pgrep); in its own
# process namespace it sees none of the user's own or another test's.
if ! kill -0 "$orca_pid" 2>/dev/null; then
    echo "Orca did not start: $(cat "$WORK/orca.out")" >>"$WORK/missing"
    exit 1
fi
"$PROGRAM" >"$WORK/program.out" 2>&1 &
program_pid=$!

# Each key in turn, with time for Orca to speak before the next.
press() { for key in "$@"; do xdotool key --clearmodifiers "$key"; sleep 0.8; done; }
read_title() { xdotool keydown Insert key KP_Enter keyup Insert; sleep 1.2; }
# Waits for the window with caption $1 (not window $2) to be shown and to
# have the keyboard focus, so that no key meant for it goes elsewhere on a
# busy machine; then gives Orca time to speak.
arrive() {
    local window end=$((SECONDS + 60))
    window=$(window_of "$1" 60 "${2:-}") || missed "no window \"$1\""
    until [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; do
        [ "$SECONDS" -lt "$end" ] || missed "the window \"$1\" never had the focus"
        sleep 0.1
    done
    echo "$window" >"$WORK/arrived"
    sleep 2.5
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
press Return; arrive "Suma Recursiva. Quenrath"
read_title
press Right Right Right Tab                   # 2, 3, 4; the sum 10
press shift+Tab End Tab                       # 100; the sum 5050
press Tab Tab                                 # the echo 100
close_to_menu
press Tab Return; arrive "Producto Recursivo. Quenrath."
read_title; close_to_menu
press Tab Return; arrive "Potencia Recursiva. Quenrath."
read_title; close_to_menu
press Tab Return; arrive "Raíz Cuadrada. Quenrath."
read_title
press Tab                                     # the root of 1
press Tab Right shift+Tab                     # 2; its root
close_to_menu
press Tab Return; arrive "Serie de Fibonacci. Quenrath."
read_title; close_to_menu
press Tab Return; arrive "Torres de Hanoi. Quenrath."
read_title
press Tab Tab Tab                             # the move list
close_to_menu
press Tab Return; arrive "Ondaval. Quenrath." "$menu"  # Regresar to the title screen
# The end, by the title screen's close box: the program must end with 0.
press alt+F4
wait_for_end "$program_pid" 100 && echo "$status" >"$WORK/program.status"

# Orca writes the end of its log only when it ends cleanly, and acts on
# SIGTERM only when an event wakes it.
kill -TERM "$orca_pid"
sleep 0.5
xdotool key shift
ends_within "$orca_pid" 100 || echo "Orca did not end" >>"$WORK/missing"
SESSION
# Orca lets one instance run per user and finds the others with pgrep: the
# session gets a process namespace of its own, where the user's own Orca or
# another test's is not seen.
"${own_processes[@]}" true 2>/dev/null ||
    fail "no process namespace of its own (${own_processes[*]}): Orca would meet another"
LOCPATH=$locales LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
WORK=$work PROGRAM=$program DESKTOP_HELPERS="$(dirname "$0")/desktop.sh" \
    "${own_processes[@]}" dbus-run-session --config-file="$work/session-bus.conf" -- bash "$work/session.sh" 2>"$work/session.err" || true

[ ! -s "$work/missing" ] || fail "$(cat "$work/missing")"
python3 - "$work/orca.log" >"$work/spoken" <<'EOF_PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    m = re.search(r"SPEECH OUTPUT: '((?:[^'\\]|\\.)*)'", line)
    if m:
        print(m.group(1))
EOF_PY

# What must be heard, in this order. Lines joined by "|" must come one right
# after the other, exactly as Orca speaks them; between these groups it says
# more (key names, "seleccionado", "Texto no seleccionado.").
expected=(
    # Each window as it opens: its caption and role, the control with the
    # focus, then the title again on demand (Insert+KP_Enter).
    "Ondaval. Quenrath. marco.|Salir botón de pulsación.|Ondaval. Quenrath."
    "Continuar botón de pulsación."
    "Ondaval. Quenrath. marco.|Suma Recursiva botón de pulsación.|Ondaval. Quenrath."
    # The bar's values as it moves, then each box read whole.
    "Suma Recursiva. Quenrath marco.|Introducir Número Natural: barra de desplazamiento 1.|Suma Recursiva. Quenrath|2|3|4"
    "La Suma Recursiva es: texto.|10 seleccionado."
    "Introducir Número Natural: barra de desplazamiento 4.|100"
    "La Suma Recursiva es: texto.|5050 seleccionado."
    "Introducir Número Natural: texto.|100 seleccionado."
    "Producto Recursivo. Quenrath. marco.|Introducir Número Natural: barra de desplazamiento 1.|Producto Recursivo. Quenrath."
    "Potencia Recursiva. Quenrath. marco.|Regresar botón de pulsación.|Potencia Recursiva. Quenrath."
    "Raíz Cuadrada. Quenrath. marco.|Regresar botón de pulsación.|Raíz Cuadrada. Quenrath."
    "La Raíz Cuadrada Recursiva es: texto.| 1 seleccionado."
    "Introducir Número Natural: barra de desplazamiento 1.|2"
    "La Raíz Cuadrada Recursiva es: texto.|1,4142135623731 seleccionado."
    "Serie de Fibonacci. Quenrath. marco.|Regresar botón de pulsación.|Serie de Fibonacci. Quenrath."
    "Torres de Hanoi. Quenrath. marco.|Regresar botón de pulsación.|Torres de Hanoi. Quenrath."
    "Introducir Número de discos: texto.| 1 seleccionado."
    "El orden de movimiento de los discos es: texto.|Mover disco 1 desde A hasta C."
)
python3 - "$work/spoken" "${expected[@]}" <<'EOF_PY' || fail "Orca did not say all it should"
import sys
spoken = open(sys.argv[1], encoding="utf-8").read().split("\n")
at = 0
for group in sys.argv[2:]:
    lines = group.split("|")
    found = next((i for i in range(at, len(spoken) - len(lines) + 1)
                  if spoken[i:i + len(lines)] == lines), None)
    if found is None:
        print(f"not heard after line {at} of what Orca said: {group!r}")
        sys.exit(1)
    at = found + len(lines)
EOF_PY
[ "$(cat "$work/program.status" 2>/dev/null)" = 0 ] ||
    fail "the program did not end with status 0 at the title screen's close but with" \
         "$(cat "$work/program.status" 2>/dev/null || echo "none"):"$'\n'"$(tail -n 40 "$work/program.out")"
echo "Orca read every screen's title on demand and every box whole"
