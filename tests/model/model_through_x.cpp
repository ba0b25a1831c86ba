// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence a student can produce, through the real X server: the same
// model and random actions as the in-process test, with each action sent as
// the mouse and keyboard send it (xdotool) to the real program under a window
// manager, and each state read as the window system and a screen reader show
// it. Run inside a session that has the X server, the manager and the
// accessibility bus (tests/e2e/modelthroughx.sh). RC_PARAMS sets the seed and the
// number of sequences; a difference is shrunk and printed with the
// RC_PARAMS that replays it.
// Usage: model_through_x PROGRAM PLACES_FILE PATIENCE_SECONDS
#include "placesfile.h"
#include "xprogram.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // On the same X server as the program, so with the same style: the
    // same geometry for a bar's parts.
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM PLACES_FILE PATIENCE_SECONDS\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const model::ScreenPlaces places = model::readPlaces(argv[2]);
    const std::chrono::seconds patience(std::atoi(argv[3]));
    model::SequenceCounts counts;
    // The program runs in Spanish: the root shows a comma.
    const bool held = model::everySequenceMatches(
        [&] { return std::make_unique<model::XProgram>(program, places, patience); }, ',', counts);
    std::printf("through X: %s\n", model::summary(counts).c_str());
    return held ? 0 : 1;
}
