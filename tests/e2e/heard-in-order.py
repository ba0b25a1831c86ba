#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca said, from its debug log, written one line each to SPOKEN; then
# whether each GROUP was heard, in order. The lines of a group (joined by
# "|") must come one right after the other, exactly as Orca speaks them;
# between groups it may say more. The echo of the KEYS pressed (joined by
# "|") is passed over everywhere: where it falls among the rest depends on
# Orca's version and on when each event reaches it.
# Usage: heard-in-order.py ORCA_LOG SPOKEN KEYS GROUP...
import re
import sys

log, spoken_file, keys, groups = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
spoken = []
for line in open(log, encoding="utf-8", errors="replace"):
    # The text runs to the quote before the voice's settings ({...}), if the
    # line gives them: it may hold quotes itself ("L'arrel").
    m = re.search(r"SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$", line)
    if m:
        spoken.append(m.group(1))
with open(spoken_file, "w", encoding="utf-8") as out:
    out.write("".join(line + "\n" for line in spoken))
# Orca 43 ends a key's name with a blank, Orca 48 does not.
key_echo = set(keys.split("|"))
heard = [(number, line) for number, line in enumerate(spoken, 1)
         if line.rstrip() not in key_echo]
at = 0
for group in groups:
    lines = group.split("|")
    found = next((i for i in range(at, len(heard) - len(lines) + 1)
                  if [line for _, line in heard[i:i + len(lines)]] == lines), None)
    if found is None:
        after = heard[at - 1][0] if at else 0
        print(f"not heard after line {after} of what Orca said: {group!r}")
        sys.exit(1)
    at = found + len(lines)
