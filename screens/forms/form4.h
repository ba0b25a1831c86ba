// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "singlebarscreen.h"

// The recursive product, the factorial of N for N from 1 to 10.
class Form4 : public SingleBarScreen {
    Q_OBJECT

public:
    Form4(toolkit::Navigator &navigator, const QString &caption);

private:
    std::string result(calc::Int16 number) const override;
};
