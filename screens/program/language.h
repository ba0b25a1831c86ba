// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Which of the program's translations the student reads, chosen from the
// user's locale the way gettext chooses for the desktop's other programs:
// the list of languages in LANGUAGE ("gl:es"), or else the locale of
// messages (LC_ALL, then LC_MESSAGES, then LANG), each name tried with its
// modifier first ("ca_ES.UTF-8@valencia" is "ca@valencia", then "ca").
// A messages locale of exactly "C" or "POSIX" ignores LANGUAGE, and a "C"
// or "POSIX" entry in LANGUAGE ends the search, both with the Spanish, as
// in gettext. Unlike gettext, a Spanish entry ends the search too (the
// program is written in Spanish, so it has no Spanish catalogue to look
// for), and the locale is read by its name alone, so that a locale that the
// machine has not installed still gives its language.
// Returns one of the names in translated, or an empty text for Spanish.
QString chooseLanguage(const QString &languageList, const QString &messagesLocale,
                       const QStringList &translated);

// The same from this process's environment.
QString usersLanguage(const QStringList &translated);
