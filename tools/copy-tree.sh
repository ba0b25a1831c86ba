#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the project's files (tools/project-files.sh: the tracked ones, as
# they stand in the working tree), and in a git checkout its history (the
# licence and source checks list the files with git), into a folder, for a
# build of its own elsewhere.
# Usage: tools/copy-tree.sh DESTINATION
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
cd "$top"
tools/project-files.sh | xargs -0 cp --parents -t "$1"
[ ! -e .git ] || cp -r .git "$1/"
