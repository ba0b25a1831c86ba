// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program can do on this machine: one empty window of
// the program's size. The start-up and memory figures are ratios against it.
// Built again with one line of text, to show what drawing any text at all
// costs (the fonts that every program with words on its screens loads), and
// with eight such windows, shown one at a time as the program's eight screens
// are, for the memory the program holds once it has shown them all.
#include "programlook.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <array>

#if defined(BARE_EIGHT_WINDOWS)
constexpr int windowCount = 8;
#else
constexpr int windowCount = 1;
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::array<QWidget, windowCount> windows;
    for (QWidget &window : windows) {
        window.setFixedSize(clientSize());
#if defined(BARE_WINDOW_WITH_TEXT) || defined(BARE_EIGHT_WINDOWS)
        auto *line = new QLabel(QStringLiteral("Programas Recursivos"), &window);
        line->setFont(QFont(QStringLiteral("Liberation Sans")));
#endif
    }
    // The rest are shown in turn by the memory probe.
    windows.front().show();
    return application.exec();
}
