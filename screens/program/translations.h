// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's texts and Qt's own (the text boxes' and the scroll bars'
// context menus, the error box's button) in one language. The program's
// translations are built into it (":/i18n/ondaval_<language>.qm"); Qt's come
// from Qt's own, and where Qt has none for a language, or has one that its
// schools would word differently, from the program's
// (":/i18n/qt_<language>.qm"), which go in front of Qt's. Spanish is the
// program's own language and takes Qt's Spanish.
class Translations {
public:
    // The languages the program is translated into ("ca", "ca@valencia", ...).
    static QStringList languages();

    // Loaded now, before the application exists, so that the lines the
    // program writes while it starts are worded already; the empty
    // language is Spanish.
    explicit Translations(const QString &language);

    const QString &language() const { return language_; }

    // Into the running application.
    void install();

    // A text of the program in this language, without the application.
    QString text(const char *context, const char *source) const;

private:
    QString language_;
    QTranslator qt_;
    QTranslator qtMended_;
    QTranslator program_;
};
