#!/bin/bash
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on an X server of its own (desktop.sh's Xvfb, with no window
# manager), for a test program that needs a real X display where the others
# run offscreen: GTK's platform theme reads its theme only from one. The
# status is the program's.
# Usage: on-xvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/desktop.sh"
test_script
start_xvfb
status=0
"$@" || status=$?
exit "$status"
