#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project into build/ (or the folder in BUILD_DIR),
# with as many jobs as the machine has cores, or JOBS (lower on a busy one).
# Usage: [BUILD_DIR=DIR] [JOBS=N] tools/build.sh [CMAKE_OPTION...]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" "$@" >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
