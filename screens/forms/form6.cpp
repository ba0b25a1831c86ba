// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form6.h"

#include "formname.h"
#include "regresar.h"

#include "computations.h"
#include "numbertext.h"

#include <QLocale>

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form6", "Regresar"),
     .place = {3960, 6000, 3135, 855}, .tabIndex = 0, .pointSize = 13.5,
     .opens = Form::Form2},
    {.name = "Text1", .kind = ControlKind::TextBox,
     .place = {6000, 2280, 3375, 615}, .tabIndex = 1, .labelledBy = "Label1(1)"},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar,
     .place = {6000, 1320, 2055, 375}, .tabIndex = 2, .labelledBy = "Label1(0)",
     .minimum = 1, .maximum = 15, .largeChange = 2},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form6", "La Raíz Cuadrada Recursiva es:"),
     .place = {1440, 2400, 4095, 495}, .tabIndex = 3, .pointSize = 13.5},
    {.name = "Label1", .index = 0, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form6", "Introducir Número Natural:"),
     .place = {1920, 1320, 3495, 495}, .tabIndex = 4, .pointSize = 13.5},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .place = {8400, 1320, 975, 375}, .tabIndex = 5, .labelledBy = "Label1(0)"},
};
// clang-format on

} // namespace

// The class name "Form6" is also the translation context of the captions in the table. The object
// is not yet built at this point, which is why the name comes from the static meta-object that
// Q_OBJECT declares.
Form6::Form6(Navigator &navigator, const QString &caption)
    : SingleBarScreen(navigator, caption, staticMetaObject.className(), controlTable)
{
}

// Overrides the one step that SingleBarScreen::change() leaves open. The locale is asked on each
// call, so no separator is kept in the screen between two moves of the bar.
std::string Form6::result(calc::Int16 number) const
{
    // Only the separator comes from the locale: its digit grouping is not used.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    // Most roots from 1 to 15 have a fraction, so the separator shows: where it is a comma, the
    // root of 2 begins "1,41". It is passed as a UTF-8 string and not as one char because some
    // separators need more than one byte, such as the Arabic U+066B with two.
    return calc::PlainNumberText(calc::SquareRoot(number), separator);
}
