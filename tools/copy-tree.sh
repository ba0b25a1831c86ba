#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the project's tracked files, as they stand in the working tree, and
# its history (the package and licence tests read the commit) into a folder,
# for a build of its own elsewhere.
# Usage: tools/copy-tree.sh DESTINATION
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
cd "$top"
git ls-files -z | xargs -0 cp --parents -t "$1"
cp -r .git "$1/"
