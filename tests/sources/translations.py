#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every text of the program has a finished translation in each
of its languages, and no translation is left from a text that is gone.

Each translation file is brought up to date by lupdate from the sources, in
a scratch copy, as the update_translations target would: a text added since
comes in unfinished, one removed is marked vanished. Every message must then
be finished, not empty, and keep the %1, %2, ... of its source; and within
one context (one menu), no two translations may take the same shortcut
letter (the one after "&"). The files of Qt's own texts (qt_*.ts) are not
lupdate's; their messages must be finished in the same way.

Usage: translations.py LUPDATE SCREENS_DIR LANGUAGES QT_LANGUAGES
(languages separated by commas: ca,ca@valencia,en,eu,gl)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")
# The letter after "&"; "&&", an ampersand written out, is removed first.
SHORTCUT = re.compile(r"&(\S)")


def problems_in(path, shown_as):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        shortcuts = {}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{shown_as}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where}: left over from a text that is gone")
            elif kind is not None:
                found.append(f"{where}: no finished translation ({kind})")
            elif not (translation.text or "").strip():
                found.append(f"{where}: empty translation")
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
                found.append(f"{where}: the translation {translation.text!r} does not keep "
                             f"the source's {' '.join(PLACEHOLDER.findall(source))}")
            else:
                for letter in SHORTCUT.findall(translation.text.replace("&&", "")):
                    other = shortcuts.setdefault(letter.lower(), translation.text)
                    if other != translation.text:
                        found.append(f"{where}: {translation.text!r} takes the shortcut "
                                     f"letter {letter!r} of {other!r}")
    return found


def main():
    lupdate, screens, languages, qt_languages = sys.argv[1:5]
    translations = os.path.join(screens, "translations")
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        for language in languages.split(","):
            name = f"ondaval_{language}.ts"
            original = os.path.join(translations, name)
            if not os.path.exists(original):
                found.append(f"{name}: missing")
                continue
            copy = os.path.join(scratch, name)
            shutil.copyfile(original, copy)
            run = subprocess.run([lupdate, "-silent", "-source-language", "es", "-locations",
                                  "none", "-no-ui-lines", "-extensions", "cpp,h",
                                  os.path.join(screens, "program"), os.path.join(screens, "forms"),
                                  os.path.join(screens, "toolkit"), "-ts", copy],
                                 check=True, capture_output=True, text=True)
            # lupdate leaves a file whose header names a language it knows no
            # plural rules for as it was, once the file holds a translation,
            # and says so without failing.
            if "won't be updated" in run.stdout + run.stderr:
                header = ET.parse(copy).getroot().get("language")
                found.append(f"{name}: this Qt's lupdate does not know the language {header!r}, so "
                             "it leaves the file as it is: the file cannot follow the sources "
                             "(CONTRIBUTING.md, a language that lupdate does not know)")
                continue
            found += problems_in(copy, name)
    for language in qt_languages.split(","):
        name = f"qt_{language}.ts"
        path = os.path.join(translations, name)
        found += problems_in(path, name) if os.path.exists(path) else [f"{name}: missing"]
    for problem in found:
        print("FAIL:", problem)
    if found:
        return 1
    print(f"translations: every text finished in {languages}, and Qt's in {qt_languages}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
