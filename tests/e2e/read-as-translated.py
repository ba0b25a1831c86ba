#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares what a screen reader read of every screen in one language with
what it read in Spanish: each window title, control name and text must be
the translation that the language's .ts file gives for the Spanish one (in
the context of its screen, or of the list of screens for a title), or the
Spanish itself where the file has none (a proper name, a number). The move
line of the Towers of Hanoi is worded by the translated pattern. And every
text of the screens in the file must have been read in Spanish somewhere.

The readings are readscreen's lines after a "screen|FormN" line of their own.
Usage: read-as-translated.py SPANISH_READING READING TS_FILE
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

MOVE = "Mover disco %1 desde %2 hasta %3"


def readings(path):
    found, form = {}, None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("screen|"):
                form = line.split("|", 1)[1]
                continue
            kind, rest = line.split("|", 1)
            control, text = ("window", rest) if kind == "caption" else rest.split("|", 1)
            found[(form, kind, control)] = text.replace("\\n", "\n").replace("\\r", "\r")
    return found


def translations(path):
    """Each message's finished translation, None for one unfinished."""
    table = {}
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None
            table[(context.findtext("name"), message.findtext("source"))] = (
                translation.text if finished and translation.text else None)
    return table


def main():
    spanish, translated, table = readings(sys.argv[1]), readings(sys.argv[2]), translations(sys.argv[3])
    move_pattern = re.compile(re.escape(MOVE).replace("%1", r"(\d+)").replace("%2", "([ABC])")
                              .replace("%3", "([ABC])"))
    problems, used = [], set()

    def expected(form, kind, text):
        context = "ScreenList" if kind == "caption" else form
        if (context, text) in table:
            used.add((context, text))
            return table[(context, text)]
        move = move_pattern.fullmatch(text)
        if form == "Form8" and move:
            used.add(("Form8", MOVE))
            worded = table[("Form8", MOVE)]
            if worded is None:
                return None
            for number, part in enumerate(move.groups(), start=1):
                worded = worded.replace(f"%{number}", part)
            return worded
        return text

    if set(spanish) != set(translated):
        problems.append(f"read other controls: {sorted(set(spanish) ^ set(translated))}")
    file = os.path.basename(sys.argv[3])
    for key, text in sorted(spanish.items()):
        want = expected(key[0], key[1], text)
        got = translated.get(key)
        if want is None:
            problems.append(f"{key[0]} {key[2]} {key[1]}: {text!r} is unfinished in {file} "
                            f"(the program shows {got!r})")
        elif got != want:
            problems.append(f"{key[0]} {key[2]} {key[1]}: {got!r}, not {want!r}")
    screens = {key for key in table if key[0] == "ScreenList" or key[0].startswith("Form")}
    for context, source in sorted(screens - used):
        problems.append(f"never read in Spanish: {context}: {source!r}")
    for problem in problems:
        print("FAIL:", problem)
    if not problems:
        print(f"{sys.argv[3]}: {len(spanish)} titles, names and texts read as translated")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
