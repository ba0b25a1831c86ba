// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

// The title screen: the emblem and name of the institution, the program's
// title word, "Salir" to end the program and "Continuar" to go on to the menu.
class Form1 : public toolkit::Screen {
    Q_OBJECT

public:
    Form1(toolkit::Navigator &navigator, const QString &caption);

    void unload() override;
};
