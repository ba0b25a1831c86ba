// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "navigator.h"
#include "programlook.h"
#include "regresar.h"

#include <QButtonGroup>

#include <map>

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Command1", .index = 0, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Suma Recursiva"),
     .place = {1080, 1800, 3135, 855}, .tabIndex = 0, .opens = Form::Form3},
    {.name = "Command1", .index = 1, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Producto Recursivo"),
     .place = {5760, 1800, 3135, 855}, .tabIndex = 1, .opens = Form::Form4},
    {.name = "Command1", .index = 2, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Potencia Recursiva"),
     .place = {1080, 3360, 3135, 855}, .tabIndex = 2, .opens = Form::Form5},
    {.name = "Command1", .index = 3, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Raiz Cuadrada Recursiva"),
     .place = {5760, 3360, 3135, 855}, .tabIndex = 3, .opens = Form::Form6},
    {.name = "Command1", .index = 4, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Fibonacci"),
     .place = {1080, 4920, 3135, 795}, .tabIndex = 4, .opens = Form::Form7},
    {.name = "Command1", .index = 5, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Torres de Hanoi"),
     .place = {5760, 4920, 3135, 855}, .tabIndex = 5, .opens = Form::Form8},
    {.name = "Label1", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form2", "Programas Recursivos"),
     .place = {2040, 600, 5895, 615}, .tabIndex = 6, .pointSize = 24, .alignment = Qt::AlignHCenter},
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form2", "Regresar"),
     .place = {3360, 6360, 3135, 855}, .tabIndex = 7, .opens = Form::Form1},
};
// clang-format on

// The menu's way back: "Regresar", which the close box follows too.
const QString regresar = controlName("Command1", regresarIndex);

} // namespace

// The class name is the context for the captions and must stay equal to the "Form2" in the table's
// marks.
Form2::Form2(Navigator &navigator, const QString &caption)
    : Screen(navigator, caption, staticMetaObject.className(), controlTable, screenLook())
{
    // One handler serves the whole array: the id of the clicked button is taken as its index in
    // the table, so a new button needs a row but no new connection.
    handle(controls().buttonArray(QStringLiteral("Command1")), &QButtonGroup::idClicked,
           [this](int index) { dispatch(index); });
}

// Index 0 builds the name of the first button, whose row opens Form3; regresarIndex leads to
// Form1.
void Form2::dispatch(int index)
{
    // Each button opens the screen its row names; an index outside the
    // array, which opens nothing, leads where Regresar does.
    const QString button = controlName("Command1", index);
    // The name is tested with has() before its row is asked for a target, so opens() gets a name
    // that exists.
    navigator().show(controls().opens(controls().has(button) ? button : regresar));
}

// Goes by the same row as the "Regresar" button, so both ways back keep the same target.
void Form2::unload()
{
    navigator().show(controls().opens(regresar));
}

// Lists the buttons that open a screen, in order of index. It reads the static table alone, so no
// Form2 has to exist. Regresar is part of the list, because its row opens Form1 like the others
// open theirs; Label1 opens nothing and is left out.
std::vector<MenuButton> menuButtons()
{
    // The map sorts by index whatever the order of the rows. The index is the whole key and
    // emplace keeps the first entry, so a second opening row with the same index would be dropped,
    // even under another name.
    std::map<int, MenuButton> byIndex;
    for (const ControlRow &row : controlTable)
        if (row.opens)
            byIndex.emplace(row.index,
                            MenuButton{.name = controlName(row.name, row.index),
                                       .opens = row.opens->as<Form>()});
    std::vector<MenuButton> buttons;
    buttons.reserve(byIndex.size());
    // Iteration runs in ascending index, which gives the result its order.
    for (const auto &[index, button] : byIndex)
        buttons.push_back(button);
    return buttons;
}
