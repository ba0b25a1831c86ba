#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The build's check of the translation files (tools/translation-files.sh)
# fails, naming the file and what is wrong with it, when a file that the list
# of languages asks for is missing or is there but not tracked by git, and
# passes when every one is there and tracked. It runs on copies of the check
# and of tools/project-files.sh in a git repository of their own, made in a
# temporary folder whose path holds a space and an accent as a checkout's may:
# the project's own files and index are left alone, and other tests may run
# beside it.
# Usage: translation-files-check.sh SOURCE_DIR
set -euo pipefail
top=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/traducción de prueba.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A git that the caller points elsewhere (a hook's GIT_DIR, say) would list
# another repository's files.
unset GIT_DIR GIT_WORK_TREE GIT_INDEX_FILE
# Committing needs a name and address; the user's own settings are not ours
# to change.
git_fixture() {
    git -C "$work" -c user.name=Ondaval -c user.email=ondaval@example.org \
        -c commit.gpgsign=false "$@"
}
ts=screens/translations
mkdir -p "$work/tools" "$work/$ts"
cp "$top/tools/translation-files.sh" "$top/tools/project-files.sh" "$work/tools/"
write_ts() {
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' \
        "$1" >"$work/$ts/$2"
}
# Tracked: ondaval_ca.ts, ondaval_ca@valencia.ts, qt_eu.ts. There but never
# added: ondaval_eu.ts. Not there at all: ondaval_gl.ts.
write_ts ca ondaval_ca.ts
write_ts ca@valencia ondaval_ca@valencia.ts
write_ts eu qt_eu.ts
git_fixture init -q
git_fixture add -A
git_fixture commit -q -m fixture
write_ts eu ondaval_eu.ts

# Each case: its name, the files given to the check (in $ts), whether it
# passes or fails, and each file that its message must name, with what it must
# say of it ("FILE: WORDS", ";" between them). A file given and not in that
# last list must not be named at all.
cases='all there and tracked|ondaval_ca.ts ondaval_ca@valencia.ts qt_eu.ts|passes|
one missing|ondaval_ca.ts ondaval_gl.ts qt_eu.ts|fails|ondaval_gl.ts: missing
one untracked|ondaval_ca.ts ondaval_eu.ts qt_eu.ts|fails|ondaval_eu.ts: not tracked
one missing and one untracked|ondaval_gl.ts ondaval_ca.ts ondaval_eu.ts|fails|ondaval_gl.ts: missing;ondaval_eu.ts: not tracked'

failed=0
# Records what is wrong with the case at hand, which goes on to the next.
record_fault() {
    echo "FAIL: $name: $*"
    wrong=1
}
while IFS='|' read -r name given outcome named; do
    files=()
    for file in $given; do files+=("$ts/$file"); done
    wrong=0 status=0
    message=$("$work/tools/translation-files.sh" "${files[@]}" 2>&1) || status=$?
    case $outcome in
        passes) [ "$status" -eq 0 ] || record_fault "the check failed (status $status) where it should pass" ;;
        fails) [ "$status" -ne 0 ] || record_fault "the check passed where it should fail" ;;
    esac
    expected=()
    [ -z "$named" ] || IFS=';' read -r -a expected <<<"$named"
    for line in "${expected[@]}"; do
        file=${line%%: *}
        words=${line#*: }
        awk -v start="$ts/$file: " -v words="$words" \
            'index($0, start) == 1 && index($0, words) { found = 1 } END { exit !found }' \
            <<<"$message" ||
            record_fault "no line of the message says that $ts/$file is $words"
    done
    for file in $given; do
        case ";$named" in *";$file: "*) continue ;; esac
        ! grep -Fq -- "$ts/$file" <<<"$message" ||
            record_fault "the message names $ts/$file, which is there and tracked"
    done
    if [ "$wrong" -eq 0 ]; then
        echo "ok: $name"
    else
        if [ -n "$message" ]; then
            echo "  the check said:"
            printf '%s\n' "$message" | sed 's/^/    /'
        else
            echo "  the check said nothing"
        fi
        failed=1
    fi
done <<<"$cases"
exit "$failed"
