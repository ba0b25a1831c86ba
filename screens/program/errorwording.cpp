// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorwording.h"

#include "overflowstop.h"

#include <QCoreApplication>

#include <utility>

QString wordProgramError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const calc::OverflowStop &stop) {
        //: The message box of an overflow in a computation; %1 is the
        //: error's number.
        return QCoreApplication::translate("ErrorWording",
                                           "Error %1 en tiempo de ejecución:\n\nDesbordamiento.")
            .arg(stop.number());
    } catch (const std::exception &other) {
        //: The message box of an error in the program; %1 is what the
        //: error says of itself.
        return QCoreApplication::translate("ErrorWording", "Error en tiempo de ejecución:\n\n%1")
            .arg(QString::fromUtf8(other.what()));
    } catch (...) {
        return QCoreApplication::translate("ErrorWording", "Error en tiempo de ejecución.");
    }
}
