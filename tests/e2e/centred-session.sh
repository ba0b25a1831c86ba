#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The case of centred.sh, in its session bus: the window manager, the
# panels, the program, and every place the frames of the title screen and
# the menu take from their first maps on, each against the work area that
# the panels leave.
# Usage: centred-session.sh PROGRAM CONTROLPLACES DOCKPANEL WORK_FOLDER MANAGER PANELS
set -u
program=$1 panel=$3 work=$4
# A program of the tests' own is named by its path alone, which may hold
# spaces, as the checkout's folder may.
if [ -x "$5" ]; then
    manager=("$5")
else
    read -ra manager <<<"$5"
fi
read -ra panels <<<"$6"
. "$(dirname "$0")/../support/desktop.sh"
read_places "$2"
on_wayland=''
[[ " ${manager[*]} " != *" --wayland "* ]] || on_wayland=yes
# GNOME Shell looks for logind on the system bus, and fails to start where
# the machine has logind's folders but no bus; the session's bus stands in,
# so that it meets none of the machine's services. Its accessibility stays
# off (NO_AT_BRIDGE): it would start an accessibility bus and name it on the
# root window, for the program to find.
if [ "${manager[0]}" = gnome-shell ]; then
    export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS NO_AT_BRIDGE=1
    trap 'stop_gnome_shell; [ -z "${app_pid:-}" ] || kill "$app_pid" 2>/dev/null' EXIT
else
    trap 'stop_window_manager; [ -z "${app_pid:-}" ] || kill "$app_pid" 2>/dev/null' EXIT
fi
[ -z "$on_wayland" ] || start_gnome_shell "${manager[@]}"
events=$work/root-events
watch_root_windows "$events"

# The panels come first, each mapped before the manager starts, which takes
# them as it takes the windows of a session it joins: openbox may leave one
# mapped while it starts unmapped. (On Wayland the shell is already there.)
# The work area is the screen less each panel's strip, and less the
# manager's own panels, as thick as the manager says.
read -r area_width area_height < <(window_size root)
area_x=0 area_y=0 own_edges=''
for edge_thickness in "${panels[@]}"; do
    thickness=${edge_thickness#*:}
    if [ "$thickness" = own ]; then
        own_edges+=" ${edge_thickness%:*}"
        continue
    fi
    case ${edge_thickness%:*} in
        left) area_x=$((area_x + thickness)) area_width=$((area_width - thickness)) ;;
        right) area_width=$((area_width - thickness)) ;;
        top) area_y=$((area_y + thickness)) area_height=$((area_height - thickness)) ;;
        bottom) area_height=$((area_height - thickness)) ;;
        *) fail "no edge \"${edge_thickness%:*}\" for a panel" ;;
    esac
    start_dock_panel "$panel" "${edge_thickness%:*}" "$thickness"
done
if [ "${manager[0]}" = gnome-shell ]; then
    [ -n "$on_wayland" ] || start_gnome_shell "${manager[@]}"
else
    start_window_manager "${manager[@]}"
fi
area="$area_x $area_y $area_width $area_height"
# True once the manager gives the work area that the panels leave, which it
# prints: each edge at the panels' strips, and inside them where the manager
# has a panel of its own there; with no panels, also where it gives none
# (the program then takes the screen).
work_area_left() {
    local given x y width height side edge at leaves
    given=$(work_area_given)
    if [ -z "$given" ]; then
        [ ${#panels[@]} -eq 0 ] && { echo "$area"; return 0; }
        echo "the work area is not given"
        return 1
    fi
    read -r x y width height <<<"$given"
    # Each edge's distance inwards from the screen's, given and left by the panels.
    for side in left:"$x":"$area_x" top:"$y":"$area_y" \
        right:$((-x - width)):$((-area_x - area_width)) bottom:$((-y - height)):$((-area_y - area_height)); do
        IFS=: read -r edge at leaves <<<"$side"
        if [[ " $own_edges " == *" $edge "* ]]; then
            [ "$at" -gt "$leaves" ] && continue
        else
            [ "$at" -eq "$leaves" ] && continue
        fi
        echo "the work area is $given"
        return 1
    done
    echo "$given"
}
wait_until -v area "${manager[0]} to give the work area $area${own_edges:+, less its own panels at the$own_edges}" \
    10 work_area_left
read -r area_x area_y area_width area_height <<<"$area"

"$program" &
app_pid=$!

# How far a frame's edge stands from where it belongs along one axis: $1 its
# start, $2 its length, $3 and $4 the work area's. Centred when it fits,
# otherwise at the work area's start.
off_from_place() {
    if [ "$2" -le "$4" ]; then
        # Twice the centres, so that an odd size needs no rounding.
        echo $(((2 * $1 + $2 - 2 * $3 - $4) / 2))
    else
        echo $(($1 - $3))
    fi
}
# Checks every place that the frame of window $2, the screen named $1, took
# from its first map on.
check_places() {
    local places x y width height off_x off_y
    root_watch_caught_up "$events"
    places=$(frame_places_from_map "$events" "$2")
    [ -n "$places" ] || fail "under ${manager[0]} no frame of the $1 was seen mapped"
    while read -r x y width height; do
        off_x=$(off_from_place "$x" "$width" "$area_x" "$area_width")
        off_y=$(off_from_place "$y" "$height" "$area_y" "$area_height")
        if [ "${off_x#-}" -gt 2 ] || [ "${off_y#-}" -gt 2 ]; then
            fail "under ${manager[0]} the $1's frame stood at $x,$y (${width}x$height)," \
                "$off_x,$off_y px off its place on the work area $area; its places from its" \
                "first map on: ${places//$'\n'/, }; the window's hints and frame now:" \
                "$(xprop -id "$2" WM_NORMAL_HINTS _NET_FRAME_EXTENTS | grep -E 'gravity|EXTENTS' | tr -s '\n\t' '  ')"
        fi
    done <<<"$places"
    echo "under ${manager[0]} the $1's frame stood at its place on the work area $area" \
        "from its first map on: ${places//$'\n'/, }"
}

# The title screen, placed before any screen of the program was shown, and
# the menu, placed by the frame that the title screen was given.
caption="Ondaval. Quenrath."
title='' menu=''
window_of title "$caption"
ready_for_input "$title"
check_places "title screen" "$title"
left=$(window_origin "$title")
click_control "$title" Form1 Command2
window_of menu "$caption" 30 "$title"
ready_for_input "$menu"
check_places menu "$menu"

# The title screen comes back where it was left, whatever its first show
# asked of the manager. (Where the menu is taller than the work area its
# "Regresar" is below the screen's edge.)
read -r _ _ _ menu_height < <(frame_places_from_map "$events" "$menu" | tail -n 1)
if [ "$menu_height" -le "$area_height" ]; then
    click_control "$menu" Form2 "Command1(6)"
    shown_again "$title" "the title screen"
    ready_for_input "$title"
    [ "$(window_origin "$title")" = "$left" ] ||
        fail "under ${manager[0]} the title screen came back at $(window_origin "$title")," \
            "was left at $left"
    echo "under ${manager[0]} the title screen came back at $left, where it was left"
fi
