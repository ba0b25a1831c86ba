// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form4.h"

#include "formname.h"
#include "regresar.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Label1", .index = 0, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form4", "Introducir Número Natural:"),
     .place = {1560, 1200, 3495, 495}, .tabIndex = 0, .pointSize = 13.5},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar,
     .place = {5640, 1200, 2055, 375}, .tabIndex = 1, .labelledBy = "Label1(0)",
     .minimum = 1, .maximum = 10, .largeChange = 2},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .place = {5640, 2280, 3375, 495}, .tabIndex = 2, .labelledBy = "Label1(1)"},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form4", "El Producto Recursivo es:"),
     .place = {1560, 2280, 3495, 495}, .tabIndex = 3, .pointSize = 13.5},
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form4", "Regresar"),
     .place = {3960, 6000, 3135, 855}, .tabIndex = 4, .pointSize = 13.5,
     .opens = Form::Form2},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .place = {8040, 1200, 975, 375}, .tabIndex = 5, .labelledBy = "Label1(0)"},
};
// clang-format on

} // namespace

// SingleBarScreen inherits its constructors, so these arguments reach DemonstrationScreen
// unchanged. What sets this screen apart is its table and result(); the reading of the bar and the
// writing of the boxes are shared.
Form4::Form4(Navigator &navigator, const QString &caption)
    : SingleBarScreen(navigator, caption, staticMetaObject.className(), controlTable)
{
}

// An exception from the product is not caught here: it passes through change() before either box
// is written, so the number and the result on the screen still belong together.
std::string Form4::result(calc::Int16 number) const
{
    // The argument is 16 bits wide but the product outgrows that soon: 7 gives 5040, 8 already
    // 40320, and the bar's end, 10, gives 3628800. With a maximum of 13 it would be 6227020800,
    // too large for 32 bits as well.
    return calc::PlainNumberText(calc::Producto(number));
}
