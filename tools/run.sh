#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the program needs and is missing, builds the program alone
# (no tests, no benchmarks) into build-program/ (or the folder in
# PROGRAM_BUILD_DIR), and starts it. Once built, a second run only checks
# that nothing changed: the program is up at once.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${PROGRAM_BUILD_DIR:-$top/build-program}
"$top/tools/deps.sh" program
program=$build/screens/ondaval
# Nothing in the sources newer than the program: it is started at once,
# without asking make (which takes half a second to find nothing to do).
changed() {
    [ ! -x "$program" ] ||
        [ -n "$(find "$top" \( -path "$top/.git" -o -path "$top/build*" \) -prune -o \
                -newer "$program" -type f -print -quit)" ]
}
if changed; then
    echo "Compilando el programa en $build"
    # Configured once; the build configures again if a CMake file changed.
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$top" -B "$build" -DBUILD_TESTING=OFF -DONDAVAL_BENCH=OFF >/dev/null
    fi
    # CMake's own lines, with how far the build has gone, are the progress.
    cmake --build "$build" --target ondaval --parallel "$(nproc)"
    # make leaves a program that did not need linking again as old as it was.
    touch "$program"
fi
exec "$program"
