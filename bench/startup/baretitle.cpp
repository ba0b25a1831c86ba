// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's title screen built the plain way (see plainscreen.h), for the
// start-up benchmark, with the program's icon and Qt's Spanish translations.
// The screen is read from the file named by ONDAVAL_TITLE_LAYOUT.
#include "plainscreen.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/icon.png"), "png"));
    icon.addPixmap(QPixmap(QStringLiteral(":/pictures/icon@2x.png"), "png"));
    QApplication::setWindowIcon(icon);

    // Minimize and close, but no maximize, as the title screen.
    const auto title =
        plainScreen(qEnvironmentVariable("ONDAVAL_TITLE_LAYOUT"),
                    std::make_unique<QWidget>(nullptr,
                                              Qt::Window | Qt::CustomizeWindowHint
                                                  | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                  | Qt::WindowMinimizeButtonHint
                                                  | Qt::WindowCloseButtonHint));
    if (!title)
        return 2;
    title->show();
    return application.exec();
}
