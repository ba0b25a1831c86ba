// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

// The menu: six buttons that open the demonstrations and "Regresar", all one
// button array, back to the title screen.
class Form2 : public toolkit::Screen {
    Q_OBJECT

public:
    explicit Form2(toolkit::Navigator &navigator);

    // The Click handler of the array Command1, with the index of the button.
    void dispatch(int index);
    void unload() override;
};
