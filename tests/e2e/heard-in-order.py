#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca said, from its debug log, written one line each to SPOKEN; then
# whether each GROUP was heard, in order. The lines of a group (joined by
# "|") must come one right after the other, exactly as Orca speaks them;
# between groups it may say more.
# Usage: heard-in-order.py ORCA_LOG SPOKEN GROUP...
import re
import sys

log, spoken_file, groups = sys.argv[1], sys.argv[2], sys.argv[3:]
spoken = []
for line in open(log, encoding="utf-8", errors="replace"):
    m = re.search(r"SPEECH OUTPUT: '((?:[^'\\]|\\.)*)'", line)
    if m:
        spoken.append(m.group(1))
with open(spoken_file, "w", encoding="utf-8") as out:
    out.write("".join(line + "\n" for line in spoken))
at = 0
for group in groups:
    lines = group.split("|")
    found = next((i for i in range(at, len(spoken) - len(lines) + 1)
                  if spoken[i:i + len(lines)] == lines), None)
    if found is None:
        print(f"not heard after line {at} of what Orca said: {group!r}")
        sys.exit(1)
    at = found + len(lines)
