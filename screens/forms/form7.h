// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "singlebarscreen.h"

// The Fibonacci number of rank N for N from 1 to 20, recomputed in full each time.
class Form7 : public SingleBarScreen {
    Q_OBJECT

public:
    Form7(toolkit::Navigator &navigator, const QString &caption);

private:
    std::string result(calc::Int16 number) const override;
};
