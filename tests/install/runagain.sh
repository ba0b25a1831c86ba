#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/run.sh as a teacher uses it, on a copy of the project in a folder of
# its own (the build trees of the other tests are not touched): the first run
# builds the program and starts it; a run with nothing changed starts it at
# once, printing nothing and building nothing; a run after a source file was
# changed builds again and starts the changed program; and after a change
# that makes no new program, the run after the one that looked starts at
# once again. Each start is seen as its title screen's window on a private
# Xvfb.
# Usage: runagain.sh SOURCE_DIR
set -euo pipefail
top=$(cd "$1" && pwd)
. "$top/tests/support/desktop.sh"
test_script
fail_details() {
    echo "--- what run.sh printed:"
    cat "$work/run.out" 2>/dev/null || true
}

copy=$work/ondaval
"$top/tools/copy-tree.sh" "$copy"
# What the program needs is installed already (the tests are built); the copy
# never installs anything.
printf '#!/bin/sh\nexit 0\n' >"$copy/tools/deps.sh"
program=$copy/build-program/screens/ondaval
start_xvfb

# True once process $1 shows a title screen with caption $2; 99 once the
# process has ended, or shows one with caption $3, if given.
title_of_run() {
    if [ -n "$3" ] && visible_window_named "$3" >/dev/null; then
        echo "the title screen is \"$3\", not \"$2\""
        return 99
    fi
    visible_window_named "$2" >/dev/null && return 0
    kill -0 "$1" 2>/dev/null || { echo "run.sh ended with no title screen \"$2\""; return 99; }
    echo "no title screen \"$2\" yet"
    return 1
}

# Runs tools/run.sh, waits (up to $2 seconds) for a title screen with caption
# $1, and not one with caption $3 if given, and ends the program; what run.sh
# printed is in $work/run.out.
run_until_title() {
    "$copy/tools/run.sh" >"$work/run.out" 2>&1 &
    # run.sh ends by becoming the program.
    app_pid=$!
    wait_until "a title screen \"$1\" from run.sh" "$2" title_of_run "$app_pid" "$1" "${3:-}"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

caption="Ondaval. Quenrath."
run_until_title "$caption" 1200
grep -q '^Compilando el programa en' "$work/run.out" || fail "the first run did not say that it builds"
[ -x "$program" ] || fail "the first run left no program in build-program/"
echo "first run: built and started"

built=$(stat -c %y "$program")
run_until_title "$caption" 60
[ ! -s "$work/run.out" ] || fail "with nothing changed, run.sh printed something (so it built)"
[ "$(stat -c %y "$program")" = "$built" ] || fail "with nothing changed, the program was built again"
echo "nothing changed: started at once, nothing built"

# The title screen's caption changed in the source that holds it.
holders=$(grep -rlF "\"$caption\"" "$copy/screens" --include='*.cpp' --exclude-dir=tests)
[ "$(wc -l <<<"$holders")" -eq 1 ] || fail "the caption is not in one source file: $holders"
changed="Ondaval. Quenrath. Cambiado."
sed -i "s/\"${caption//./\\.}\"/\"$changed\"/" "$holders"
run_until_title "$changed" 300 "$caption"
grep -q '^Compilando el programa en' "$work/run.out" || fail "after a change run.sh did not say that it builds"
echo "a source changed: built again, and the changed program started"

# A change that makes no new program (make finds nothing to do): once run.sh
# has looked, the next run starts at once again.
echo >>"$copy/README.md"
run_until_title "$changed" 60
run_until_title "$changed" 60
[ ! -s "$work/run.out" ] || fail "after a change that needs no new program, every run builds"
echo "a change that needs no new program: the run after it started at once"
