// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessibleprogram.h"
#include "screensmodel.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace model {

// Where every control of every screen stands, by the screen's name.
using ScreenPlaces = std::map<ScreenName, std::vector<Place>>;

// The places as controlplaces prints them: "Form2 Command1(0) 72 120 209 57".
inline ScreenPlaces readPlaces(const char *file)
{
    ScreenPlaces places;
    std::ifstream lines(file);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        ScreenName form;
        Place place;
        if (words >> form >> place.name >> place.x >> place.y >> place.width >> place.height)
            places[form].push_back(place);
    }
    return places;
}

} // namespace model
