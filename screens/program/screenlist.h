// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formname.h"
#include "navigator.h"
#include "screen.h"

#include <memory>
#include <vector>

// The program's screens, listed once: each one's name, its window caption,
// and how it is made. The navigator makes the screens from here, and the
// tests, the benchmarks and (through controlplaces) the end-to-end scripts
// take the screens from here; which screen each button opens is in the
// screens' own tables.
struct ScreenEntry {
    Form form;
    const char *caption; // in Spanish; the screen shows it translated
    std::unique_ptr<toolkit::Screen> (*make)(toolkit::Navigator &, const ScreenEntry &);
};

const std::vector<ScreenEntry> &screenList();
const ScreenEntry &entryOf(Form form);

// The screen shown at start.
inline constexpr Form firstScreen = Form::Form1;

// The demonstrations: the screens the menu opens, in the order of their
// buttons' indexes, but the first screen, to which the menu goes back.
std::vector<Form> demonstrations();

// The screen, made for the navigator to show.
std::unique_ptr<toolkit::Screen> makeScreen(toolkit::ScreenId screen,
                                            toolkit::Navigator &navigator);
