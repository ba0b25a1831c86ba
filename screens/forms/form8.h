// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demonstrationscreen.h"
#include "hanoi.h"

// The Towers of Hanoi: every move that carries 1 to 10 discs from peg A to
// peg C over peg B, one line per move.
class Form8 : public DemonstrationScreen {
    Q_OBJECT

public:
    Form8(toolkit::Navigator &navigator, const QString &caption);

    void load() override;
    void change() override;

private:
    calc::MoveWording wording_; // the move lines in the user's language
};
