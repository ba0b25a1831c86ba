#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# What a panel or a dock reads of the running program to find its launcher,
# on the title screen and on the menu: the desktop entry's name that the
# window gives under each of its two names (_KDE_NET_WM_DESKTOP_FILE for
# KDE's panel, _GTK_APPLICATION_ID for GNOME's) must name an entry installed
# in APPLICATIONS_DIR, and that entry must give a StartupWMClass that is the
# class in the window's WM_CLASS.
# Usage: desktop-entry.sh PROGRAM CONTROLPLACES APPLICATIONS_DIR
set -euo pipefail
program=$1
applications=$3
. "$(dirname "$0")/../support/desktop.sh"
test_script
read_places "$2"
start_xvfb

# The value of text property $2 of window $1, or nothing (also for a window
# that is gone, which the caller's failure then names).
property_of() {
    { xprop -id "$1" "$2" 2>/dev/null || true; } | sed -n 's/^[^=]* = "\(.*\)"$/\1/p'
}

# Checks the names that window $1 ($2 says which) gives of the program:
# each panel reads its own property only, so each must name the entry.
names_its_entry() {
    local window=$1 which=$2 kde gtk class entry wm_class
    kde=$(property_of "$window" _KDE_NET_WM_DESKTOP_FILE)
    gtk=$(property_of "$window" _GTK_APPLICATION_ID)
    [ -n "$kde" ] || fail "$which names no desktop entry for KDE's panel (_KDE_NET_WM_DESKTOP_FILE)"
    [ -n "$gtk" ] || fail "$which names no desktop entry for GNOME's (_GTK_APPLICATION_ID)"
    [ "$gtk" = "$kde" ] || fail "$which gives _GTK_APPLICATION_ID \"$gtk\" but _KDE_NET_WM_DESKTOP_FILE \"$kde\""
    entry=$applications/$kde.desktop
    [ -f "$entry" ] || fail "$which names the desktop entry \"$kde\", which is not installed ($entry)"
    # WM_CLASS(STRING) = "instance", "class"
    wm_class=$({ xprop -id "$window" WM_CLASS 2>/dev/null || true; } |
        sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    [ -n "$wm_class" ] || fail "$which has no class in WM_CLASS"
    # Docks match a window to its launcher by the class given there.
    grep -q '^StartupWMClass=' "$entry" || fail "the entry $kde.desktop has no StartupWMClass"
    class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ "$class" = "$wm_class" ] ||
        fail "the entry $kde.desktop gives StartupWMClass \"$class\", the window's class is \"$wm_class\""
    echo "$which names $kde.desktop for both panels, installed, whose StartupWMClass is its class $wm_class"
}

# What window_of finds.
title='' menu=''
"$program" &
app_pid=$!
window_of title "Ondaval. Quenrath."
names_its_entry "$title" "the title screen"
click_control "$title" Form1 Command2
window_of menu "Ondaval. Quenrath." 30 "$title"
names_its_entry "$menu" "the menu"
