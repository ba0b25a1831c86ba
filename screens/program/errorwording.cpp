// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorwording.h"

#include "overflowstop.h"

#include <utility>

QString wordProgramError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const calc::OverflowStop &stop) {
        return QStringLiteral("Error %1 en tiempo de ejecución:\n\nDesbordamiento.")
            .arg(stop.number());
    } catch (...) {
        return {};
    }
}
