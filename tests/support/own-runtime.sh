#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test with a runtime folder of its own, as a session gives one (mode
# 0700, in XDG_RUNTIME_DIR). Without one Qt makes /tmp/runtime-$USER and
# leaves it there; with one folder for all, two runs of the suite side by
# side would share it or remove it from under each other.
# The folder is made in /tmp, not beside the build: the sockets of the
# session bus, weston and the accessibility bus live in it, and a Unix
# socket's path may not pass 108 bytes, however deep the checkout lies.
# It goes when the test ends, and also when the test is killed (as ctest
# does at its timeout): a watcher outside the test's processes removes it
# once no process of the test holds the folder's lock any longer.
# Usage: own-runtime.sh COMMAND [ARGUMENT...]
set -eu
XDG_RUNTIME_DIR=$(mktemp -d /tmp/ondaval-run.XXXXXX)
export XDG_RUNTIME_DIR
lock=$XDG_RUNTIME_DIR/.in-use
# Held by this shell and inherited by everything the test starts, so that
# the folder stays while any of them may still use it.
exec 9>"$lock"
flock -x 9
# The watcher is orphaned at once (the subshell that starts it ends), so it
# is no child of the test that a kill of the test's tree would reach.
# shellcheck disable=SC2016 # the inner shell expands its own arguments
(setsid sh -c 'flock -x "$1" rm -rf "$2"' watcher "$lock" "$XDG_RUNTIME_DIR" \
    9>&- </dev/null >/dev/null 2>&1 &)
status=0
"$@" || status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit "$status"
