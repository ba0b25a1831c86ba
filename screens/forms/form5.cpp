// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form5.h"

#include "formname.h"
#include "regresar.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

// HScroll2 keeps the default large change of 1.
// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form5", "Regresar"),
     .place = {3960, 6000, 3135, 855}, .tabIndex = 0, .pointSize = 13.5,
     .opens = Form::Form2},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .place = {5640, 2880, 3375, 615}, .tabIndex = 1, .labelledBy = "Label1(1)"},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar,
     .place = {5640, 1200, 2055, 375}, .tabIndex = 2, .labelledBy = "Label1(0)",
     .minimum = 1, .maximum = 5, .largeChange = 2},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form5", "La Potencia Recursiva es:"),
     .place = {1560, 3000, 3495, 495}, .tabIndex = 3, .pointSize = 13.5},
    {.name = "Label1", .index = 0, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form5", "Introducir Número Natural:"),
     .place = {1560, 1200, 3495, 495}, .tabIndex = 4, .pointSize = 13.5},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .place = {8040, 1200, 975, 375}, .tabIndex = 5, .labelledBy = "Label1(0)"},
    {.name = "Text3", .kind = ControlKind::TextBox,
     .place = {8040, 2040, 975, 375}, .tabIndex = 6, .labelledBy = "Label2"},
    {.name = "HScroll2", .kind = ControlKind::ScrollBar,
     .place = {5640, 2040, 2055, 375}, .tabIndex = 7, .labelledBy = "Label2",
     .minimum = 1, .maximum = 5},
    {.name = "Label2", .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form5", "Introducir Potencia:"),
     .place = {1560, 2040, 3495, 495}, .tabIndex = 8, .pointSize = 13.5},
};
// clang-format on

} // namespace

// The base is DemonstrationScreen and not SingleBarScreen, whose change() is final and hands a
// single number to result(); two bars need a change() of their own.
Form5::Form5(Navigator &navigator, const QString &caption)
    : DemonstrationScreen(navigator, caption, staticMetaObject.className(), controlTable)
{
}

// Takes both operands from the bars, computes, and then writes. The controls are found by the
// names in the table, so a control renamed there must be renamed here too.
void Form5::change()
{
    // Whichever bar moved, both are read and all three boxes rewritten.
    const calc::Int16 base = scrollValue(QStringLiteral("HScroll1"));
    const calc::Int16 exponent = scrollValue(QStringLiteral("HScroll2"));
    // The order of the arguments matters: base 2 with exponent 3 gives 8, the other way round 9.
    // The largest power the two bars allow is 5 to the 5th, 3125. It is computed before the first
    // setText, so that an exception leaves all three boxes as they were.
    const calc::Int32 power = calc::Potencia(base, exponent);
    // Text2 stands beside HScroll1 and shows the base.
    setText(QStringLiteral("Text2"), calc::PlainNumberText(base));
    // Text3 stands beside HScroll2 and shows the exponent.
    setText(QStringLiteral("Text3"), calc::PlainNumberText(exponent));
    // Text1 holds the result, although it comes before the other two boxes in the table.
    setText(QStringLiteral("Text1"), calc::PlainNumberText(power));
}
