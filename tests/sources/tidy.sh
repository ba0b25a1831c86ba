#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# clang-tidy's checks (.clang-tidy) over every source file of the project
# that the build compiles, and the project's own headers they include (not
# Qt's, nor what the build generates: moc's and rcc's files); any finding
# fails. It reads the build's compile commands, with JOBS files at a time.
# Usage: tidy.sh SOURCE_DIR BUILD_DIR JOBS
set -euo pipefail
source=$(cd "$1" && pwd)
build=$2
jobs=$3
[ -f "$build/compile_commands.json" ] ||
    { echo "FAIL: no $build/compile_commands.json (CMAKE_EXPORT_COMPILE_COMMANDS)"; exit 1; }
# The source tree's folders that hold C++ files, as one pattern under it.
folders=$("$source/tools/project-files.sh" | tr '\0' '\n' | grep '\.\(cpp\|h\)$' | sed -n 's|/.*||p' |
          sort -u | paste -sd '|')
[ -n "$folders" ] || { echo "FAIL: no C++ file in $source"; exit 1; }
under="^$(printf '%s' "$source" | sed 's/[][\.^$*+?(){}|]/\\&/g')/($folders)/"
clang-tidy --version | sed -n 's/^ *\(.*LLVM version.*\)/clang-tidy: \1/p'
# run-clang-tidy gives each file's findings whole; the counts of the
# warnings it hid (in Qt's headers) and the colours are left out. The
# compiler's own warnings are g++'s to give, with -Werror where the build
# asks for it (CI): clang's, which differ, stay warnings, and the checks'
# filter leaves them out.
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-error -header-filter="$under" \
    "$under.*\.cpp$" 2>&1 |
    sed -e 's/\x1b\[[0-9;]*m//g' -e '/^[0-9]* warnings\? generated\.$/d' \
        -e '/^Suppressed [0-9]* warnings/d' -e '/^Use -header-filter=/d'
echo "clang-tidy: no finding in the files the build compiles"
