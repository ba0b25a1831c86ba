// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a real screen for a control it does not have ("name"), for one of
// its controls as the wrong type ("type") or for a button array it does not
// have ("array"), or makes the controls of a table that names one control
// twice ("duplicate"): each is a mistake in the program, which must stop at
// once with the name in the message.
#include "application.h"
#include "controls.h"
#include "screenlist.h"
#include "scrollbar.h"

#include <QLineEdit>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    const char *mistake = argc > 1 ? argv[1] : "name";
    if (std::strcmp(mistake, "duplicate") == 0) {
        QWidget screen;
        const std::vector<toolkit::ControlRow> table = {
            {.name = "Text1", .kind = toolkit::ControlKind::TextBox, .tabIndex = 0},
            {.name = "Text1", .kind = toolkit::ControlKind::TextBox, .tabIndex = 1},
        };
        toolkit::Controls controls(&screen, "Duplicate", table);
        return 0;
    }
    toolkit::Navigator navigator(makeScreen, firstScreen);
    const auto screen = makeScreen(Form::Form3, navigator);
    if (std::strcmp(mistake, "type") == 0)
        screen->controls().get<QLineEdit>(QStringLiteral("HScroll1"));
    else if (std::strcmp(mistake, "array") == 0)
        screen->controls().buttonArray(QStringLiteral("Comand1"));
    else
        screen->controls().get<toolkit::ScrollBar>(QStringLiteral("HScrol1"));
    return 0;
}
