// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

namespace {

// The C library's own locale, by either of its names; an unset locale is it
// too. "C.UTF-8" is another locale, one that has no language.
bool isCLocale(const QString &locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

// "ca_ES.UTF-8@valencia" as its language ("ca") and modifier ("valencia").
void splitLocaleName(const QString &name, QString &language, QString &modifier)
{
    const qsizetype at = name.indexOf(u'@');
    modifier = at < 0 ? QString() : name.mid(at + 1);
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter())
        ++end;
    language = name.left(end).toLower();
}

} // namespace

QString chooseLanguage(const QString &languageList, const QString &messagesLocale,
                       const QStringList &translated)
{
    if (isCLocale(messagesLocale))
        return {};
    const QStringList names = languageList.isEmpty() ? QStringList{messagesLocale}
                                                     : languageList.split(u':', Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (isCLocale(name))
            return {};
        QString language, modifier;
        splitLocaleName(name, language, modifier);
        if (language == QLatin1String("es"))
            return {};
        QString modified = language + u'@' + modifier;
        if (!modifier.isEmpty() && translated.contains(modified))
            return modified;
        if (translated.contains(language))
            return language;
    }
    return {};
}

QString usersLanguage(const QStringList &translated)
{
    QString messagesLocale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messagesLocale = qEnvironmentVariable(variable);
        if (!messagesLocale.isEmpty())
            break;
    }
    return chooseLanguage(qEnvironmentVariable("LANGUAGE"), messagesLocale, translated);
}
