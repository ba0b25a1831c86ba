#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A long run of the random test through the X server: SESSIONS sessions side
# by side, each with its own Xvfb and a new seed that it prints, each drawing
# SEQUENCES sequences (up to 100 actions each, about 25 on average). Prints
# each session's last lines and the states checked in all; fails if any
# sequence differs from the model (its RC_PARAMS replay it).
# Usage: tools/model-through-x-long.sh [SESSIONS] [SEQUENCES] [BUILD_DIR]   (10, 230)
set -euo pipefail
sessions=${1:-10}
sequences=${2:-230}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${3:-$top/build}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

for session in $(seq "$sessions"); do
    seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
    echo "session $session: RC_PARAMS=\"seed=$seed max_success=$sequences\""
    RC_PARAMS="seed=$seed max_success=$sequences" \
        "$top/tests/e2e/modelthroughx.sh" "$build/screens/ondaval" \
        "$build/tests/model/model_through_x" "$build/tests/support/controlplaces" \
        "$build/locales" >"$logs/$session" 2>&1 &
done
failed=0
wait || true
for session in $(seq "$sessions"); do
    grep -q "^OK, passed" "$logs/$session" || { failed=1; echo "== session $session"; cat "$logs/$session"; }
done
awk '/^through X: / { states += $3 } END { print states " states checked in all" }' "$logs"/*
exit "$failed"
