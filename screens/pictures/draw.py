#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's pictures as SVG: the institution's emblem (162 x 142)
and the program icon (32 x 32). Both show a Sierpinski triangle, a figure
that is its own recursion, over the orbit of an atom for the physics
department. make.sh turns them into the PNG resources."""

import math

NAVY, GOLD, SKY, WHITE = "#1c3d6e", "#e8a317", "#9cc3e6", "#ffffff"


def sierpinski(x, y, size, depth, out):
    """Appends the filled triangles of a Sierpinski triangle whose apex is at
    (x, y) and whose side is `size`."""
    if depth == 0:
        h = size * math.sqrt(3) / 2
        out.append(f'<polygon points="{x:.2f},{y:.2f} {x - size / 2:.2f},{y + h:.2f} '
                   f'{x + size / 2:.2f},{y + h:.2f}"/>')
        return
    half = size / 2
    h = half * math.sqrt(3) / 2
    sierpinski(x, y, half, depth - 1, out)
    sierpinski(x - half / 2, y + h, half, depth - 1, out)
    sierpinski(x + half / 2, y + h, half, depth - 1, out)


def orbit(cx, cy, rx, ry, degrees, steps=96):
    """An ellipse turned by `degrees`, as a closed path (rotation is done here
    rather than left to each SVG renderer)."""
    turn = math.radians(degrees)
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        points.append((cx + x * math.cos(turn) - y * math.sin(turn),
                       cy + x * math.sin(turn) + y * math.cos(turn)))
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + " Z", points


def emblem():
    w, h = 162, 142
    triangles = []
    sierpinski(81, 22, 92, 4, triangles)
    path, points = orbit(81, 74, 60, 18, -18)
    e1, e2 = points[10], points[58]
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <path d="M81 4 L152 18 L152 70 C152 104 120 128 81 139 C42 128 10 104 10 70 L10 18 Z"
        fill="{WHITE}" stroke="{NAVY}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M81 13 L144 25 L144 70 C144 99 116 120 81 130 C46 120 18 99 18 70 L18 25 Z"
        fill="none" stroke="{SKY}" stroke-width="2"/>
  <path d="{path}" fill="none" stroke="{SKY}" stroke-width="3"/>
  <g fill="{GOLD}" stroke="{NAVY}" stroke-width="0.8" stroke-linejoin="round">
    {''.join(triangles)}
  </g>
  <circle cx="{e1[0]:.2f}" cy="{e1[1]:.2f}" r="5" fill="{NAVY}"/>
  <circle cx="{e2[0]:.2f}" cy="{e2[1]:.2f}" r="5" fill="{NAVY}"/>
</svg>
'''


def icon():
    triangles = []
    sierpinski(16, 3, 28, 2, triangles)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <rect x="0.5" y="0.5" width="31" height="31" rx="5" fill="{NAVY}"/>
  <g fill="{GOLD}">
    {''.join(triangles)}
  </g>
</svg>
'''


# The pictures are under the program's licence, and say so.
LICENCE = """<!-- SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org> -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
"""


if __name__ == "__main__":
    with open("emblem.svg", "w") as f:
        f.write(LICENCE + emblem())
    with open("icon.svg", "w") as f:
        f.write(LICENCE + icon())
