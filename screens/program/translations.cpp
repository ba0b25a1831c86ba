// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const QString builtIn = QStringLiteral(":/i18n");
// Used both to find the files and to load them, so the names that languages() returns are the ones
// the constructor can load.
const QString programPrefix = QStringLiteral("ondaval_");

} // namespace

QStringList Translations::languages()
{
    QStringList found;
    const QStringList files = QDir(builtIn).entryList({programPrefix + QStringLiteral("*.qm")});
    for (const QString &file : files)
        found.append(file.mid(programPrefix.size()).chopped(3));
    return found;
}

Translations::Translations(const QString &language) : language_(language)
{
    // Qt names its files by the language alone: Valencian takes Qt's Catalan.
    const QString spoken = language.isEmpty() ? QStringLiteral("es") : language.section(u'@', 0, 0);
    (void)qt_.load(QStringLiteral("qtbase_") + spoken,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // With the empty language both translators stay empty, so install() passes over them and
    // text() returns its source. A load that fails ends the same way, which is why the results are
    // dropped.
    if (!language.isEmpty()) {
        (void)qtMended_.load(QStringLiteral("qt_") + language, builtIn);
        (void)program_.load(programPrefix + language, builtIn);
    }
}

void Translations::install()
{
    // The last installed is asked first.
    for (QTranslator *translator : {&qt_, &qtMended_, &program_})
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
}

QString Translations::text(const char *context, const char *source) const
{
    // Asks the translator directly, so it works before install() and before the application
    // exists.
    const QString translated = program_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
