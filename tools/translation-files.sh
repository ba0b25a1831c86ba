#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each, where a translation file that the list of languages
# asks for is missing or is not one of the project's files
# (tools/project-files.sh: in a git checkout, the tracked ones), since a copy
# made from those, as the package's build is, would lack it. The build runs
# it before lrelease.
# Usage: tools/translation-files.sh FILE...   (relative to the top folder)
set -eu
cd "$(dirname "$0")/.."
listed=$(tools/project-files.sh | tr '\0' '\n')
status=0
for file in "$@"; do
    if [ ! -f "$file" ]; then
        echo "$file: missing; make it as CONTRIBUTING.md says (Adding a language)" >&2
        status=1
    elif ! printf '%s\n' "$listed" | grep -Fqx -- "$file"; then
        echo "$file: not tracked by git, so a copy of the project's files (the package's build," \
            "tools/copy-tree.sh) would be built without it; add it: git add $file" >&2
        status=1
    fi
done
exit "$status"
