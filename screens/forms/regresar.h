// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// "Regresar", the button by which the menu and every demonstration go back:
// its index in each of those screens' Command1 array.
inline constexpr int regresarIndex = 6;
