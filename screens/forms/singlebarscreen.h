// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demonstrationscreen.h"

#include <string>

// A demonstration with one scroll bar and one result (the sum, the product,
// the square root and Fibonacci): its Change reads HScroll1, computes the
// result, and only then writes the number into Text2 and the result into
// Text1, so that a computation that fails writes nothing.
class SingleBarScreen : public DemonstrationScreen {
    Q_OBJECT

public:
    using DemonstrationScreen::DemonstrationScreen;

    void change() final;

protected:
    // The text of the screen's result for the number on the bar.
    virtual std::string result(calc::Int16 number) const = 0;
};
