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
. "$(dirname "$0")/../support/desktop.sh"
needs_installed openbox xdotool
test_script

accessible_desktop
QT_QPA_PLATFORM=offscreen "$places" >"$work/places" || fail "controlplaces failed"

LOCPATH=$locales LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 \
    in_accessible_session bash "$(dirname "$0")/modelthroughx-session.sh" "$driver" "$program" \
        "$work/places" "$patience" || fail "a sequence differs from the model (above)"
