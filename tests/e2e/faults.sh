#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Faults a classroom machine produces, tried on the real program:
# - a display that does not answer: one clear line, status 1, no core dump;
# - the X server killed under the running program: it ends within seconds
#   with status 1 and one line, instead of hanging or dying by a signal;
# - an error while the first screen is made (START-FAULT, the program with
#   that fault injected): the error box, and status 1 once it is answered.
# Usage: faults.sh PROGRAM START-FAULT
set -euo pipefail
program=$1
start_fault=$2
. "$(dirname "$0")/../support/desktop.sh"
test_script

# A display number that nothing serves.
dead=
for n in $(seq 170 199); do
    [ -e "$x11_socket_dir/X$n" ] || { dead=$n; break; }
done
# The student's session may have a UTF-8 locale, LANG=C, or no locale at all:
# each sees the one line, with no notice of Qt's about the locale.
for locale in LC_ALL=C.UTF-8 LANG=C none; do
    settings=(-u LC_ALL -u LANG -u LANGUAGE -u LC_CTYPE -u LC_MESSAGES)
    [ "$locale" = none ] || settings+=("$locale")
    status=0
    output=$(env "${settings[@]}" DISPLAY=":$dead" QT_QPA_PLATFORM= "$program" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "with a dead display ($locale) the status was $status: $output"
    [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "more than one line ($locale): $output"
    case $output in
        "ondaval: no se puede abrir la pantalla"*) ;;
        *) fail "unexpected message ($locale): $output" ;;
    esac
done
echo "dead display: status 1, one line, in a UTF-8 locale, with LANG=C and with none"

start_xvfb
export XDG_RUNTIME_DIR=$work
# Qt ends a broken connection with exit(), without its own teardown: what the
# font library holds then is no leak of the program's, and a sanitizer build
# must not report it as one.
# In a session with LANG=C, where Qt switches to a UTF-8 locale by itself.
env -u LC_ALL LANG=C ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    "$program" >"$XDG_RUNTIME_DIR/output" 2>&1 &
app_pid=$!
window_of "Ondaval. Quenrath." >/dev/null || fail "no title screen: $(cat "$XDG_RUNTIME_DIR/output")"
kill_xvfb
killed_at=$(date +%s.%N)
wait_for_end "$app_pid" 50 || fail "still running 5 s after the X server was killed"
app_pid=
took=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $killed_at }")
output=$(cat "$XDG_RUNTIME_DIR/output")
[ "$status" -lt 128 ] || fail "ended by signal $((status - 128)): $output"
[ "$status" -eq 1 ] || fail "ended with status $status: $output"
[ "$output" = "ondaval: se ha perdido la conexión con la pantalla" ] ||
    fail "unexpected output: $output"
stop_xvfb
echo "X server killed: the program ended with status 1 and one line within ${took} s"

start_xvfb
"$start_fault" >"$XDG_RUNTIME_DIR/output" 2>&1 &
app_pid=$!
box=$(window_of "Ondaval") || fail "no error box at a fault during the start: $(cat "$XDG_RUNTIME_DIR/output")"
press_keys "$box" Return || fail "the error box never took the keyboard"
wait_for_end "$app_pid" 100 || fail "still running 10 s after the error box was answered"
app_pid=
[ "$status" -eq 1 ] || fail "a fault during the start ended with status $status"
echo "fault during the start: the error box, then status 1"
