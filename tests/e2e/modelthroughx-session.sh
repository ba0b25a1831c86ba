#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The session of modelthroughx.sh, run by it inside a session bus and a
# process namespace of their own (in_accessible_session): the window manager,
# the accessibility bus, then MODEL_THROUGH_X, which starts PROGRAM for each
# sequence and finds its controls by the places in PLACES_FILE.
# Usage: modelthroughx-session.sh MODEL_THROUGH_X PROGRAM PLACES_FILE PATIENCE_SECONDS
set -u
driver=$1 program=$2 places=$3 patience=$4
. "$(dirname "$0")/../support/desktop.sh"
start_window_manager openbox
start_accessibility_bus
"$driver" "$program" "$places" "$patience"
