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

# What window_of and wait_for_end find.
box='' status=''
start_xvfb
# Qt ends a broken connection with exit(), without its own teardown: what the
# font library holds then is no leak of the program's, and a sanitizer build
# must not report it as one.
# In a session with LANG=C, where Qt switches to a UTF-8 locale by itself.
env -u LC_ALL LANG=C ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    "$program" >"$work/output" 2>&1 &
app_pid=$!
fail_details() { echo "the program wrote: $(cat "$work/output")"; }
window_of title "Ondaval. Quenrath."
kill_xvfb
killed_at=$(date +%s.%N)
wait_for_end status "$app_pid" 5 "after the X server was killed"
app_pid=
took=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $killed_at }")
output=$(cat "$work/output")
[ "$status" -lt 128 ] || fail "ended by signal $((status - 128))"
[ "$status" -eq 1 ] || fail "ended with status $status"
[ "$output" = "ondaval: se ha perdido la conexión con la pantalla" ] || fail "unexpected output"
stop_xvfb
echo "X server killed: the program ended with status 1 and one line within ${took} s"

start_xvfb
"$start_fault" >"$work/output" 2>&1 &
app_pid=$!
window_of box "Ondaval"
press_keys "$box" Return
wait_for_end status "$app_pid" 10 "after the error box was answered"
app_pid=
[ "$status" -eq 1 ] || fail "a fault during the start ended with status $status"
echo "fault during the start: the error box, then status 1"
