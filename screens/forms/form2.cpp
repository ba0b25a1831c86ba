// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "navigator.h"
#include "programlook.h"

#include <QButtonGroup>

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Command1", .index = 0, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Suma Recursiva"),
     .place = {1080, 1800, 3135, 855}, .tabIndex = 0},
    {.name = "Command1", .index = 1, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Producto Recursivo"),
     .place = {5760, 1800, 3135, 855}, .tabIndex = 1},
    {.name = "Command1", .index = 2, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Potencia Recursiva"),
     .place = {1080, 3360, 3135, 855}, .tabIndex = 2},
    {.name = "Command1", .index = 3, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Raiz Cuadrada Recursiva"),
     .place = {5760, 3360, 3135, 855}, .tabIndex = 3},
    {.name = "Command1", .index = 4, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Fibonacci"),
     .place = {1080, 4920, 3135, 795}, .tabIndex = 4},
    {.name = "Command1", .index = 5, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Torres de Hanoi"),
     .place = {5760, 4920, 3135, 855}, .tabIndex = 5},
    {.name = "Label1", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form2", "Programas Recursivos"),
     .place = {2040, 600, 5895, 615}, .tabIndex = 6, .pointSize = 24, .alignment = Qt::AlignHCenter},
    {.name = "Command1", .index = 6, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Regresar"),
     .place = {3360, 6360, 3135, 855}, .tabIndex = 7},
};
// clang-format on

} // namespace

Form2::Form2(Navigator &navigator, const QString &caption, std::map<int, Form> opens)
    : Screen(navigator, caption, staticMetaObject.className(), controlTable, screenLook()),
      opens_(std::move(opens))
{
    handle(controls().buttonArray(QStringLiteral("Command1")), &QButtonGroup::idClicked,
           [this](int index) { dispatch(index); });
}

void Form2::dispatch(int index)
{
    // Regresar, and an index outside the array, which opens nothing, lead
    // to the title screen.
    const auto opened = opens_.find(index);
    navigator().show(opened == opens_.end() ? Form::Form1 : opened->second);
}

void Form2::unload()
{
    navigator().show(Form::Form1);
}
