// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's title screen built the plain way, for the start-up benchmark
// to measure the program's own machinery against: the same window, captions,
// fonts, sizes, emblem and icon, and Qt's Spanish translations, with none of
// the program's tables, navigation, accessibility or message handling.
// The screen is read from the file named by ONDAVAL_TITLE_LAYOUT, which the
// support program controlplaces prints from the program's own table ("title").
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <cstdio>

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

    QFile layout(qEnvironmentVariable("ONDAVAL_TITLE_LAYOUT"));
    if (!layout.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "baretitle: no title screen in ONDAVAL_TITLE_LAYOUT\n");
        return 2;
    }
    QTextStream in(&layout);
    in.setEncoding(QStringConverter::Utf8);
    // Minimize and close, but no maximize, as the title screen.
    QWidget window(nullptr,
                   Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowCloseButtonHint);
    QString kind;
    QWidget *firstButton = nullptr;
    while (!(in >> kind).atEnd() || !kind.isEmpty()) {
        if (kind == QLatin1String("window")) {
            int width = 0, height = 0;
            in >> width >> height;
            window.resize(width, height);
            window.setWindowTitle(in.readLine().trimmed());
            kind.clear();
            continue;
        }
        int x = 0, y = 0, width = 0, height = 0, alignment = 0;
        double pointSize = 0;
        in >> x >> y >> width >> height >> pointSize >> alignment;
        const QString caption = in.readLine().trimmed();
        QWidget *control = nullptr;
        if (kind == QLatin1String("label")) {
            auto *label = new QLabel(caption, &window);
            label->setWordWrap(true);
            label->setAlignment(Qt::Alignment(alignment));
            control = label;
        } else if (kind == QLatin1String("button")) {
            auto *button = new QPushButton(caption, &window);
            button->setAutoDefault(true);
            if (!firstButton)
                firstButton = button;
            control = button;
        } else {
            auto *emblem = new QLabel(&window);
            emblem->setScaledContents(true);
            emblem->setPixmap(QPixmap(QStringLiteral(":/pictures/emblem.png"), "png"));
            control = emblem;
        }
        control->setGeometry(x, y, width, height);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(pointSize);
        control->setFont(font);
        kind.clear();
    }
    if (const QScreen *display = QGuiApplication::primaryScreen()) {
        QRect area = window.frameGeometry();
        area.moveCenter(display->availableGeometry().center());
        window.move(area.topLeft());
    }
    // The first button has the keyboard, as on the program's title screen.
    if (firstButton)
        firstButton->setFocus();
    window.show();
    return application.exec();
}
