// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"
#include "screen.h"

#include <map>

// The menu: six buttons that open the demonstrations and "Regresar", all one
// button array, back to the title screen.
class Form2 : public toolkit::Screen {
    Q_OBJECT

public:
    // `opens`: the screen that each index of Command1 opens; Regresar (6)
    // and any index without a screen lead to the title screen.
    Form2(toolkit::Navigator &navigator, const QString &caption, std::map<int, Form> opens);

    // The Click handler of the array Command1, with the index of the button.
    void dispatch(int index);
    void unload() override;

private:
    std::map<int, Form> opens_;
};
