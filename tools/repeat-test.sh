#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test of a build tree many times, as a loaded classroom server or
# CI machine would run it. It first builds the whole tree (the test drives the
# program and its helpers, not only its own target), then runs COPIES loops
# side by side (3 unless told), all on the processors CPUS (unless told,
# the first two of those this may use), each running the test TIMES times in
# a row, each in a test folder of its own (ctest's files, the test's working
# folder and its screenshots), with the build's programs. Every run is listed as it ends, and
# the output of each that did not pass is kept. A run passes only when ctest
# says the test Passed: the status is not zero if any run failed, was
# skipped, did not run, or is missing because its loop was stopped, and the
# end names each such run. A hang-up, an interrupt or TERM stops every loop.
# Usage: tools/repeat-test.sh [-c CPUS] [-n COPIES] BUILD_DIR TEST TIMES
set -u
usage="usage: tools/repeat-test.sh [-c CPUS] [-n COPIES] BUILD_DIR TEST TIMES"

# The first two processors this process may use, as a list for taskset: a
# container or a taskset around this may leave fewer than the machine has,
# and not from 0.
first_two_cpus() {
    local allowed range cpu cpus=""
    allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
    for range in ${allowed//,/ }; do
        for ((cpu = ${range%-*}; cpu <= ${range#*-}; cpu++)); do
            cpus+=${cpus:+,}$cpu
            [[ $cpus == *,* ]] && break 2
        done
    done
    echo "$cpus"
}

cpus=""
copies=3
while getopts c:n: option; do
    case $option in
        c) cpus=$OPTARG ;;
        n) copies=$OPTARG ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[[ $# -eq 3 && $copies =~ ^[1-9][0-9]*$ && $3 =~ ^[1-9][0-9]*$ ]] ||
    { echo "$usage" >&2; exit 2; }
build=$(cd "$1" && pwd) || exit 2
test=$2 times=$3
[ -n "$cpus" ] || cpus=$(first_two_cpus)
[ -n "$cpus" ] || { echo "repeat-test: cannot read the processors this may use" >&2; exit 2; }
taskset -c "$cpus" true || { echo "repeat-test: cannot run on processors $cpus" >&2; exit 2; }

logs=$(mktemp -d "$build/repeat-${test//[^A-Za-z0-9_.-]/_}.XXXXXX") || exit 2
if ! cmake --build "$build" --parallel "$(nproc)" >"$logs/build.log" 2>&1; then
    tail -n 20 "$logs/build.log" >&2
    echo "repeat-test: cannot build $build; all it said is in $logs/build.log" >&2
    exit 1
fi
rm "$logs/build.log"

# The test by its number, which ctest takes literally, where -R would read
# the dots and brackets of a name such as a parameterised GoogleTest's.
number=$(cd "$build" && ctest -N | name=$test awk '{
        number = $2
        if (sub(/^ *Test +#[0-9]+: /, "") && $0 == ENVIRON["name"]) { gsub(/[#:]/, "", number); print number }
    }')
[ -n "$number" ] || { echo "repeat-test: no test named $test in $build" >&2; rm -r "$logs"; exit 2; }

# Copy $1's test folder, $logs/copy.$1: the build's ctest files, which name
# the build's programs and scripts by their full paths, in folders of the
# build's layout. ctest keeps its own files (Testing/Temporary) in the folder
# it runs in and starts each test in that folder's counterpart of its build
# folder, so that two copies share neither; ONDAVAL_SCREENSHOTS_DIR gives
# each copy's screenshots a folder there too.
make_test_folder() {
    local folder=$logs/copy.$1 file
    while IFS= read -r -d '' file; do
        mkdir -p "$folder/${file%/*}" && cp "$build/$file" "$folder/$file" || return 1
    done < <(cd "$build" && find . -path './repeat-*' -prune -o -name CTestTestfile.cmake -print0)
}

# One loop: copy $1 runs the test $times times and writes one line a run.
# The run's verdict is ctest's own line for the test, "N/M Test #number: ...";
# in verbose mode ctest puts "number: " before each line of the test's
# output, so nothing the test prints is taken for it.
loop() {
    local copy=$1 run started log status line verdict
    local passed=' Passed +[0-9.]+ sec$' skipped='\*\*\*Skipped +[0-9.]+ sec$'
    for run in $(seq "$times"); do
        started=$SECONDS log=$logs/$copy.$run.log
        ONDAVAL_SCREENSHOTS_DIR=$logs/copy.$copy/screenshots \
            ctest --test-dir "$logs/copy.$copy" --verbose -I "$number,$number" >"$log" 2>&1
        status=$?
        line=$(grep -m 1 -E "^ *[0-9]+/[0-9]+ +Test +#$number: " "$log")
        if [[ $line =~ $passed ]] && [ "$status" -eq 0 ]; then
            verdict=passed
        elif [[ $line =~ $passed ]]; then
            verdict="FAILED (ctest ended with status $status)"
        elif [[ $line =~ $skipped ]]; then
            verdict=skipped
        elif [ -z "$line" ]; then
            verdict="not run (ctest gave no result for it, status $status)"
        elif [[ $line == *'***Not Run'* ]]; then
            verdict="not run"
        else
            verdict=FAILED
        fi
        line="copy $copy run $run: $verdict in $((SECONDS - started)) s"
        if [ "$verdict" = passed ]; then
            rm -f "$log"
        else
            line+=", see $log"
        fi
        echo "$line" | tee -a "$logs/summary"
    done
}

# Stops every loop and what it started, waiting a while for the tests to
# clean up after themselves, and exits as a shell stopped by signal $1 does.
stop_loops() {
    local copy group deadline=$((SECONDS + 10))
    trap '' HUP INT TERM
    for group in "${loops[@]}"; do
        # A loop not yet in a group of its own is stopped alone.
        kill -- "-$group" 2>/dev/null || kill "$group" 2>/dev/null
    done
    wait
    for copy in "${!loops[@]}"; do
        group=${loops[copy]}
        while kill -0 -- "-$group" 2>/dev/null; do
            if [ "$SECONDS" -ge "$deadline" ]; then
                echo "repeat-test: copy $((copy + 1))'s test still ran 10 s after TERM; killed" >&2
                kill -KILL -- "-$group" 2>/dev/null
                break
            fi
            sleep 0.2
        done
    done
    echo "repeat-test: stopped by SIG$1; the runs so far, and the output of each" \
        "unfinished or not passed, are in $logs" >&2
    exit $((128 + $(kill -l "$1")))
}

for copy in $(seq "$copies"); do
    make_test_folder "$copy" || { echo "repeat-test: cannot make copy $copy's test folder" >&2; exit 2; }
done

export -f loop
export build number times logs
# Each loop is a process group of its own, so that stopping this stops the
# loops and every test they started.
loops=()
trap 'stop_loops HUP' HUP
trap 'stop_loops INT' INT
trap 'stop_loops TERM' TERM
for copy in $(seq "$copies"); do
    # shellcheck disable=SC2016 # the inner shell expands its own argument
    setsid taskset -c "$cpus" bash -c 'loop "$1"' loop "$copy" &
    loops+=($!)
done
wait

# Every run of every copy by its line; one without a line never ended.
declare -A listed
touch "$logs/summary"
while IFS= read -r line; do
    listed[${line%%:*}]=${line#*: }
done <"$logs/summary"
passed=0 heading="runs that did not pass:"
for copy in $(seq "$copies"); do
    for run in $(seq "$times"); do
        verdict=${listed["copy $copy run $run"]:-}
        if [ -z "$verdict" ] && [ -e "$logs/$copy.$run.log" ]; then
            verdict="missing (its loop ended during it), see $logs/$copy.$run.log"
        elif [ -z "$verdict" ]; then
            verdict="missing (its loop ended before it)"
        fi
        if [[ $verdict == "passed in "* ]]; then
            passed=$((passed + 1))
        else
            [ -z "$heading" ] || echo "$heading"
            heading=""
            echo "copy $copy run $run: $verdict"
        fi
    done
done
echo "$test: $passed of $((copies * times)) runs passed ($copies side by side on processors $cpus)"
[ "$passed" -eq $((copies * times)) ] && rm -r "$logs"
[ "$passed" -eq $((copies * times)) ]
