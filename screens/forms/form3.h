// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "singlebarscreen.h"

// The recursive sum: 0 + 1 + ... + N for N from 1 to 100.
class Form3 : public SingleBarScreen {
    Q_OBJECT

public:
    Form3(toolkit::Navigator &navigator, const QString &caption);

private:
    std::string result(calc::Int16 number) const override;
};
