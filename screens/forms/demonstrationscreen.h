// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberkinds.h"
#include "screen.h"

#include <string>

class QScrollBar;

// What the six demonstration screens share: "Regresar" (Command1(regresarIndex)) and the
// close box return to the screen that Regresar's row opens, the menu, and every move of a scroll
// bar runs the screen's Change. Load writes " 1" into each text box, the number 1 in its padded
// form; Change writes the plain forms.
class DemonstrationScreen : public toolkit::Screen {
    Q_OBJECT

public:
    DemonstrationScreen(toolkit::Navigator &navigator, const QString &caption, const char *context,
                        const std::vector<toolkit::ControlRow> &table);

    void load() override;
    void unload() override;

    // The Change of the screen's scroll bars: reads them, computes, and only
    // then writes the texts.
    virtual void change() = 0;

protected:
    calc::Int16 scrollValue(const QString &name) const;
    void setText(const QString &name, const std::string &text);
};
