#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the project's tracked files, as they stand in the working tree, and
# its history (the licence and source checks list the files with git) into a
# folder, for a build of its own elsewhere. Outside a git checkout (the
# release tarball unpacked) it copies everything but the build folders.
# Usage: tools/copy-tree.sh DESTINATION
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
cd "$top"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z | xargs -0 cp --parents -t "$1"
    cp -r .git "$1/"
else
    find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name dist -exec cp -r -t "$1" {} +
fi
