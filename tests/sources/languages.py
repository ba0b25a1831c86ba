#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails unless every language of the list (ONDAVAL_LANGUAGE_LOCALES, in the
top CMakeLists.txt) is in every place outside the program that names the
languages, and says which language each place lacks:

- the desktop entry: its GenericName, Comment and Keywords in the language;
- the metainfo: its summary, each paragraph of its description, its
  keywords and each paragraph of every release's notes in the language;
- the manual page: the language's code in the list under LANGUAGE and its
  locale in the list under LC_ALL, each beside its Spanish name;
- the lists that the README and the package's description write by hand:
  the language's English name.

Each language is looked for by the names that ONDAVAL_LANGUAGE_NAMES gives
it. Spanish, the language of the sources, is what each place says without a
language of its own.

Usage: languages.py TOP_DIR --languages LANGUAGE|LOCALE... --names LANGUAGE|ENGLISH|SPANISH...
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP = "packaging/org.quenrath.ondaval.desktop"
METAINFO = "packaging/org.quenrath.ondaval.metainfo.xml.in"
MANUAL = "packaging/ondaval.1.in"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The lists written by hand: the file, what the list is, and the words around
# it (whitespace taken as one space); every language but Spanish must be
# named between them.
HAND_LISTS = [
    ("README.md", "the introduction", r"it speaks (.+?) where the user's locale asks"),
    ("README.md", "Languages", r"the lines on stderr\) in (.+?) where the user's locale asks"),
    ("README.md", "Languages, Qt's own texts", r"from Qt's translations for (.+?) words them differently"),
    ("packaging/debian/control", "the package's description",
     r"The program speaks Spanish, and (.+?) where the desktop's language"),
]


def read(top, path):
    with open(os.path.join(top, path), encoding="utf-8") as file:
        return file.read()


def desktop_entry(top, languages):
    keys = {}
    for line in read(top, DESKTOP).splitlines():
        key, equals, value = line.partition("=")
        if equals and value.strip():
            keys[key.strip()] = value
    for language in languages:
        for key in ("GenericName", "Comment", "Keywords"):
            if f"{key}[{language}]" not in keys:
                yield language, DESKTOP, f"no {key}[{language}]"


def metainfo(top, languages):
    component = ET.fromstring(read(top, METAINFO))

    def lacking(parent, tag, what, language):
        untranslated = [e for e in parent.findall(tag) if e.get(LANG) is None]
        translated = [e for e in parent.findall(tag) if e.get(LANG) == language]
        if len(translated) < len(untranslated):
            yield language, METAINFO, (f"{what}: {len(translated)} of the {len(untranslated)} "
                                       f"<{tag}> in xml:lang=\"{language}\"")

    for language in languages:
        yield from lacking(component, "summary", "the summary", language)
        yield from lacking(component.find("description"), "p", "the description", language)
        keywords = component.find("keywords")
        if not any(k.get(LANG) == language for k in keywords.findall("keyword")):
            yield language, METAINFO, f"the keywords: none in xml:lang=\"{language}\""
        for release in component.iter("release"):
            yield from lacking(release.find("description"), "p",
                               f"the notes of the release of {release.get('date')}", language)


def manual_entry(text, tag):
    """The text of the manual page's .TP entry whose tag line is TAG."""
    match = re.search(r"^\.TP\n" + re.escape(tag) + r"\n(.*?)(?=^\.(TP|SH)\b)", text, re.M | re.S)
    return match.group(1) if match else None


def manual_page(top, languages, locales, spanish):
    text = read(top, MANUAL)
    by_code = manual_entry(text, ".B LANGUAGE")
    by_locale = manual_entry(text, '.BR LC_ALL ", " LC_MESSAGES ", " LANG')
    for entry, tag in ((by_code, "LANGUAGE"), (by_locale, "LC_ALL, LC_MESSAGES, LANG")):
        if entry is None:
            yield "every language", MANUAL, f"no entry {tag} (.TP) to look for the languages in"
            return
    for language in languages:
        name = re.escape(spanish[language])
        if not re.search(rf"\b{name}\n\.RB \( {re.escape(language)} \)", by_code):
            yield language, MANUAL, (f"LANGUAGE: no \"{spanish[language]}\" followed by "
                                     f"\".RB ( {language} )\"")
        if not re.search(rf"^\.B {re.escape(locales[language])}\n(da )?{name}\b", by_locale, re.M):
            yield language, MANUAL, (f"LC_ALL, LC_MESSAGES, LANG: no \".B {locales[language]}\" "
                                     f"followed by \"{spanish[language]}\"")


def hand_lists(top, languages, english):
    for path, what, around in HAND_LISTS:
        text = " ".join(read(top, path).split())
        match = re.search(around, text)
        if not match:
            yield "every language", path, (f"{what}: the list of languages, between the words of "
                                           f"{around!r}, is not there; where it is written "
                                           f"otherwise, say so in {os.path.basename(__file__)}")
            continue
        for language in languages:
            if not re.search(rf"\b{re.escape(english[language])}\b", match.group(1)):
                yield language, path, f"{what}: no {english[language]} in \"{match.group(1)}\""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("top")
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--names", nargs="+", required=True)
    arguments = parser.parse_args()
    locales = dict(row.split("|") for row in arguments.languages)
    names = {row.split("|")[0]: row.split("|")[1:] for row in arguments.names}
    found = [(language, "CMakeLists.txt", "no names in ONDAVAL_LANGUAGE_NAMES")
             for language in locales if language not in names]
    found += [(language, "CMakeLists.txt", "names in ONDAVAL_LANGUAGE_NAMES, but not in the list")
              for language in names if language not in locales]
    translated = [language for language in locales if language != "es" and language in names]
    english = {language: names[language][0] for language in names}
    spanish = {language: names[language][1] for language in names}
    found += desktop_entry(arguments.top, translated)
    found += metainfo(arguments.top, translated)
    found += manual_page(arguments.top, translated, locales, spanish)
    found += hand_lists(arguments.top, translated, english)
    for language, path, problem in found:
        named = f" ({english[language]})" if language in english else ""
        print(f"FAIL: {language}{named}: {path}: {problem}")
    if found:
        return 1
    print(f"languages: {', '.join(translated)} in the desktop entry, the metainfo, the manual page, "
          f"the README and the package's description")
    return 0


if __name__ == "__main__":
    sys.exit(main())
