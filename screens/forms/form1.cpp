// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "formname.h"
#include "navigator.h"
#include "programlook.h"

#include <QPushButton>

using namespace toolkit;

namespace {

// clang-format off
// The title word and the institution's name are proper names: the same in
// every language, so not marked for translation.
const std::vector<ControlRow> controlTable = {
    {.name = "Command1", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form1", "Salir"),
     .place = {600, 6120, 3495, 975}, .tabIndex = 0, .pointSize = 12},
    {.name = "Command2", .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form1", "Continuar"),
     .place = {6240, 6120, 3495, 975}, .tabIndex = 1, .pointSize = 12,
     .opens = Form::Form2},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "\"Ondaval\"",
     .place = {3360, 4560, 3735, 615}, .tabIndex = 2, .pointSize = 24, .alignment = Qt::AlignHCenter},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "Brelandia Dpto. de Tesmira Área de Física",
     .place = {2400, 2640, 5655, 1455}, .tabIndex = 3, .pointSize = 18, .alignment = Qt::AlignHCenter},
    {.name = "Image1", .kind = ControlKind::Image, .place = {4200, 360, 2040, 1800},
     .picture = emblem},
};
// clang-format on

// Minimize and close, but no maximize.
constexpr Qt::WindowFlags titleWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

} // namespace

// The class name, "Form1", is passed as the context and must match the one in the table's
// QT_TRANSLATE_NOOP marks, or the captions' translations would not be found. The title screen also
// passes its own window flags.
Form1::Form1(Navigator &navigator, const QString &caption)
    : Screen(navigator, caption, staticMetaObject.className(), controlTable, screenLook(),
             titleWindowFlags)
{
    // The constructor's parameter hides the navigator() method, so the handlers reach it through
    // this->.
    handle(controls().get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked,
           [this](bool) { this->navigator().endProgram(); });
    // The target is looked up in the table on each click: Command2's row names Form2, so changing
    // that row is enough to lead elsewhere.
    handle(controls().get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked,
           [this](bool) { this->navigator().show(controls().opens(QStringLiteral("Command2"))); });
}

// Leaving the title screen ends the program just as "Salir" does. It has to be asked for
// explicitly, since Application turns off quitting when the last window closes.
void Form1::unload()
{
    navigator().endProgram();
}
