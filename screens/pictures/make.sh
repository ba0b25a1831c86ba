#!/bin/sh
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the PNG resources from draw.py: each picture at its own size and
# at twice that size for high-density screens; the icon in 16 colours.
set -eu
cd "$(dirname "$0")"
python3 draw.py
convert -background none -density 96 emblem.svg -resize 162x142 -depth 8 emblem.png
convert -background none -density 192 emblem.svg -resize 324x284 -depth 8 emblem@2x.png
convert -background none -density 96 icon.svg -resize 32x32 -colors 16 PNG8:icon.png
convert -background none -density 192 icon.svg -resize 64x64 -colors 16 PNG8:icon@2x.png
