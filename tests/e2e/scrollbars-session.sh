#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The clicks of scrollbars.sh, inside a session bus and a process namespace
# of their own (in_accessible_session): the accessibility bus, the program in
# the style and theme given, the sum screen's bar and the power
# screen's two bars clicked on their arrows and in their troughs, and after
# each click the values and results read over AT-SPI (READSCREEN). The
# program's mapped libraries must hold the style's and the theme's plugins,
# so that a style or theme that did not load is not taken for one that
# passed. What goes wrong fails, saying why on stderr.
# Only the program runs in the style and theme: the GTK theme, for one, ends
# a program that has no display, as the helpers run offscreen.
# Usage: scrollbars-session.sh PROGRAM CONTROLPLACES READSCREEN WORK PICTURE TEST_PLUGINS
#        STYLE THEME   (the places printed by CONTROLPLACES in WORK/places; STYLE
#        or THEME empty for the default's)
set -u
PROGRAM=$1 PLACES=$2 READER=$3 WORK=$4 PICTURE=$5 PLUGINS=$6 STYLE=$7 THEME=$8
. "$(dirname "$0")/../support/desktop.sh"
fail_details() { echo "the program wrote:"; cat "$WORK/program.out"; }
# What window_of and wait_for_end find.
title='' menu='' screen='' status=''
start_accessibility_bus
read_places "$PLACES"
env QT_PLUGIN_PATH="$PLUGINS" ${STYLE:+QT_STYLE_OVERRIDE="$STYLE"} ${THEME:+QT_QPA_PLATFORMTHEME="$THEME"} \
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROGRAM" >"$WORK/program.out" 2>&1 &
pid=$!

# The menu's button and the caption of screen $1, from the places.
declare -A button_of=() caption_of=()
for demo in "${demonstrations[@]}"; do
    IFS='|' read -r button caption form <<<"$demo"
    button_of[$form]=$button
    caption_of[$form]=$caption
done

# True if screen $1 (in window $screen) reads each "BOX|TEXT" given;
# otherwise prints what its boxes read.
reads() {
    local form=$1 reading expected
    shift
    reading=$("$READER" "$pid" "$WORK/places" "$form" "${caption_of[$form]}") ||
        { echo "$form could not be read"; return 1; }
    for expected in "$@"; do
        grep -qxF "text|$expected" <<<"$reading" || {
            grep '^text|' <<<"$reading" | tr '\n' ' '
            return 1
        }
    done
}

# Clicks bar $2 of screen $1 at $3 (left, right or a fraction of its width)
# and waits until the screen reads what follows.
click_and_read() {
    local form=$1 bar=$2 where=$3
    shift 3
    click_control "$screen" "$form" "$bar" "$where"
    wait_until "$form to read $* after a click on $bar at $where" 30 reads "$form" "$@"
}

window_of title "Ondaval. Quenrath."
# The style and the theme asked for are those the program runs with.
case ${STYLE,,} in
    '' | fusion | windows) ;;
    *) grep -qi "/styles/[^/]*${STYLE}[^/]*\.so$" "/proc/$pid/maps" ||
        fail "the $STYLE style is not loaded" ;;
esac
if [ -n "$THEME" ]; then
    grep -qi "/platformthemes/[^/]*${THEME}[^/]*\.so$" "/proc/$pid/maps" ||
        fail "the $THEME platform theme is not loaded"
fi
click_control "$title" Form1 Command2
window_of menu "Ondaval. Quenrath." 30 "$title"

# The sum: an arrow moves by one, a click right of the thumb by two.
click_control "$menu" Form2 "${button_of[Form3]}"
window_of screen "${caption_of[Form3]}"
click_and_read Form3 HScroll1 right "Text2|2" "Text1|3"
click_and_read Form3 HScroll1 left "Text2|1" "Text1|1"
click_and_read Form3 HScroll1 3/4 "Text2|3" "Text1|6"
import -window "$screen" "$PICTURE" || fail "no picture of the sum screen"
click_control "$screen" Form3 "Command1(6)"
shown_again "$menu" "the menu after the sum"

# The power: the exponent's trough moves by one, the base's by two, stopping
# at the end; each arrow by one.
click_control "$menu" Form2 "${button_of[Form5]}"
window_of screen "${caption_of[Form5]}"
click_and_read Form5 HScroll2 3/4 "Text3|2" "Text1|1"
click_and_read Form5 HScroll1 3/4 "Text2|3" "Text1|9"
click_and_read Form5 HScroll1 3/4 "Text2|5" "Text1|25"
click_and_read Form5 HScroll1 1/4 "Text2|3" "Text1|9"
click_and_read Form5 HScroll2 right "Text3|3" "Text1|27"
click_and_read Form5 HScroll2 left "Text3|2" "Text1|9"
click_control "$screen" Form5 "Command1(6)"
shown_again "$menu" "the menu after the power"
click_control "$menu" Form2 "Command1(6)"
shown_again "$title" "the title screen"
click_control "$title" Form1 Command1
wait_for_end status "$pid" 10 "at Salir"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

