#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The random test of a student's sequences through the real X server: a
# private Xvfb, openbox and a private session bus with the accessibility bus,
# in a process namespace of its own so that every helper ends with it; then
# model_through_x, which starts the program for each sequence. RC_PARAMS
# passes through (the test command fixes the seed).
# Skips (status 77) where the accessibility bus or openbox is not installed.
# Usage: modelthroughx.sh PROGRAM MODEL_THROUGH_X CONTROLPLACES LOCALES_DIR [PATIENCE_SECONDS]
set -euo pipefail
program=$1
driver=$2
places=$3
locales=$4
patience=${5:-20}
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/desktop.sh"
test_script

mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
session_bus_config "$work/session-bus.conf"
start_xvfb
unset DBUS_SESSION_BUS_ADDRESS
QT_QPA_PLATFORM=offscreen "$places" >"$work/places" || fail "controlplaces failed"

cat >"$work/session.sh" <<'SESSION'
set -u
openbox >/dev/null 2>&1 &
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
# The window manager owns the screen before the first window maps.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
"$DRIVER" "$PROGRAM" "$WORK/places" "$PATIENCE"
SESSION
"${own_processes[@]}" true 2>/dev/null ||
    fail "no process namespace of its own (${own_processes[*]})"
LOCPATH=$locales LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
WORK=$work PROGRAM=$program DRIVER=$driver PATIENCE=$patience \
    "${own_processes[@]}" dbus-run-session --config-file="$work/session-bus.conf" -- \
    bash "$work/session.sh" || fail "a sequence differs from the model (above)"
