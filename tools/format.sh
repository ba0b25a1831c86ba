#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out every C++ file of the project as .clang-format says, in place.
# With --check it changes nothing and fails, naming each line clang-format
# would change; the format test runs it so.
# Usage: tools/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(tools/project-files.sh | grep -z '\.\(cpp\|h\)$')
[ ${#files[@]} -gt 0 ] || { echo "format: no C++ file here" >&2; exit 1; }
case ${1:-} in
    "") clang-format -i "${files[@]}" ;;
    --check)
        clang-format --version
        clang-format --dry-run --Werror "${files[@]}"
        echo "format: all ${#files[@]} C++ files are laid out as .clang-format says" ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
