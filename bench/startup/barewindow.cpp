// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a Qt Widgets program can do on this machine: one empty window of
// the program's size. The start-up and memory figures are ratios against it.
// Built again with one line of text, to show what drawing any text at all
// costs (the fonts that every program with words on its screens loads), and
// with one such window for each of the program's screens, shown one at a time
// as they are, for the memory the program holds once it has shown them all.
// That build is told how many screens there are (ONDAVAL_BARE_WINDOWS, which
// tools/bench.sh takes from the program's list through controlplaces).
#include "programlook.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

int windowCount()
{
#if defined(BARE_EIGHT_WINDOWS)
    const char *count = std::getenv("ONDAVAL_BARE_WINDOWS");
    if (!count || std::atoi(count) < 1) {
        std::fprintf(stderr, "ONDAVAL_BARE_WINDOWS must say how many screens the program has\n");
        std::exit(2);
    }
    return std::atoi(count);
#else
    return 1;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::vector<QWidget> windows(static_cast<std::size_t>(windowCount()));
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
