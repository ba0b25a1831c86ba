#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up under window managers: the program against the same title screen
# in plain widgets (startup_bench's alternating runs), under each manager
# given, and under one that lists the frame request on the root and never
# answers it, as a manager that ended leaves the root. Each manager gets an X
# server of its own, so that nothing one leaves on the root is seen by the
# next. A manager that is not installed gives no figure but an "unmeasured:"
# line saying so, as does one that failed to start or ended during its run,
# whose figure would be of a screen without it.
# Usage: undermanagers.sh BENCH_DIR CONTROLPLACES SILENT_MANAGER [RUNS] [MANAGER...]
# (managers: openbox xfwm4 marco mutter kwin_x11 unless told; "silent" is the
# one that never answers)
set -euo pipefail
bench=$1
places=$2
silent=$3
runs=${4:-15}
shift $(($# < 4 ? $# : 4))
managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(openbox xfwm4 marco mutter kwin_x11 silent)
. "$(dirname "$0")/../../tests/support/desktop.sh"
. "$(dirname "$0")/../screenlayouts.sh"
test_script
write_screen_layouts "$places" "$work"

for manager in "${managers[@]}"; do
    label=${manager%_x11}
    [ "$manager" != silent ] || { manager=$silent label=silent_manager; }
    figure=startup_${label}_same_title
    if ! command -v "$manager" >/dev/null; then
        echo "unmeasured: $figure=not_installed"
        continue
    fi
    echo "== start-up under $label, against the same title screen in plain widgets" >&2
    status=0
    (
        trap 'stop_window_manager_and_bus; stop_xvfb' EXIT
        start_xvfb
        start_window_manager_with_bus "$manager"
        if ! "$bench/startup_bench" "${label}_same_title" "$bench/ondaval_probed" "$bench/baretitle" \
             "$runs" startup >"$work/figures" 2>"$work/stderr"; then
            cat "$work/stderr" >&2
            exit 2
        fi
        kill -0 "$wm_pid" 2>/dev/null || exit 3
    ) || status=$?
    case $status in
        0) cat "$work/figures" ;;
        3) echo "$label ended during the run: $(cat "$work/figures")" >&2
           echo "unmeasured: $figure=the_manager_ended_during_the_run" ;;
        2) echo "unmeasured: $figure=a_run_failed" ;;
        *) echo "unmeasured: $figure=the_manager_did_not_start" ;;
    esac
done
