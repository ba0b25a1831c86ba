// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace toolkit {

namespace {

ErrorWording programWording = nullptr;

// Without the program's wording (a program that gives none), what the error
// says of itself.
QString errorMessage(const std::exception_ptr &error)
{
    if (programWording)
        return programWording(error);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return {};
    }
}

bool reporting = false;

void reportAndEnd(const std::exception_ptr &error) noexcept
{
    // An error raised while the box is up (by an event it lets through)
    // ends the program the same way without a second box; so does a failure
    // of the report itself, which must not escape into Qt either.
    if (!reporting) {
        reporting = true;
        try {
            QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                                  errorMessage(error));
            // NOLINTNEXTLINE(bugprone-empty-catch): the program ends below all the same
        } catch (...) {
        }
        reporting = false;
    }
    QCoreApplication::exit(errorExitStatus);
}

} // namespace

void wordErrorsWith(ErrorWording wording)
{
    programWording = wording;
}

bool runHandler(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        reportAndEnd(std::current_exception());
        return false;
    }
}

} // namespace toolkit
