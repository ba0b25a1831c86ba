#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test of a built tree many times, as a loaded classroom server or
# CI machine would run it: COPIES loops side by side (3 unless told), in the
# same build folder, all on the processors CPUS (0,1 unless told: two cores),
# each running the test TIMES times in a row. Every run is listed as it ends;
# the output of each failed run is kept, and the status is not zero if any
# failed.
# Usage: tools/repeat-test.sh [-c CPUS] [-n COPIES] BUILD_DIR TEST TIMES
set -u
cpus=0,1
copies=3
while getopts c:n: option; do
    case $option in
        c) cpus=$OPTARG ;;
        n) copies=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 3 ] || { echo "usage: tools/repeat-test.sh [-c CPUS] [-n COPIES] BUILD_DIR TEST TIMES" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
test=$2 times=$3
(cd "$build" && ctest -N -R "^$test\$" | grep -qE "Test +#[0-9]+: $test\$") ||
    { echo "repeat-test: no test named $test in $build" >&2; exit 2; }
logs=$(mktemp -d "$build/repeat-$test.XXXXXX")

# One loop: copy $1 runs the test $times times and writes one line a run.
loop() {
    local copy=$1 run started line
    for run in $(seq "$times"); do
        started=$SECONDS
        if (cd "$build" && ctest --output-on-failure -R "^$test\$") >"$logs/$copy.$run.log" 2>&1; then
            line="copy $copy run $run: passed in $((SECONDS - started)) s"
            rm -f "$logs/$copy.$run.log"
        else
            line="copy $copy run $run: FAILED in $((SECONDS - started)) s, see $logs/$copy.$run.log"
        fi
        echo "$line" | tee -a "$logs/summary"
    done
}

export -f loop
export build test times logs
# Each loop is a process group of its own, so that stopping this stops the
# loops and every test they started.
loops=()
for copy in $(seq "$copies"); do
    # shellcheck disable=SC2016 # the inner shell expands its own argument
    setsid taskset -c "$cpus" bash -c 'loop "$1"' loop "$copy" &
    loops+=($!)
done
stop_loops() {
    local group
    for group in "${loops[@]}"; do kill -- "-$group" 2>/dev/null; done
    exit 130
}
trap stop_loops INT TERM
wait
touch "$logs/summary"
failed=$(grep -c FAILED "$logs/summary")
echo "$test: $((copies * times - failed)) of $((copies * times)) runs passed ($copies side by side on processors $cpus)"
[ "$failed" -eq 0 ] && rm -rf "$logs"
[ "$failed" -eq 0 ]
