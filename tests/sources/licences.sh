#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the project says at its top who holds its copyright and
# under which licence it is, in SPDX form: GPL-3.0-or-later, and CC0-1.0 for
# the AppStream metadata. Pictures in PNG, which cannot carry a comment, the
# translations (.ts), whose comments lupdate drops when it rewrites them, the
# licence text itself, the Debian changelog and source format (which hold no
# comments) are covered by the machine-readable copyright file. LICENSE is
# the GPL as Debian ships it.
# Usage: licences.sh SOURCE_DIR
set -euo pipefail
cd "$1"
fail() { echo "FAIL: $*"; exit 1; }
cmp -s LICENSE /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"
grep -q "^License: GPL-3+$" packaging/debian/copyright || fail "the copyright file names no GPL-3+"
checked=0
while IFS= read -r -d '' file; do
    case "$file" in
        *.png | *.ts | LICENSE | packaging/debian/changelog | packaging/debian/copyright | \
        packaging/debian/source/format) continue ;;
        *.license) continue ;;
        packaging/*.metainfo.xml.in) licence=CC0-1.0 ;;
        *) licence=GPL-3.0-or-later ;;
    esac
    # JSON has no comments: its lines stand in a file beside it, as REUSE has it.
    case "$file" in
        *.json) top=$(head -n 5 "$file.license" 2>/dev/null) ;;
        *) top=$(head -n 5 "$file") ;;
    esac
    grep -q "SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>" <<<"$top" ||
        fail "$file: no copyright line at its top"
    grep -q "SPDX-License-Identifier: $licence\b" <<<"$top" || fail "$file: no SPDX line for $licence"
    checked=$((checked + 1))
done < <(tools/project-files.sh)
echo "licences: $checked files carry their SPDX lines"
