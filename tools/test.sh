#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: first in the normal
# build, then once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/tools/deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=$(nproc)

BUILD_DIR=$build "$top/tools/build.sh" -DONDAVAL_WERROR=$werror
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 600)

echo "== Con AddressSanitizer y UndefinedBehaviorSanitizer =="
BUILD_DIR=$build-sanitizers "$top/tools/build.sh" -DONDAVAL_WERROR=$werror \
    -DONDAVAL_SANITIZE=ON -DONDAVAL_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
(cd "$build-sanitizers" && ctest --output-on-failure --parallel "$jobs" --timeout 600)
