// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formname.h"
#include "screen.h"

#include <QString>

#include <vector>

// The menu: six buttons that open the demonstrations and "Regresar", all one
// button array, back to the title screen. Each button's row in the menu's
// table names the screen it opens.
class Form2 : public toolkit::Screen {
    Q_OBJECT

public:
    Form2(toolkit::Navigator &navigator, const QString &caption);

    // The Click handler of the array Command1, with the index of the button:
    // any index without a button leads back as Regresar does.
    void dispatch(int index);
    void unload() override;
};

// A button of the menu ("Command1(0)") and the screen it opens.
struct MenuButton {
    QString name;
    Form opens;
};

// The menu's buttons in the order of their indexes, as its table gives them:
// the six demonstrations, then Regresar.
std::vector<MenuButton> menuButtons();
