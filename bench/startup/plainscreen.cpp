// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plainscreen.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextStream>

#include <cstdio>

namespace {

// Builds a window of stock Qt widgets from a text file, one record per line. plainScreen reads a
// record's kind, then either sizes and titles the window or reads geometry, font size and
// alignment and has plainControl make the widget. Each control is a child of the window, which
// therefore owns and deletes it. Centring and focus wait until the whole file is read, since they
// depend on the final size and the controls found.
QWidget *plainControl(const QString &kind, const QString &caption, int alignment, QWidget *window)
{
    if (kind == QLatin1String("label")) {
        auto *label = new QLabel(caption, window);
        label->setWordWrap(true);
        label->setAlignment(Qt::Alignment(alignment));
        return label;
    }
    if (kind == QLatin1String("button")) {
        auto *button = new QPushButton(caption, window);
        button->setAutoDefault(true);
        return button;
    }
    if (kind == QLatin1String("bar")) {
        // "minimum maximum value"
        const QStringList numbers = caption.split(u' ');
        auto *bar = new QScrollBar(Qt::Horizontal, window);
        if (numbers.size() == 3) {
            // The range goes first because setValue clamps to the current one: "0 500 300" set the
            // other way round would stop at Qt's default maximum of 99.
            bar->setRange(numbers[0].toInt(), numbers[1].toInt());
            bar->setValue(numbers[2].toInt());
        }
        // Qt's scroll bar takes no keyboard of its own; the program's does.
        bar->setFocusPolicy(Qt::StrongFocus);
        return bar;
    }
    if (kind == QLatin1String("text"))
        return new QLineEdit(caption, window);
    if (kind == QLatin1String("multiline"))
        return new QPlainTextEdit(window);
    // Whatever kind matched nothing above ends here, with its caption and alignment unused.
    auto *emblem = new QLabel(window);
    emblem->setScaledContents(true);
    emblem->setPixmap(QPixmap(QStringLiteral(":/pictures/emblem.png"), "png"));
    return emblem;
}

} // namespace

std::unique_ptr<QWidget> plainScreen(const QString &layout, std::unique_ptr<QWidget> window)
{
    QFile file(layout);
    // The window came in by value, so returning null also destroys it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "no screen in the file \"%s\"\n", qPrintable(layout));
        return nullptr;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QWidget *firstFocus = nullptr;
    QString kind;
    // The second test keeps a last word that ends exactly at the end of the file.
    while (!(in >> kind).atEnd() || !kind.isEmpty()) {
        if (kind == QLatin1String("window")) {
            int width = 0, height = 0;
            in >> width >> height;
            window->resize(width, height);
            window->setWindowTitle(in.readLine().trimmed());
            kind.clear();
            continue;
        }
        int x = 0, y = 0, width = 0, height = 0, alignment = 0;
        double pointSize = 0;
        in >> x >> y >> width >> height >> pointSize >> alignment;
        // The caption is the rest of the line after one space, its own spaces
        // kept (a number in a text box is written with room for its sign).
        QWidget *control = plainControl(kind, in.readLine().mid(1), alignment, window.get());
        control->setGeometry(x, y, width, height);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(pointSize);
        control->setFont(font);
        // Labels have no focus policy by default, so they are passed over; file order decides
        // among the rest.
        if (!firstFocus && control->focusPolicy() != Qt::NoFocus)
            firstFocus = control;
        kind.clear();
    }
    if (const QScreen *display = QGuiApplication::primaryScreen()) {
        // A 400 by 300 window on a free area of 1920 by 1080 at the origin lands at 760, 390.
        QRect area = window->frameGeometry();
        area.moveCenter(display->availableGeometry().center());
        window->move(area.topLeft());
    }
    if (firstFocus)
        firstFocus->setFocus();
    return window;
}
