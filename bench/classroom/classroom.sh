#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A classroom on one server: COPIES copies of a program on one Xvfb, then left
# running while their memory is read. A copy's cost is its own Pss plus its
# share of what the X server grew by: the server's heap and anonymous memory
# and its part of the images it shares with the copies (its Pss of them, so
# that memory the two share is counted once; the libraries it shares are
# left out, as they do not grow).
#
# As a class uses it, the copies are driven by clicks through the X server
# (xdotool's XTEST): the title's Continuar, then on the menu each
# demonstration's button, its bar's right arrow and its Regresar, and from
# the menu back to the title. The class takes each step together, one copy
# after another, so a copy stays on each screen as long as the class takes
# over a step (3 s at least), longer than a hidden screen keeps its
# image. Then the class rests. Bare one-window programs get the same clicks.
# The same two classrooms run again on a server started with a fixed mmap
# threshold for its allocator (see the README), to show how much of the
# server's growth is its allocator keeping freed blocks in its heap. For
# reference, the copies also tour their screens from inside (the probe's
# "classroom" mode, clicks sent within each copy, all at once).
#
# Each kind gets a fresh server; the kinds alternate over ROUNDS rounds and
# the medians are printed, with the program against the bare window as the
# ratios.
# Usage: classroom.sh PROGRAM CONTROLPLACES BARE_WINDOW BARE_EIGHT_WINDOWS [COPIES] [ROUNDS]
set -euo pipefail
program=$1
places=$2
bare=$3
bare_eight=$4
copies=${5:-30}
rounds=${6:-3}
step_seconds=3
fixed_threshold=131072
rest_seconds=5
. "$(dirname "$0")/../../tests/support/desktop.sh"
test_script
read_places "$places"
read -ra screen_names < <(QT_QPA_PLATFORM=offscreen "$places" screens 2>/dev/null)
screens=${#screen_names[@]}
pids=()
kill_copies() { [ ${#pids[@]} -eq 0 ] || kill -9 "${pids[@]}"; }
at_exit kill_copies

pss() { awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup"; }
server_memory() { awk '/^Pss_(Anon|Shmem):/ { sum += $2 } END { print sum }' "/proc/$1/smaps_rollup"; }
# The server's own view of what it holds: the resident part of its heap (its
# allocator's, freed blocks included) and, over the X-Resource extension, the
# bytes of the pixmaps its clients have now.
server_heap() {
    awk '/ \[heap\]$/ { heap = 1; next } /^[0-9a-f]+-/ { heap = 0 } heap && /^Rss:/ { print $2 }' \
        "/proc/$1/smaps"
}
live_pixmaps() { xrestop -b -m 1 | awk '/pixmap bytes/ { sum += $4 } END { print int(sum / 1024) }'; }

# The visible window of process $1. The name matches any, a bare window's
# empty one too; without --all xdotool would list every window it matches.
visible_window() { xdotool search --all --onlyvisible --pid "$1" --name ''; }

# The clicks of the tour, each "FORM CONTROL [right]", from the title through
# every demonstration and back to the title.
steps=("Form1 Command2")
for demonstration in "${demonstrations[@]}"; do
    IFS='|' read -r button _ form <<<"$demonstration"
    steps+=("Form2 $button" "$form HScroll1 right" "$form Command1(6)")
done
steps+=("Form2 Command1(6)")

# Each step for every copy in turn: the copy's visible window raised, and a
# click where the control stands in it.
drive_by_clicks() {
    local step form name side x y width height pid started
    for step in "${steps[@]}"; do
        read -r form name side <<<"$step"
        read -r x y width height <<<"${control_places["$form $name"]}"
        if [ "$side" = right ]; then x=$((x + width - height / 3)); else x=$((x + width / 2)); fi
        y=$((y + height / 2))
        started=$(date +%s%N)
        for pid in "${pids[@]}"; do
            xdotool search --all --onlyvisible --pid "$pid" --name '' \
                windowraise %1 mousemove --window %1 "$x" "$y" click 1 >/dev/null ||
                { echo "no window of copy $pid for $step" >&2; return 1; }
            sleep 0.05
        done
        sleep "$(awk "BEGIN { s = $step_seconds - ($(date +%s%N) - $started) / 1e9; print (s > 0 ? s : 0) }")"
    done
}

# One classroom of program $2 driven as $3 says (clicks or probe), on a server
# as it comes or, with "fixed_threshold" as $4, on one whose allocator gives
# every block of 128 KiB or more a mapping of its own; appends
# "pss server total heap pixmaps" in KiB per copy to the file $1: the copy's
# own Pss, what the server grew by, their sum, what of that growth is the
# server's heap, and the pixmaps the server holds for the copy at rest.
classroom() {
    local figures=$1 kind=$2 how=$3 n server_before server_after heap_before sum=0 end first
    if [ "${4:-}" = fixed_threshold ]; then
        MALLOC_MMAP_THRESHOLD_=$fixed_threshold start_xvfb
    else
        start_xvfb
    fi
    sleep 0.3
    server_before=$(server_memory "$xvfb_pid")
    heap_before=$(server_heap "$xvfb_pid")
    pids=()
    for n in $(seq "$copies"); do
        if [ "$how" = probe ]; then
            ONDAVAL_PROBE=classroom "$kind" >"$work/copy$n" 2>/dev/null &
        else
            "$kind" >/dev/null 2>&1 &
        fi
        pids+=($!)
    done
    end=$((SECONDS + 180))
    for n in $(seq "$copies"); do
        until if [ "$how" = probe ]; then grep -q ready "$work/copy$n"
              else visible_window "${pids[$((n - 1))]}" >/dev/null; fi; do
            [ "$SECONDS" -lt "$end" ] || { echo "copy $n of $kind never got ready" >&2; return 1; }
            kill -0 "${pids[$((n - 1))]}" 2>/dev/null || { echo "copy $n of $kind ended" >&2; return 1; }
            sleep 0.1
        done
    done
    if [ "$how" = clicks ]; then
        sleep 1
        for n in "${pids[@]}"; do first[n]=$(visible_window "$n"); done
        drive_by_clicks
        # Each copy of the program has made every screen and is back on its
        # first: the tour went through.
        for n in "${pids[@]}"; do
            [ "$(visible_window "$n")" = "${first[$n]}" ] ||
                { echo "a copy of $kind is not back on its first window" >&2; return 1; }
            [ "$kind" != "$program" ] ||
                [ "$(xdotool search --all --pid "$n" --name . | wc -l)" -ge "$screens" ] ||
                { echo "a copy of $kind has not shown every screen" >&2; return 1; }
        done
    fi
    # At rest, as a student's copy is between two clicks: longer than a
    # hidden screen keeps its image.
    sleep "$rest_seconds"
    for n in "${pids[@]}"; do sum=$((sum + $(pss "$n"))); done
    server_after=$(server_memory "$xvfb_pid")
    echo "$((sum / copies)) $(((server_after - server_before) / copies))" \
         "$(((sum + server_after - server_before) / copies))" \
         "$((($(server_heap "$xvfb_pid") - heap_before) / copies)) $(($(live_pixmaps) / copies))" >>"$figures"
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
    pids=()
    stop_xvfb
}

for _ in $(seq "$rounds"); do
    classroom "$work/program" "$program" clicks
    classroom "$work/bare" "$bare" clicks
    classroom "$work/program-fixed" "$program" clicks fixed_threshold
    classroom "$work/bare-fixed" "$bare" clicks fixed_threshold
    classroom "$work/program-probe" "$program" probe
    classroom "$work/bare-probe" "$bare" probe
    classroom "$work/eight-probe" "$bare_eight" probe
done

# The median of column $2 of file $1.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The spread of column $2 of file $1: "lowest-highest".
spread() { cut -d' ' -f"$2" "$1" | sort -n | awk 'NR == 1 { low = $1 } { high = $1 } END { print low "-" high }'; }
for kind in program bare program-fixed bare-fixed program-probe bare-probe eight-probe; do
    printf '%-15s Pss %6d KiB (%s)  X server %6d KiB (%s; heap %d, live pixmaps %d)  total %6d KiB (%s) per copy, medians of %d\n' \
        "$kind:" "$(median "$work/$kind" 1)" "$(spread "$work/$kind" 1)" \
        "$(median "$work/$kind" 2)" "$(spread "$work/$kind" 2)" \
        "$(median "$work/$kind" 4)" "$(median "$work/$kind" 5)" \
        "$(median "$work/$kind" 3)" "$(spread "$work/$kind" 3)" "$rounds"
done
ratio() { awk "BEGIN { printf \"%.3f\", $(median "$work/$1" "$3") / $(median "$work/$2" "$3") }"; }
echo "figures: classroom_program_pss_kib=$(median "$work/program" 1)" \
     "classroom_program_server_kib=$(median "$work/program" 2)" \
     "classroom_program_server_heap_kib=$(median "$work/program" 4)" \
     "classroom_program_live_pixmaps_kib=$(median "$work/program" 5)" \
     "classroom_bare_window_pss_kib=$(median "$work/bare" 1)" \
     "classroom_bare_window_server_kib=$(median "$work/bare" 2)" \
     "classroom_bare_window_server_heap_kib=$(median "$work/bare" 4)" \
     "classroom_in_process_program_total_kib=$(median "$work/program-probe" 3)" \
     "classroom_in_process_bare_window_total_kib=$(median "$work/bare-probe" 3)" \
     "classroom_in_process_bare_eight_windows_total_kib=$(median "$work/eight-probe" 3)"
echo "ratios: classroom_${copies}_copies_total_vs_bare_window=$(ratio program bare 3)" \
     "classroom_${copies}_copies_pss_vs_bare_window=$(ratio program bare 1)" \
     "classroom_${copies}_copies_fixed_threshold_total_vs_bare_window=$(ratio program-fixed bare-fixed 3)" \
     "classroom_${copies}_copies_in_process_total_vs_bare_window=$(ratio program-probe bare-probe 3)"
