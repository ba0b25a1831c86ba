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
# Usage: orca.sh PROGRAM LOCALES_DIR CONTROLPLACES
set -euo pipefail
program=$1
locales=$2
places=$3
for tool in orca speech-dispatcher dbus-run-session /usr/libexec/at-spi-bus-launcher openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# How Orca words a window, a control and its role, by its version: Debian
# 12's Orca 43, and Orca 48 from Debian 13 on, which says "botón" for a push
# button, drops the period after "marco", and adds to a bar's value how far
# along it stands, in percent as Orca works it out (the value over the
# width of the bar's range). Any other version is taken to speak as the
# newest of these not newer than it. A box is "texto" to both.
orca_version=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1 || true)
if [ "${orca_version:-0}" -ge 48 ]; then
    frame() { echo "$1 marco"; }
    button() { echo "$1 botón."; }
    bar() { echo "$1 barra de desplazamiento $2 $3 porciento."; }
elif [ "${orca_version:-0}" -ge 43 ]; then
    frame() { echo "$1 marco."; }
    button() { echo "$1 botón de pulsación."; }
    bar() { echo "$1 barra de desplazamiento $2."; }
else
    echo "FAIL: how Orca ${orca_version:-of unknown version} words the roles is not known here"
    exit 1
fi
box() { echo "$1 texto."; }
# The keys the session presses, as Orca echoes them: not what is heard of the
# program, and wherever Orca puts them, passed over.
keys="tab|intro|insertar|F4|mayúsculas izquierda|alt izquierdo"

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

# Orca lets one instance run per user and finds the others with pgrep: the
# session gets a process namespace of its own, where the user's own Orca or
# another test's is not seen.
"${own_processes[@]}" true 2>/dev/null ||
    fail "no process namespace of its own (${own_processes[*]}): Orca would meet another"
LOCPATH=$locales LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
WORK=$work PROGRAM=$program PLACES=$places \
    "${own_processes[@]}" dbus-run-session --config-file="$work/session-bus.conf" -- bash "$(dirname "$0")/orca-session.sh" 2>"$work/session.err" || true

[ ! -s "$work/missing" ] || fail "$(cat "$work/missing")"

# What must be heard, in this order. Lines joined by "|" must come one right
# after the other, exactly as Orca speaks them but for the keys' echo;
# between these groups it says more ("seleccionado", "Texto no
# seleccionado.", a bar's value as its screen opens).
expected=(
    # Each window as it opens: its caption and role, the control with the
    # focus, then the title again on demand (Insert+KP_Enter).
    "$(frame "Ondaval. Quenrath.")|$(button Salir)|Ondaval. Quenrath."
    "$(button Continuar)"
    "$(frame "Ondaval. Quenrath.")|$(button "Suma Recursiva")|Ondaval. Quenrath."
    # A screen that opens on its bar: Orca 48 says the bar's value between
    # the window and the bar. Then the bar's values as it moves, and each
    # box read whole.
    "$(frame "Suma Recursiva. Quenrath")"
    "$(bar "Introducir Número Natural:" 1 1)|Suma Recursiva. Quenrath|2|3|4"
    "$(box "La Suma Recursiva es:")|10 seleccionado."
    "$(bar "Introducir Número Natural:" 4 4)|100"
    "$(box "La Suma Recursiva es:")|5050 seleccionado."
    "$(box "Introducir Número Natural:")|100 seleccionado."
    "$(frame "Producto Recursivo. Quenrath.")"
    "$(bar "Introducir Número Natural:" 1 11)|Producto Recursivo. Quenrath."
    "$(frame "Potencia Recursiva. Quenrath.")|$(button Regresar)|Potencia Recursiva. Quenrath."
    "$(frame "Raíz Cuadrada. Quenrath.")|$(button Regresar)|Raíz Cuadrada. Quenrath."
    "$(box "La Raíz Cuadrada Recursiva es:")| 1 seleccionado."
    "$(bar "Introducir Número Natural:" 1 7)|2"
    "$(box "La Raíz Cuadrada Recursiva es:")|1,4142135623731 seleccionado."
    "$(frame "Serie de Fibonacci. Quenrath.")|$(button Regresar)|Serie de Fibonacci. Quenrath."
    "$(frame "Torres de Hanoi. Quenrath.")|$(button Regresar)|Torres de Hanoi. Quenrath."
    "$(bar "Introducir Número de discos:" 1 11)"
    "$(box "Introducir Número de discos:")| 1 seleccionado."
    "$(box "El orden de movimiento de los discos es:")|Mover disco 1 desde A hasta C."
)
"$(dirname "$0")/heard-in-order.py" "$work/orca.log" "$work/spoken" "$keys" "${expected[@]}" ||
    fail "Orca did not say all it should"
[ "$(cat "$work/program.status" 2>/dev/null)" = 0 ] ||
    fail "the program did not end with status 0 at the title screen's close but with" \
         "$(cat "$work/program.status" 2>/dev/null || echo "none"):"$'\n'"$(tail -n 40 "$work/program.out")"
echo "Orca read every screen's title on demand and every box whole"
