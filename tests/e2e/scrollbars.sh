#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a private Xvfb and accessibility bus, in a desktop
# style and platform theme that a school's desktop may give it (KDE Plasma's
# Breeze, the GTK theme, or the tests' Arrowless, which behaves as Breeze does
# on a machine without it): its scroll bars are clicked by xdotool on their
# arrows and in their troughs, at places that do not depend on the style, and
# each value and result is read as a screen reader reads it. A picture of the
# sum screen lands in SHOTDIR.
# Skips (status 77) where the style or the theme is not installed.
# Usage: scrollbars.sh PROGRAM CONTROLPLACES READSCREEN QT_PLUGINS TEST_PLUGINS SHOTDIR
#        STYLE THEME   (STYLE or THEME "-": the default's)
#   ONDAVAL_SCREENSHOTS_DIR, if set, is the folder for the picture instead of
#   SHOTDIR (tools/repeat-test.sh gives each copy its own).
set -euo pipefail
program=$1
places=$2
reader=$3
qt_plugins=$4
test_plugins=$5
shots=${ONDAVAL_SCREENSHOTS_DIR:-$6}
style=${7#-}
theme=${8#-}
. "$(dirname "$0")/../support/desktop.sh"
needs_installed xdotool
# Qt's own styles and the tests' are always there; a desktop's is a plugin of Qt's.
case ${style,,} in
    '' | fusion | windows | arrowless) ;;
    *) compgen -G "$qt_plugins/styles/*${style,,}*.so" >/dev/null ||
        { echo "SKIP: the $style style is not installed for Qt 6"; exit 77; } ;;
esac
case ${theme,,} in
    '') ;;
    kde) compgen -G "$qt_plugins/platformthemes/KDEPlasmaPlatformTheme*.so" >/dev/null ||
        { echo "SKIP: KDE's platform theme is not installed for Qt 6"; exit 77; } ;;
    *) compgen -G "$qt_plugins/platformthemes/*${theme,,}*.so" >/dev/null ||
        { echo "SKIP: the $theme platform theme is not installed"; exit 77; } ;;
esac
test_script
fail_details() { cat "$work/session.err" 2>/dev/null || true; }

accessible_desktop
QT_QPA_PLATFORM=offscreen "$places" >"$work/places" || fail "controlplaces failed"
mkdir -p "$shots"
in_accessible_session bash "$(dirname "$0")/scrollbars-session.sh" "$program" "$places" \
    "$reader" "$work" "$shots/scrollbars-${style:-default}-${theme:-none}.png" "$test_plugins" \
    "$style" "$theme" 2>"$work/session.err" || fail "the scroll bars did not move as they should (below)"
echo "every arrow and trough click moved its bar as it should${style:+ under $style}${theme:+ with the $theme theme}"
