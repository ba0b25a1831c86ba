// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"
#include "navigator.h"
#include "screen.h"

#include <memory>
#include <vector>

// The program's screens, listed once: each one's name, its window caption,
// the menu button that opens it, and how it is made. The navigator makes the
// screens from here, the menu learns from here which screen each button
// opens, and the tests, the benchmarks and (through controlplaces) the
// end-to-end scripts take the screens from here.
struct ScreenEntry {
    Form form;
    const char *caption; // in Spanish; the screen shows it translated
    int menuButton;      // the index in the menu's Command1 array; -1: no button opens it
    std::unique_ptr<toolkit::Screen> (*make)(toolkit::Navigator &, const ScreenEntry &);
};

const std::vector<ScreenEntry> &screenList();
const ScreenEntry &entryOf(Form form);

// The screen shown at start.
inline constexpr Form firstScreen = Form::Form1;

// The screens the menu opens, in the order of their buttons' indexes.
std::vector<Form> demonstrations();

// The screen, made for the navigator to show.
std::unique_ptr<toolkit::Screen> makeScreen(toolkit::ScreenId screen,
                                            toolkit::Navigator &navigator);
