// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>

// The report of the program's own error, the overflow stop of a computation:
// "Error 6 en tiempo de ejecución:" and "Desbordamiento."; an empty text for
// any other error, which the toolkit words itself.
QString wordProgramError(std::exception_ptr error);
