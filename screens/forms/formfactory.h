// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "navigator.h"
#include "screen.h"

#include <memory>

// Creates the screen of the given number, for the navigator to show.
std::unique_ptr<toolkit::Screen> createForm(toolkit::Form form, toolkit::Navigator &navigator);
