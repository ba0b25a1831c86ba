#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints one table of every figure: each a ratio
# against a baseline measured in the same run, or a count where the goal is
# one. The last line holds every ratio for machines to read.
# Usage: tools/bench.sh [CHANGES]   (changes of screen to drive; 1000000)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
changes=${1:-1000000}
"$top/tools/deps.sh"
BUILD_DIR=$build "$top/tools/build.sh" -DONDAVAL_BENCH=ON >/dev/null
bench=$build/bench

. "$top/tests/support/desktop.sh"
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb
log=$XDG_RUNTIME_DIR/bench.log

# Title, then the command. Its figures go to the log; what it says on stderr
# (Qt's notices) is shown only if it fails.
run() {
    echo "== $1" >&2
    shift
    if ! "$@" 2>"$XDG_RUNTIME_DIR/stderr" | tee -a "$log" >&2; then
        cat "$XDG_RUNTIME_DIR/stderr" >&2
        echo "FAILED: $*" >&2
        return 1
    fi
}
offscreen() { QT_QPA_PLATFORM=offscreen "$@"; }

# The program's screens as the bare programs build them.
. "$top/bench/screenlayouts.sh"
write_screen_layouts "$build/tests/support/controlplaces" "$XDG_RUNTIME_DIR"

# Each platform: start-up against the same title screen built with plain
# widgets, memory after every screen against eight windows with a line of
# text each shown once, and for reference start-up against one such window
# and both against an empty window.
for platform in xvfb offscreen; do
    on() { if [ "$platform" = offscreen ]; then offscreen "$@"; else "$@"; fi; }
    run "start-up, $platform, against the same title screen in plain widgets" on \
        "$bench/startup_bench" "${platform}_same_title" "$bench/ondaval_probed" "$bench/baretitle" 15 startup
    run "start-up, $platform, against a window with one line of text" on \
        "$bench/startup_bench" "${platform}_text" "$bench/ondaval_probed" "$bench/barewindow_text" 15 startup
    run "memory, $platform, against eight windows with a line of text" on \
        "$bench/startup_bench" "${platform}_eight_windows" "$bench/ondaval_probed" \
        "$bench/barewindow_eight" 15 memory
    run "start-up and memory, $platform, against an empty window" on \
        "$bench/startup_bench" "$platform" "$bench/ondaval_probed" "$bench/barewindow"
done
run "start-up under window managers, against the same title screen in plain widgets under each" \
    "$top/bench/startup/undermanagers.sh" "$bench" "$build/tests/support/controlplaces" \
    "$build/tests/support/silentmanager" 15
run "change of screen, key to first paint, xvfb, against a bare window hidden and another shown" \
    "$bench/startup_bench" xvfb_eight_windows "$bench/ondaval_probed" "$bench/barewindow_eight" 15 switch
run "change of screen, key to first paint, xvfb, against the same two screens in plain widgets, each taking the keyboard" \
    "$bench/startup_bench" xvfb_same_screens "$bench/ondaval_probed" "$bench/barescreens" 15 switch
run "thirty copies on one X server, each through every screen and back, against bare windows" \
    "$top/bench/classroom/classroom.sh" "$bench/ondaval_probed" "$build/tests/support/controlplaces" "$bench/barewindow_text" \
    "$bench/barewindow_eight" 30 3
run "$changes changes of screen" offscreen "$bench/navigation_bench" "$changes"
run "nested modal shows" offscreen "$bench/nestedmodal_bench"
run "computations" "$bench/calc_bench"
run "Towers of Hanoi screen" offscreen "$bench/hanoiscreen_bench"

# One row per figure, with its goal where it has one.
awk '
function goal(name) {
    if (name ~ /^startup_[a-z0-9_]+_same_title$/) return "<= 1.05";
    if (name ~ /^memory_(xvfb|offscreen)_eight_windows$/) return "<= 1.25";
    if (name == "classroom_30_copies_fixed_threshold_total_vs_bare_window") return "<= 1.35";
    if (name == "change_xvfb_same_screens") return "<= 1.05";
    if (name == "navigation_growth_kib") return "< 1024";
    if (name == "navigation_stack_late_vs_early") return "= 1.000";
    if (name == "fibonacci20_trapping_vs_unchecked") return "<= 1.10";
    if (name == "hanoi10_change_vs_one_set_plain_text") return "<= 1.50";
    return "";
}
function met(name, value, g) {
    g = goal(name);
    if (g == "") return "";
    if (g ~ /^<= /) return value + 0 <= substr(g, 4) + 0 ? "met" : "NOT MET";
    if (g ~ /^< /) return value + 0 < substr(g, 3) + 0 ? "met" : "NOT MET";
    return value + 0 == substr(g, 3) + 0 ? "met" : "NOT MET";
}
/^unmeasured:/ {
    for (i = 2; i <= NF; ++i) {
        split($i, pair, "=");
        gsub("_", " ", pair[2]);
        rows[++n] = sprintf("%-58s %15s  %-8s %s", pair[1], "not measured", goal(pair[1]), pair[2]);
    }
}
/^(ratios|figures):/ {
    kind = $1 == "ratios:" ? "x" : "";
    for (i = 2; i <= NF; ++i) {
        split($i, pair, "=");
        rows[++n] = sprintf("%-58s %14s%-1s  %-8s %s", pair[1], pair[2], kind, goal(pair[1]), met(pair[1], pair[2]));
        if (kind == "x") all = all " " $i;
    }
}
END {
    printf "\n%-58s %15s  %-8s %s\n", "figure", "value", "goal", "";
    for (i = 1; i <= n; ++i) print rows[i];
    print "ratios:" all;
}' "$log"
