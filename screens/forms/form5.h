// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demonstrationscreen.h"

// The recursive power: a base and an exponent, each from 1 to 5.
class Form5 : public DemonstrationScreen {
    Q_OBJECT

public:
    Form5(toolkit::Navigator &navigator, const QString &caption);

    void change() override;
};
