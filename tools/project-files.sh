#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the project's files, each ended by a NUL, relative to its top: in a
# git checkout the tracked ones; in the release tarball unpacked, which has
# no git, every file but what a build made (the build folders, dist/, and
# the debian/ folder and build folder that Debian's build adds). A tarball
# unpacked inside another project's checkout is no checkout of its own.
# Usage: tools/project-files.sh
set -eu
cd "$(dirname "$0")/.."
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    exec git ls-files -z
fi
find . \( -path './build*' -o -path ./dist -o -path ./debian -o -path './obj-*' \) -prune -o \
    -type f -print0 | sed -z 's|^\./||' | sort -z
