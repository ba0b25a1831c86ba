#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The session of colourscheme.sh, run by it inside a session bus and a
# process namespace of their own (in_accessible_session), with GNOME's
# settings in dconf under the test's home: the colour scheme set as GNOME's
# Settings sets it, the settings portal started by the bus as a desktop's
# first program starts it (and started again once it has ended), and the
# program's screens seen from their pictures. What goes wrong fails the session, saying why on stderr.
# Usage: colourscheme-session.sh PROGRAM CONTROLPLACES WORK
set -u
PROGRAM=$1 PLACES=$2 WORK=$3
. "$(dirname "$0")/../support/desktop.sh"
fail_details() { echo "the program wrote: $(cat "$WORK/program.out" 2>/dev/null)"; }
# What window_of and wait_for_end find.
title='' menu='' screen='' status='' frame=''
picture=$WORK/screen.png

# The relative luminance (WCAG's) of colour "R G B", and the contrast of two.
luminance() {
    awk -v rgb="$1" 'function c(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        BEGIN { split(rgb, p, " "); printf "%.4f\n", 0.2126 * c(p[1]) + 0.7152 * c(p[2]) + 0.0722 * c(p[3]) }'
}
contrast() {
    awk -v a="$(luminance "$1")" -v b="$(luminance "$2")" \
        'BEGIN { if (a < b) { t = a; a = b; b = t } printf "%.2f\n", (a + 0.05) / (b + 0.05) }'
}

# Takes window $1's picture into $picture and sets background to its
# commonest colour ("R G B"), which is the window's own.
take_picture() {
    import -window "$1" "$picture" 2>/dev/null || return 1
    background=$(convert "$picture" -format %c histogram:info:- | sort -rn | head -n 1 |
        sed -n 's/^[^(]*( *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3/p')
    [ -n "$background" ]
}

# True if window $1 looks as scheme $2 (dark or light) has it: its
# background's luminance below 0.1, or above 0.6. A window that is still
# black throughout has not been painted yet. Prints what it saw.
looks() {
    local seen
    take_picture "$1" || { echo "no picture of window $1"; return 1; }
    [ "$background" != "0 0 0" ] || { echo "window $1 is not painted yet"; return 1; }
    seen=$(luminance "$background")
    echo "the background is $background (luminance $seen)"
    case $2 in
        dark) awk -v l="$seen" 'BEGIN { exit !(l < 0.1) }' ;;
        light) awk -v l="$seen" 'BEGIN { exit !(l > 0.6) }' ;;
    esac
}

# The colour at X,Y of $picture, "R G B".
colour_at() {
    convert "$picture" -crop "1x1+$1+$2" -depth 8 txt:- |
        sed -n 's/^0,0: *( *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3/p'
}

# How far the focus frame of control $2 of screen $1 stands out from the
# background in $picture (take_picture): on each of its four edges, at the
# edge's middle, the pixel of the most contrast within 3 pixels either side
# of the edge is the frame's there. Prints the least of the four contrasts
# and that edge's frame colour: "3.47 48 140 198".
frame_contrast() {
    local x y width height least=99 weakest='' edge offset best best_colour seen ratio
    read -r x y width height <<<"${control_places["$1 $2"]}"
    for edge in left right top bottom; do
        best=0 best_colour=''
        for offset in -3 -2 -1 0 1 2 3; do
            case $edge in
                left) seen=$(colour_at $((x + offset + 1)) $((y + height / 2))) ;;
                right) seen=$(colour_at $((x + width - 2 + offset)) $((y + height / 2))) ;;
                top) seen=$(colour_at $((x + width / 2)) $((y + offset + 1))) ;;
                bottom) seen=$(colour_at $((x + width / 2)) $((y + height - 2 + offset))) ;;
            esac
            ratio=$(contrast "$seen" "$background")
            if awk -v a="$best" -v b="$ratio" 'BEGIN { exit !(b > a) }'; then
                best=$ratio best_colour=$seen
            fi
        done
        if awk -v a="$least" -v b="$best" 'BEGIN { exit !(b < a) }'; then
            least=$best weakest=$best_colour
        fi
    done
    echo "$least $weakest"
}

# The commonest colour inside control $2 of screen $1 in $picture, 4 pixels
# in from its edges: a text box's background.
inside_colour() {
    local x y width height
    read -r x y width height <<<"${control_places["$1 $2"]}"
    convert "$picture" -crop "$((width - 8))x$((height - 8))+$((x + 4))+$((y + 4))" \
        -format %c histogram:info:- | sort -rn | head -n 1 |
        sed -n 's/^[^(]*( *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3/p'
}

gsettings_set() {
    gsettings set org.gnome.desktop.interface color-scheme "$1" ||
        fail "gsettings could not set the colour scheme to $1"
}
# True once the settings portal gives colour scheme $1 (1 dark, 2 light).
portal_says() {
    local answer
    answer=$(dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
        /org/freedesktop/portal/desktop org.freedesktop.portal.Settings.Read \
        string:org.freedesktop.appearance string:color-scheme 2>&1)
    [[ $answer == *"uint32 $1"* ]] && return 0
    echo "$answer"
    return 1
}
# True once no process holds the settings portal's name on the bus.
portal_gone() {
    local owner
    owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>&1)
    [[ $owner == *"boolean false"* ]] && return 0
    echo "$owner"
    return 1
}
# Waits until window $1 ($3 names it) looks as scheme $2 has it.
seen_as() {
    wait_until "$3 to look $2" 30 looks "$1" "$2"
}
# True if window $1 looks dark and its focused control $3 of screen $2 wears
# a frame at 3:1 or more against the window, in the same picture. Prints
# what it saw.
dark_with_frame() {
    local ratio
    looks "$1" dark || return 1
    read -r ratio _ <<<"$(frame_contrast "$2" "$3")"
    echo "the focus frame of $2 $3 stands out $ratio:1 from the background $background"
    awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }'
}
# Fails unless colour $1, the focus frame's, stands out 3:1 or more from the
# background of text box $4 of screen $3 in window $2.
stands_out_in_text_box() {
    local inside ratio
    take_picture "$2" || fail "no picture of window $2"
    inside=$(inside_colour "$3" "$4")
    ratio=$(contrast "$1" "$inside")
    awk -v r="$ratio" 'BEGIN { exit !(r >= 3) }' ||
        fail "the focus frame's $1 stands out $ratio:1 from $3 $4's background $inside"
}

read_places "$PLACES"
gsettings_set prefer-dark
wait_until "the settings portal to say dark" 30 portal_says 1
"$PROGRAM" >"$WORK/program.out" 2>&1 &
pid=$!
window_of title "Ondaval. Quenrath."
ready_for_input "$title"
wait_until "the title screen to look dark with its focus frame at 3:1" 30 \
    dark_with_frame "$title" Form1 Command1
# The frame's colour, for the text box's background below.
take_picture "$title" || fail "no picture of the title screen"
read -r _ frame <<<"$(frame_contrast Form1 Command1)"
click_control "$title" Form1 Command2
window_of menu "Ondaval. Quenrath." 30 "$title"
ready_for_input "$menu"
seen_as "$menu" dark "the menu"
IFS='|' read -r button caption form <<<"${demonstrations[0]}"
click_control "$menu" Form2 "$button"
window_of screen "$caption"
ready_for_input "$screen"
seen_as "$screen" dark "\"$caption\""
stands_out_in_text_box "$frame" "$screen" "$form" Text1
click_control "$screen" "$form" "Command1(6)"
shown_again "$menu" "the menu after \"$caption\""
ready_for_input "$menu"
gsettings_set prefer-light
seen_as "$menu" light "the menu, set light while shown"
click_control "$menu" Form2 "Command1(6)"
shown_again "$title" "the title screen"
ready_for_input "$title"
seen_as "$title" light "the title screen, set light while hidden"
# Set dark again while the portal is gone (a desktop's portal that ended, or
# one not started yet): the program hears of it once the portal runs again.
portal_pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.portal.Desktop |
    sed -n 's/.*uint32 //p')
kill "${portal_pid:-no-portal}" || fail "no settings portal to end"
wait_until "the settings portal to end" 10 portal_gone
gsettings_set prefer-dark
wait_until "the settings portal, started again, to say dark" 30 portal_says 1
seen_as "$title" dark "the title screen, set dark while the portal was gone"
click_control "$title" Form1 Command1
wait_for_end status "$pid" 10 "at Salir"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
