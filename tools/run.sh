#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
"$top/tools/build.sh"
program="${BUILD_DIR:-$top/build}/screens/ondaval"
if [ ! -x "$program" ]; then
    echo "El programa todavía no está construido: solo existe el núcleo de cálculo." >&2
    exit 1
fi
exec "$program"
