#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Each benchmark program run once, briefly and offscreen, to its end: what
# they measure is read from tools/bench.sh, never checked here, but a
# benchmark that no longer runs fails here.
# Usage: programsrun.sh BENCH_BUILD_DIR CONTROLPLACES SILENT_MANAGER
set -euo pipefail
bench=$1
places=$2
silent=$3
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
# Under the window managers that the tests install, and under the one that
# never answers, each on its own Xvfb: a manager that gave no figure says why.
figures=$("$(dirname "$0")/startup/undermanagers.sh" "$bench" "$places" "$silent" 1 openbox xfwm4 silent)
for figure in startup_openbox_same_title startup_xfwm4_same_title startup_silent_manager_same_title; do
    [[ $figures == *" $figure="[0-9]* ]] || { echo "no $figure from undermanagers.sh: $figures" >&2; exit 1; }
done
