#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the locales that the tests switch between into a folder of the
# build tree, so they need neither root nor the system's locale list.
# Usage: make-locales.sh DIR LOCALE...   (each as a desktop names it, in
# UTF-8: es_ES.UTF-8, with a modifier after the codeset: ca_ES.UTF-8@valencia)
set -eu
dir=$1
shift
mkdir -p "$dir"
for full in "$@"; do
    # localedef's source is named without the codeset: ca_ES@valencia.
    case $full in
        *@*) name=${full%%.*}@${full#*@} ;;
        *) name=${full%%.*} ;;
    esac
    [ -d "$dir/$full" ] && continue
    # Compiled aside and renamed into place: a run beside this one in the
    # same build tree may be reading the locale, or compiling it too.
    aside=$(mktemp -d "$dir/.$full.XXXXXX")
    localedef -i "$name" -f UTF-8 "$aside/$full"
    mv -T "$aside/$full" "$dir/$full" 2>/dev/null || [ -d "$dir/$full" ]
    rm -rf "$aside"
done
