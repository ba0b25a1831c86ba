// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The program's screens by their names. The one list of them, with how each
// is made and its caption, is in program/screenlist.cpp.
enum class Form { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8 };
// The last screen, where formNamed stops: a screen added at the end takes its place.
inline constexpr Form lastForm = Form::Form8;

// A screen's name, as it goes to another process (controlplaces' lines, read
// by the end-to-end scripts and the model test through X) and comes back:
// "Form3". A name that is no screen's gives none.
QString formName(Form form);
std::optional<Form> formNamed(QStringView name);
