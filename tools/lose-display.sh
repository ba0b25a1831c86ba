#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the X server under the running program again and again, several at
# once, and counts the endings that are not status 1 with exactly the one
# Spanish line: whichever part of Qt or Xlib notices the loss first, the
# student must read that line and nothing else.
# Usage: tools/lose-display.sh [PROGRAM] [TIMES] [AT_ONCE]
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$top/build/screens/ondaval}
times=${2:-400}
at_once=${3:-8}
expected="ondaval: se ha perdido la conexión con la pantalla"

# One program, one server, one kill; prints "ok" or what went wrong.
trial() {
    local output status
    . "$top/tests/support/desktop.sh"
    # A server that does not start ends this trial with fail's line on
    # stderr, and with a line of its own among the results.
    server_started=
    trap 'stop_xvfb; [ -n "$server_started" ] || echo "no X server started"' EXIT
    start_xvfb
    server_started=yes
    local runtime
    runtime=$(mktemp -d)
    output=$runtime/output
    # Ended at once by the loss, the program leaves what it holds to the
    # system: no leak of its own.
    XDG_RUNTIME_DIR=$runtime ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$program" >"$output" 2>&1 &
    local pid=$!
    # Each wait runs in a subshell of its own, where fail ends only the wait.
    if (window_of title "Ondaval. Quenrath." 60) 2>/dev/null; then
        # Some time on the screen first, so that the loss meets the program
        # at different points of its work.
        sleep "0.$((RANDOM % 10))"
        kill_xvfb
        if (wait_until "the program to end" 10 process_ended "$pid") 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            if [ "$status" -eq 1 ] && [ "$(cat "$output")" = "$expected" ]; then
                echo ok
            else
                echo "status $status: $(tr '\n' '|' <"$output")"
            fi
        else
            kill -9 "$pid"
            echo "still running 10 s after the server was killed"
        fi
    else
        kill -9 "$pid"
        echo "no title screen: $(tr '\n' '|' <"$output")"
    fi
    stop_xvfb
    rm -rf "$runtime"
}
export -f trial
export top program expected

results=$(seq "$times" | xargs -P "$at_once" -I{} bash -c trial)
oks=$(grep -cx ok <<<"$results")
echo "$oks of $times endings were status 1 with the one line"
grep -vx ok <<<"$results" | sort | uniq -c
[ "$oks" -eq "$times" ]
