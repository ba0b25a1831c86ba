#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures from the real program under a private Xvfb:
# the title screen, the menu and two demonstrations, into docs/screenshots/.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
"$top/tools/deps.sh"
BUILD_DIR=$build "$top/tools/build.sh" >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
LC_ALL=C.UTF-8 "$top/tests/e2e/walkthrough.sh" "$build/screens/ondaval" "$build/tests/support/controlplaces" "$shots" >/dev/null
mkdir -p "$top/docs/screenshots"
for name in form1 form2 form7 form8; do
    # Without the capture time and the like, so that a remake of the same
    # picture changes no byte.
    convert "$shots/$name.png" -strip "$top/docs/screenshots/$name.png"
done
echo "docs/screenshots/: form1.png form2.png form7.png form8.png"
