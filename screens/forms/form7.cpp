// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form7.h"

#include "formname.h"
#include "regresar.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form7", "Regresar"),
     .place = {3840, 6000, 3135, 855}, .tabIndex = 0, .pointSize = 13.5,
     .opens = Form::Form2},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .place = {5520, 2040, 3375, 615}, .tabIndex = 1, .labelledBy = "Label1(1)"},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar,
     .place = {5520, 1080, 2055, 375}, .tabIndex = 2, .labelledBy = "Label1(0)",
     .minimum = 1, .maximum = 20, .largeChange = 2},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form7", "La Serie de Fibonacci es:"),
     .place = {1440, 2160, 3255, 495}, .tabIndex = 3, .pointSize = 13.5},
    {.name = "Label1", .index = 0, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form7", "Introducir Número Natural:"),
     .place = {1440, 1080, 3495, 495}, .tabIndex = 4, .pointSize = 13.5},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .place = {7920, 1080, 975, 375}, .tabIndex = 5, .labelledBy = "Label1(0)"},
};
// clang-format on

} // namespace

// The table is a constant of this source file, shared by every Form7 that is made and alive longer
// than any of them. Its HScroll1, Text1 and Text2 are the names that the inherited change() looks
// for.
Form7::Form7(Navigator &navigator, const QString &caption)
    : SingleBarScreen(navigator, caption, staticMetaObject.className(), controlTable)
{
}

// Depends on nothing but number: no earlier result is kept in the screen, so the bar may jump
// forwards or back in any order and the same position gives the same text.
std::string Form7::result(calc::Int16 number) const
{
    // In the usual numbering, where ranks 1 and 2 both give 1, the bar's end, 20, gives 6765. The
    // numbers grow fast: rank 24 is 46368, past 16 bits with a sign, which matters if the maximum
    // is raised.
    return calc::PlainNumberText(calc::Fibonacci(number));
}
