#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# One window manager's case of centred.sh, in a session bus of its own: the
# manager, the program, and where the title screen's frame stands against
# the work area's centre, which fails the case by more than 2 pixels.
# Usage: centred-session.sh PROGRAM MANAGER [ARGUMENT...]
set -u
program=$1
shift
. "$(dirname "$0")/../support/desktop.sh"
trap 'stop_window_manager; [ -z "${app_pid:-}" ] || kill "$app_pid" 2>/dev/null' EXIT
start_window_manager "$@"
"$program" &
app_pid=$!
title=''
window_of title "Ondaval. Quenrath."
ready_for_input "$title"
numbers_of() { xprop "$@" | sed -n 's/.*= //p' | tr -d ,; }
read -r left right top bottom <<<"$(numbers_of -id "$title" _NET_FRAME_EXTENTS)"
read -r area_x area_y area_width area_height _ <<<"$(numbers_of -root _NET_WORKAREA)"
read -r x y <<<"$(window_origin "$title")"
read -r width height < <(xwininfo -id "$title" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
if [ -z "${bottom:-}" ] || [ -z "${area_height:-}" ]; then
    fail "no frame extents or work area to measure by (frame: ${left:-} ${right:-} ${top:-} ${bottom:-})"
fi
# Twice the centres, so that an odd size needs no rounding.
frame_x=$((2 * (x - left) + width + left + right)) frame_y=$((2 * (y - top) + height + top + bottom))
area_cx=$((2 * area_x + area_width)) area_cy=$((2 * area_y + area_height))
off_x=$(((frame_x - area_cx) / 2)) off_y=$(((frame_y - area_cy) / 2))
if [ "${off_x#-}" -gt 2 ] || [ "${off_y#-}" -gt 2 ]; then
    fail "under $1 the title screen's frame is centred $off_x,$off_y px off the work area's centre" \
        "(client at $x,$y, ${width}x$height, frame $left $right $top $bottom, work area" \
        "$area_x,$area_y ${area_width}x$area_height)"
fi
echo "under $1 the title screen's frame stands $off_x,$off_y px off the work area's centre"
