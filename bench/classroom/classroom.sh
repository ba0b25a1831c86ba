#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A classroom on one server: COPIES copies of a program on one Xvfb, each
# driven through every screen it has and back to the first (the probe's
# "classroom" mode), then left running while their memory is read. A copy's
# cost is its own Pss plus its share of what the X server grew by (Pss too,
# so that memory the two share is counted once). Each kind gets a fresh
# server; the kinds alternate over ROUNDS rounds and the medians are printed
# as figures, with the program against bare one-window programs of the same
# size as the ratio.
# Usage: classroom.sh PROGRAM BARE_WINDOW BARE_EIGHT_WINDOWS [COPIES] [ROUNDS]
set -euo pipefail
program=$1
bare=$2
bare_eight=$3
copies=${4:-30}
rounds=${5:-3}
. "$(dirname "$0")/../../tests/e2e/desktop.sh"
test_script
pids=()
kill_copies() { [ ${#pids[@]} -eq 0 ] || kill -9 "${pids[@]}"; }
at_exit kill_copies

pss() { awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup"; }

# One classroom of program $2; appends "pss server total" in KiB per copy to
# the file $1.
classroom() {
    local figures=$1 kind=$2 n server_before server_after sum=0 end
    start_xvfb
    sleep 0.3
    server_before=$(pss "$xvfb_pid")
    pids=()
    for n in $(seq "$copies"); do
        ONDAVAL_PROBE=classroom "$kind" >"$work/copy$n" 2>/dev/null &
        pids+=($!)
    done
    end=$((SECONDS + 180))
    for n in $(seq "$copies"); do
        until grep -q ready "$work/copy$n"; do
            [ "$SECONDS" -lt "$end" ] || { echo "copy $n of $kind never got ready" >&2; return 1; }
            kill -0 "${pids[$((n - 1))]}" 2>/dev/null || { echo "copy $n of $kind ended" >&2; return 1; }
            sleep 0.1
        done
    done
    # At rest, as a student's copy is between two clicks: longer than a
    # hidden screen keeps its image.
    sleep 3
    for n in "${pids[@]}"; do sum=$((sum + $(pss "$n"))); done
    server_after=$(pss "$xvfb_pid")
    echo "$((sum / copies)) $(((server_after - server_before) / copies))" \
         "$(((sum + server_after - server_before) / copies))" >>"$figures"
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
    stop_xvfb
}

for _ in $(seq "$rounds"); do
    classroom "$work/program" "$program"
    classroom "$work/bare" "$bare"
    classroom "$work/eight" "$bare_eight"
done

# The median of column $2 of file $1.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for kind in program bare eight; do
    printf '%-28s Pss %6d KiB  X server %6d KiB  total %6d KiB per copy (medians of %d)\n' \
        "$kind:" "$(median "$work/$kind" 1)" "$(median "$work/$kind" 2)" "$(median "$work/$kind" 3)" "$rounds"
done
program_total=$(median "$work/program" 3)
bare_total=$(median "$work/bare" 3)
echo "figures: classroom_program_pss_kib=$(median "$work/program" 1)" \
     "classroom_program_server_kib=$(median "$work/program" 2)" \
     "classroom_program_total_kib=$program_total" \
     "classroom_bare_window_total_kib=$bare_total" \
     "classroom_bare_eight_windows_total_kib=$(median "$work/eight" 3)"
echo "ratios: classroom_${copies}_copies_total_vs_bare_window=$(awk "BEGIN { printf \"%.3f\", $program_total / $bare_total }")"
