#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Each benchmark program run once, briefly and offscreen, to its end: what
# they measure is read from tools/bench.sh, never checked here, but a
# benchmark that no longer runs fails here.
# Usage: programsrun.sh BENCH_BUILD_DIR CONTROLPLACES
set -euo pipefail
bench=$1
places=$2
export QT_QPA_PLATFORM=offscreen
layouts=$(mktemp -d)
trap 'rm -rf "$layouts"' EXIT
. "$(dirname "$0")/screenlayouts.sh"
write_screen_layouts "$places" "$layouts"

"$bench/startup_bench" offscreen "$bench/ondaval_probed" "$bench/barewindow" 1
"$bench/startup_bench" offscreen_same_title "$bench/ondaval_probed" "$bench/baretitle" 1 startup
"$bench/startup_bench" offscreen_eight_windows "$bench/ondaval_probed" "$bench/barewindow_eight" 3 memory
"$bench/startup_bench" offscreen_same_screens "$bench/ondaval_probed" "$bench/barescreens" 1 switch
"$bench/navigation_bench" 400
"$bench/nestedmodal_bench"
