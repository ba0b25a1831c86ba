# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that run the bare programs. write_screen_layouts
# PLACES FOLDER writes in FOLDER the program's screens as controlplaces
# (PLACES) prints them whole, and exports what the bare programs read:
# ONDAVAL_BARE_WINDOWS, how many screens there are; ONDAVAL_TITLE_LAYOUT, the
# title screen; ONDAVAL_CHANGE_LAYOUTS, the menu and the first
# demonstration, between which the change of screen is timed. The program
# lists its screens title first, menu second, then the demonstrations.
write_screen_layouts() {
    local places=$1 folder=$2 screens
    read -ra screens < <(QT_QPA_PLATFORM=offscreen "$places" screens 2>/dev/null)
    export ONDAVAL_BARE_WINDOWS=${#screens[@]}
    export ONDAVAL_TITLE_LAYOUT=$folder/title-layout
    export ONDAVAL_CHANGE_LAYOUTS=$folder/menu-layout:$folder/demonstration-layout
    QT_QPA_PLATFORM=offscreen "$places" screen "${screens[0]}" >"$ONDAVAL_TITLE_LAYOUT" 2>/dev/null
    QT_QPA_PLATFORM=offscreen "$places" screen "${screens[1]}" >"$folder/menu-layout" 2>/dev/null
    QT_QPA_PLATFORM=offscreen "$places" screen "${screens[2]}" >"$folder/demonstration-layout" 2>/dev/null
}
