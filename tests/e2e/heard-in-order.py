#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# What Orca said, from its debug log, written one line each to SPOKEN; then
# whether each GROUP was heard, in order. The lines of a group (joined by
# "|") must come one right after the other; between groups Orca may say
# more. A line is heard when what it names comes first in what Orca spoke,
# word for word: the punctuation Orca puts between and after the words is
# not compared, and what it adds after them (a window's role, a bar's place
# in percent, a longer name for a role) is let pass. Words in [brackets] may
# be left out. The echo of the KEYS pressed (joined by "|") is passed over
# everywhere: where it falls among the rest depends on Orca's version and on
# when each event reaches it.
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


# A line's words, without the punctuation around them: letters and digits,
# joined inside a word by an apostrophe ("L'arrel") or a decimal comma.
def words(text):
    return re.findall(r"[^\W_]+(?:[,'’][^\W_]+)*", text)


# What a line of a group asks for: runs of words, each one either needed or,
# in brackets, optional.
def parts(expected):
    return [(words(optional or plain), bool(optional))
            for optional, plain in re.findall(r"\[([^]]*)\]|([^[]+)", expected)
            if words(optional or plain)]


# Whether the words Orca SAID begin with the runs asked for; anything may
# follow them.
def begins_with(asked, said):
    if not asked:
        return True
    (run, optional), rest = asked[0], asked[1:]
    if said[:len(run)] == run and begins_with(rest, said[len(run):]):
        return True
    return optional and begins_with(rest, said)


key_echo = {tuple(word.casefold() for word in words(key)) for key in keys.split("|")}
heard = [(number, words(line)) for number, line in enumerate(spoken, 1)]
heard = [(number, said) for number, said in heard
         if said and tuple(word.casefold() for word in said) not in key_echo]
at = 0
for group in groups:
    asked = [parts(line) for line in group.split("|")]
    if not all(any(not optional for _, optional in a) for a in asked):
        print(f"a line asks for no word: {group!r}")
        sys.exit(2)
    found = next((i for i in range(at, len(heard) - len(asked) + 1)
                  if all(begins_with(a, said) for a, (_, said) in zip(asked, heard[i:]))), None)
    if found is None:
        after = heard[at - 1][0] if at else 0
        print(f"not heard after line {after} of what Orca said: {group!r}")
        sys.exit(1)
    at = found + len(asked)
