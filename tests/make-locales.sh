#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the locales that the tests switch between into a folder of the
# build tree, so they need neither root nor the system's locale list.
# Usage: make-locales.sh DIR
set -eu
dir=$1
mkdir -p "$dir"
# The languages the program is translated into too, Valencian with its
# modifier after the codeset, as a Valencian desktop names it.
for name in de_DE es_ES en_US ca_ES ca_ES@valencia gl_ES eu_ES; do
    case $name in
        *@*) full=${name%@*}.UTF-8@${name#*@} ;;
        *) full=$name.UTF-8 ;;
    esac
    [ -d "$dir/$full" ] || localedef -i "$name" -f UTF-8 "$dir/$full"
done
