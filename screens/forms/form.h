// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's screens by their names. The one list of them, with how each
// is made, its caption and the menu button that opens it, is in
// program/screenlist.cpp.
enum class Form { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8 };
