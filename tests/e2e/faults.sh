#!/bin/bash
# Faults a classroom machine produces, tried on the real program:
# - a display that does not answer: one clear line, status 1, no core dump;
# - the X server killed under the running program: it ends within seconds
#   instead of hanging, and not by a signal.
# Usage: faults.sh PROGRAM
set -euo pipefail
program=$1
. "$(dirname "$0")/xvfb.sh"
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A display number that nothing serves.
dead=
for n in $(seq 170 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || { dead=$n; break; }
done
status=0
output=$(DISPLAY=":$dead" QT_QPA_PLATFORM= "$program" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "with a dead display the status was $status: $output"
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || fail "more than one line: $output"
case $output in "ondaval: no se puede abrir la pantalla"*) ;; *) fail "unexpected message: $output" ;; esac
echo "dead display: status 1, one line"

start_xvfb
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
"$program" >"$XDG_RUNTIME_DIR/output" 2>&1 &
app_pid=$!
window_of "Ondaval. Quenrath." >/dev/null || fail "no title screen"
kill -9 "$xvfb_pid"
killed_at=$(date +%s.%N)
ends_within "$app_pid" 50 || fail "still running 5 s after the X server was killed"
status=0
wait "$app_pid" || status=$?
app_pid=
took=$(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $killed_at }")
[ "$status" -ne 0 ] || fail "ended with status 0 as if nothing had happened"
[ "$status" -lt 128 ] || fail "ended by signal $((status - 128)): $(cat "$XDG_RUNTIME_DIR/output")"
echo "X server killed: the program ended with status $status within ${took} s"
