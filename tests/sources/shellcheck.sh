#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Every shell script of the project (a *.sh that tools/project-files.sh
# lists, or a file whose first line starts sh or bash) passes shellcheck with
# the project's settings (.shellcheckrc), and none runs eval, which runs text
# as code, or pkill -f, which ends every process whose command line holds the
# pattern: another test's, or the user's own.
# Usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
scripts=()
while IFS= read -r -d '' file; do
    case $file in
        *.sh) scripts+=("$file") ;;
        *) head -n 1 "$file" | grep -qE '^#! *(/usr)?/bin/(env +)?(ba)?sh( |$)' && scripts+=("$file") ;;
    esac
done < <(tools/project-files.sh)
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: no shell script here"; exit 1; }
shellcheck --version | sed -n 's/^version: /shellcheck /p'
status=0
shellcheck "${scripts[@]}" || status=1
# The commands themselves, outside comments.
awk '{
        code = $0
        sub(/^[ \t]*#.*/, "", code)
        sub(/[ \t]+#.*$/, "", code)
    }
    code ~ /(^|[;&|({` \t])eval([ \t]|$)/ {
        print FILENAME ":" FNR ": runs text as code (eval): " $0; found = 1
    }
    code ~ /(^|[;&|({` \t])pkill[ \t]([^;&|]*[ \t])?(-[A-Za-z]*f[A-Za-z]*|--full)([ \t]|$)/ {
        print FILENAME ":" FNR ": ends processes by what their command lines hold (pkill -f): " $0
        found = 1
    }
    END { exit found }' "${scripts[@]}" || status=1
[ "$status" -eq 0 ] && echo "shellcheck: all ${#scripts[@]} scripts pass, and no eval, no pkill -f"
exit "$status"
