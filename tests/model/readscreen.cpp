// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader reads of the running program's shown window, over
// AT-SPI, once that window has the caption expected: the window's name, then
// each control's name and text, one a line, with a line break in a text
// written as \n (and a carriage return as \r):
//   caption|Suma Recursiva. Quenrath
//   name|Label1(0)|Introducir Número Natural:
//   text|Text2| 1
// Usage: readscreen PID PLACES_FILE SCREEN CAPTION (SCREEN as in the places: "Form3")
#include "accessibleprogram.h"
#include "placesfile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string escaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PID PLACES_FILE SCREEN CAPTION\n", argv[0]);
        return 2;
    }
    const model::ScreenPlaces places = model::readPlaces(argv[2]);
    const auto screen = places.find(argv[3]);
    if (screen == places.end()) {
        std::fprintf(stderr, "no places for %s\n", argv[3]);
        return 2;
    }
    const std::string caption = argv[4];
    model::AccessibleProgram program(std::atoi(argv[1]));
    // A screen just shown may not have told the bus of its window and
    // controls yet: read again until all of them are there.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    model::ScreenReading reading;
    for (;;) {
        reading = program.read(screen->second);
        if (reading.found && reading.caption == caption
            && reading.names.size() == screen->second.size())
            break;
        if (std::chrono::steady_clock::now() > end) {
            std::fprintf(stderr,
                         "Form%s never read whole as \"%s\": read \"%s\", %zu of %zu controls\n",
                         argv[3], caption.c_str(), reading.caption.c_str(), reading.names.size(),
                         screen->second.size());
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::printf("caption|%s\n", escaped(reading.caption).c_str());
    for (const auto &[control, name] : reading.names)
        std::printf("name|%s|%s\n", control.c_str(), escaped(name).c_str());
    for (const auto &[control, text] : reading.texts)
        std::printf("text|%s|%s\n", control.c_str(), escaped(text).c_str());
    return 0;
}
