// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>

// The message box's text for an error that escaped a handler, in the user's
// language: for the overflow stop of a computation "Error 6 en tiempo de
// ejecución:" and "Desbordamiento.", for any other what the error says of
// itself.
QString wordProgramError(std::exception_ptr error);
