#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each end-to-end test of a built tree alone, as on a machine where
# nothing else has ever run: in private mount and process namespaces with an
# empty /tmp, /dev/shm and HOME, no display, session bus or screen reader of
# the host's. Afterwards /tmp and /dev/shm must hold nothing the test left.
# Needs root (the namespaces). A tree built under /tmp or /dev/shm, or from
# sources there, cannot run so: those are what each test gets empty.
# Usage: tools/e2e-alone.sh [BUILD_DIR] [REGEX]
#   BUILD_DIR  the built tree (build/ unless given)
#   REGEX      only the end-to-end tests whose names it matches (as ctest -R)
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd -P) || exit 2
only=${2:-.}
[ "$(id -u)" = 0 ] || { echo "e2e-alone: needs root (private namespaces)" >&2; exit 2; }
sources=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null)
for folder in "$build" "$sources"; do
    for empty in /tmp /dev/shm; do
        case $folder/ in
            "$empty"/*)
                echo "e2e-alone: $folder lies under $empty, which each test here gets empty;" \
                    "build from sources and into a folder elsewhere (under /var/tmp, say)" >&2
                exit 2
                ;;
        esac
    done
done

tests=$(cd "$build" && ctest -N -L e2e -R "$only" | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$tests" ] || { echo "e2e-alone: no end-to-end test in $build" >&2; exit 2; }
failed=0
for test in $tests; do
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    if output=$(unshare --mount --pid --fork --mount-proc --propagation private bash -c '
        set -e
        mount -t tmpfs -o mode=1777 tmpfs /tmp
        mount -t tmpfs -o mode=1777 tmpfs /dev/shm
        mkdir /tmp/home && export HOME=/tmp/home
        unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM
        cd "$1"
        ctest --output-on-failure -R "^$2\$" || exit 1
        left=$(find /tmp /dev/shm -mindepth 1 ! -path /tmp/home ! -path "/tmp/home/*" | head -n 20)
        [ -z "$left" ] || { echo "left behind:"; echo "$left"; exit 1; }
    ' e2e-alone "$build" "$test" 2>&1); then
        echo "passed alone: $test"
    else
        echo "FAILED alone: $test"
        printf '%s\n' "$output" | sed 's/^/    /'
        failed=1
    fi
done
exit "$failed"
