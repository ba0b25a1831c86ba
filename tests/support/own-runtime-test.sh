#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# own-runtime.sh as the tests use it: the command gets a runtime folder of
# its own (mode 0700, a short path in /tmp, wherever the build lies) and its
# status; the folder goes when the command ends, when the test is killed
# with everything it started, as ctest kills at its timeout, and, when only
# own-runtime.sh is killed, once the last process of the test has ended.
# Usage: own-runtime-test.sh OWN_RUNTIME
# shellcheck disable=SC2016 # the inner shells expand their own arguments
set -euo pipefail
own_runtime=$1
. "$(dirname "$0")/desktop.sh"
test_script
# What the waits find.
folder='' orphan='' group=''
# A process left behind by a failure would hold the test's output open.
end_leftovers() {
    [ -z "$group" ] || kill -KILL -- "-$group" 2>/dev/null
    [ -z "$orphan" ] || kill "$orphan"
}
at_exit end_leftovers

# True once folder $1 is gone; otherwise says it is there.
gone() {
    [ ! -e "$1" ] && return 0
    echo "$1 is still there"
    return 1
}
# True once the watcher of folder $1 runs in a session of its own, apart
# from the test's process group $2, which a kill of the group leaves.
watcher_apart() {
    local pid session
    pid=$(pgrep -f "^flock -x $1/.in-use ") || { echo "no watcher of $1"; return 1; }
    session=$(ps -o sid= -p "$pid" | tr -d ' ')
    [ -n "$session" ] && [ "$session" != "$2" ] && return 0
    echo "the watcher $pid is in session ${session:-none}"
    return 1
}
# True if the lock of folder $1 is held, as it is while a process of its test
# runs; otherwise says it is free.
lock_held() {
    ! flock -n "$1/.in-use" true 2>/dev/null && return 0
    echo "the lock of $1 is free"
    return 1
}
# True once file $1 holds a line; prints it.
written() {
    [ -s "$1" ] && { head -n 1 "$1"; return 0; }
    echo "nothing in $1"
    return 1
}

# The folder as the command sees it, and the command's status.
status=0
inside=$(env -u XDG_RUNTIME_DIR "$own_runtime" sh -c \
    'echo "$XDG_RUNTIME_DIR"; stat -c %a "$XDG_RUNTIME_DIR"; exit 3') || status=$?
[ "$status" -eq 3 ] || fail "the command's status 3 came back as $status"
{ read -r folder; read -r mode; } <<<"$inside"
case $folder in
    /tmp/?*) ;;
    *) fail "the runtime folder $folder is not in /tmp" ;;
esac
[ "${#folder}" -le 32 ] || fail "the runtime folder's path $folder is ${#folder} bytes long"
[ "$mode" = 700 ] || fail "the runtime folder $folder has mode $mode"
[ ! -e "$folder" ] || fail "$folder is still there after the command ended"
echo "the command ran in $folder (mode 700) and its status came back; then the folder went"

# Killed with everything it started, in a process group of its own.
setsid "$own_runtime" sh -c 'echo "$XDG_RUNTIME_DIR" >"$1"; exec sleep 300' test "$work/killed" &
group=$!
wait_until -v folder "the killed test's folder to be named" 10 written "$work/killed"
wait_until "the watcher of $folder to stand apart" 10 watcher_apart "$folder" "$group"
kill -KILL -- "-$group"
wait "$group" 2>/dev/null || true
group=
wait_until "the folder $folder of the killed test to go" 10 gone "$folder"
echo "killed with all it started: $folder went"

# Only own-runtime.sh killed: a process of the test that lives on keeps the
# folder until it ends.
"$own_runtime" sh -c 'echo "$XDG_RUNTIME_DIR" >"$1"; sleep 300 & echo $! >"$2"; wait' test \
    "$work/orphaned" "$work/orphan" &
runner=$!
wait_until -v folder "the orphaned test's folder to be named" 10 written "$work/orphaned"
wait_until -v orphan "the orphaned test's process to be named" 10 written "$work/orphan"
kill -KILL "$runner"
wait "$runner" 2>/dev/null || true
lock_held "$folder" >/dev/null || fail "the lock of $folder is free while a process of its test ($orphan) still runs"
[ -d "$folder" ] || fail "$folder went while a process of its test ($orphan) still runs"
kill "$orphan"
wait_until "the folder $folder to go once its last process ($orphan) ended" 10 gone "$folder"
echo "own-runtime.sh killed alone: $folder stayed while the test's process ran, then went"
