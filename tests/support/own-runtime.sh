#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test with a runtime folder of its own, as a session gives one (mode
# 0700, in XDG_RUNTIME_DIR), made in PARENT and removed when the test ends.
# Without one Qt makes /tmp/runtime-$USER and leaves it there; and with one
# folder for all, two runs of the suite side by side in one build tree would
# share it or remove it from under each other.
# Usage: own-runtime.sh PARENT COMMAND [ARGUMENT...]
set -eu
parent=$1
shift
mkdir -p "$parent"
XDG_RUNTIME_DIR=$(mktemp -d "$parent/XXXXXXXX")
export XDG_RUNTIME_DIR
status=0
"$@" || status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit "$status"
