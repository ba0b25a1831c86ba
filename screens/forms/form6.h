// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "singlebarscreen.h"

// The square root of N for N from 1 to 15, with the user's decimal separator.
class Form6 : public SingleBarScreen {
    Q_OBJECT

public:
    Form6(toolkit::Navigator &navigator, const QString &caption);

private:
    std::string result(calc::Int16 number) const override;
};
