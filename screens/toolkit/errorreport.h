// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace toolkit {

// Every event handler of the screens runs through here: this is where an
// error that escapes a handler (the overflow stop above all) is caught, before
// it could cross one of Qt's own frames. It is reported in a modal message
// box and the program then ends with exit status 1. Returns whether the
// handler ran to its end.
bool runHandler(const std::function<void()> &handler);

// How the program words an error for the student: the message box's text.
using ErrorWording = QString (*)(std::exception_ptr error);
void wordErrorsWith(ErrorWording wording);

// The exit status of a program ended by an error.
constexpr int errorExitStatus = 1;

} // namespace toolkit
