// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a real screen for a control it does not have, by type ("name") or
// as a plain widget ("widget"), for one of its controls as the wrong type
// ("type") or for a button array it does not have ("array"), or makes the
// controls of a table that names one control twice ("duplicate"), gives a
// tab index to a control that takes no focus ("unfocused"), gives two
// controls one tab index ("same_tab"), or has a control that is no button
// open a screen ("opens"): each is a mistake in the program, which must stop
// at once with the name in the message.
#include "application.h"
#include "controls.h"
#include "screenlist.h"
#include "scrollbar.h"

#include <QLineEdit>
#include <QWidget>

#include <cstring>
#include <map>
#include <string>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    const char *mistake = argc > 1 ? argv[1] : "name";
    using toolkit::ControlKind;
    const std::map<std::string, std::vector<toolkit::ControlRow>> wrongTables = {
        {"duplicate",
         {{.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 0},
          {.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 1}}},
        {"unfocused",
         {{.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 0},
          {.name = "Image1", .kind = ControlKind::Image, .tabIndex = 1}}},
        {"same_tab",
         {{.name = "Text1", .kind = ControlKind::TextBox, .tabIndex = 1},
          {.name = "Label1", .kind = ControlKind::Label, .tabIndex = 0},
          {.name = "Text2", .kind = ControlKind::TextBox, .tabIndex = 1}}},
        {"opens",
         {{.name = "Label1", .kind = ControlKind::Label, .tabIndex = 0, .opens = Form::Form2}}},
    };
    if (const auto wrong = wrongTables.find(mistake); wrong != wrongTables.end()) {
        QWidget screen;
        toolkit::Controls controls(&screen, "WrongTable", wrong->second);
        return 0;
    }
    toolkit::Navigator navigator(makeScreen, firstScreen);
    const auto screen = makeScreen(Form::Form3, navigator);
    if (std::strcmp(mistake, "type") == 0)
        screen->controls().get<QLineEdit>(QStringLiteral("HScroll1"));
    else if (std::strcmp(mistake, "array") == 0)
        screen->controls().buttonArray(QStringLiteral("Comand1"));
    else if (std::strcmp(mistake, "widget") == 0)
        screen->controls().widget(QStringLiteral("Text9"));
    else
        screen->controls().get<toolkit::ScrollBar>(QStringLiteral("HScrol1"));
    return 0;
}
