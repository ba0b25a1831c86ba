#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the locales that the tests switch between into a folder of the
# build tree, so they need neither root nor the system's locale list.
# Usage: make-locales.sh DIR
set -eu
dir=$1
mkdir -p "$dir"
for name in de_DE es_ES en_US; do
    [ -d "$dir/$name.UTF-8" ] || localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8"
done
