// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formname.h"

// The digit is the enumerator's value: Form3 is 3 and gives "Form3".
QString formName(Form form)
{
    return QStringLiteral("Form%1").arg(static_cast<int>(form));
}

// Tries each form's whole name, so "form3" and "Form9" give none.
std::optional<Form> formNamed(QStringView name)
{
    for (int number = static_cast<int>(Form::Form1); number <= static_cast<int>(lastForm); ++number)
        if (name == formName(static_cast<Form>(number)))
            return static_cast<Form>(number);
    return std::nullopt;
}
