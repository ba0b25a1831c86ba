#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: first in the normal
# build, then once more with AddressSanitizer and UndefinedBehaviorSanitizer.
# Both suites run whatever the first gave; the end says how each went, and
# the status is not zero if either failed. The builds and the tests take as
# many jobs as the machine has cores, or JOBS (lower on a busy machine).
# Usage: [BUILD_DIR=DIR] [JOBS=N] tools/test.sh
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/tools/deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=${JOBS:-$(nproc)}

summary=""
status=0
# Builds into DIR with the CMake options given and runs its tests; the
# summary gives how long the build and its tests took together.
suite() {
    name=$1 dir=$2
    shift 2
    echo "== $name ($dir) =="
    started=$(date +%s)
    if BUILD_DIR=$dir JOBS=$jobs "$top/tools/build.sh" -DONDAVAL_WERROR=$werror "$@" &&
        (cd "$dir" && ctest --output-on-failure --parallel "$jobs" --timeout 600); then
        verdict="todas las pruebas pasan"
    else
        verdict="FALLA (la compilación o alguna prueba; véase arriba)"
        status=1
    fi
    took=$(($(date +%s) - started))
    summary="$summary$name: $verdict, en $((took / 60)) min $((took % 60)) s
"
}

suite "Compilación normal" "$build"
suite "Con AddressSanitizer y UndefinedBehaviorSanitizer" "$build-sanitizers" \
    -DONDAVAL_SANITIZE=ON -DONDAVAL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug

echo "== Resumen =="
printf '%s' "$summary"
exit "$status"
