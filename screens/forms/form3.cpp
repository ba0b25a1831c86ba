// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form3.h"

#include "formname.h"
#include "regresar.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Label1", .index = 0, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form3", "Introducir Número Natural:"),
     .place = {1440, 840, 3495, 495}, .tabIndex = 0, .pointSize = 13.5},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar,
     .place = {5520, 840, 2055, 375}, .tabIndex = 1, .labelledBy = "Label1(0)",
     .minimum = 1, .maximum = 100, .largeChange = 2},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .place = {5520, 1800, 3375, 615}, .tabIndex = 2, .labelledBy = "Label1(1)"},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form3", "La Suma Recursiva es:"),
     .place = {1440, 1920, 3495, 495}, .tabIndex = 3, .pointSize = 13.5},
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form3", "Regresar"),
     .place = {3720, 6000, 3135, 855}, .tabIndex = 4, .pointSize = 13.5,
     .opens = Form::Form2},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .place = {7920, 840, 975, 375}, .tabIndex = 5, .labelledBy = "Label1(0)"},
};
// clang-format on

} // namespace

// The class name goes to the base before this object exists, so it is read from the static
// staticMetaObject; the virtual metaObject() could not be called yet. It gives "Form3", the same
// text as the context in the QT_TRANSLATE_NOOP entries of controlTable, so a change to one calls
// for a look at the other.
Form3::Form3(Navigator &navigator, const QString &caption)
    : SingleBarScreen(navigator, caption, staticMetaObject.className(), controlTable)
{
}

// SingleBarScreen::change() calls this with the value of HScroll1, so the bar's row in the table
// sets the range of number. It returns text and touches no control.
std::string Form3::result(calc::Int16 number) const
{
    // At the bar's end, 100, the sum is 100 * 101 / 2 = 5050. A maximum above 255 would take it
    // past 32767, the most that 16 bits with a sign can hold.
    return calc::PlainNumberText(calc::Suma(number));
}
