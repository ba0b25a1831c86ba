// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form8.h"

#include "formname.h"
#include "regresar.h"

#include "hanoi.h"
#include "multilinetextbox.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

// clang-format off
const std::vector<ControlRow> controlTable = {
    {.name = "Label1", .index = 0, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form8", "Introducir Número de discos:"),
     .place = {1080, 720, 3855, 495}, .tabIndex = 3, .pointSize = 13.5},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar,
     .place = {5520, 720, 2055, 375}, .tabIndex = 1, .labelledBy = "Label1(0)",
     .minimum = 1, .maximum = 10, .largeChange = 2},
    {.name = "Text2", .kind = ControlKind::TextBox,
     .place = {7920, 720, 975, 375}, .tabIndex = 4, .labelledBy = "Label1(0)"},
    {.name = "Label1", .index = 1, .kind = ControlKind::Label,
     .caption = QT_TRANSLATE_NOOP("Form8", "El orden de movimiento de los discos es:"),
     .place = {2400, 2400, 5415, 495}, .tabIndex = 2, .pointSize = 13.5},
    {.name = "Text1", .kind = ControlKind::MultiLineTextBox,
     .place = {2400, 3480, 5415, 375}, .tabIndex = 5, .labelledBy = "Label1(1)"},
    {.name = "Command1", .index = regresarIndex, .kind = ControlKind::Button,
     .caption = QT_TRANSLATE_NOOP("Form8", "Regresar"),
     .place = {3720, 5880, 3135, 855}, .tabIndex = 0, .pointSize = 13.5,
     .opens = Form::Form2},
};
// clang-format on

// A translation that lost one of the three parts of the move line would
// write wrong moves; the Spanish stands in for it.
calc::MoveWording wordingOf(const QString &pattern)
{
    return calc::MoveWording::fromPattern(pattern.toStdString())
        .value_or(calc::spanishMoveWording());
}

} // namespace

Form8::Form8(Navigator &navigator, const QString &caption)
    : DemonstrationScreen(navigator, caption, staticMetaObject.className(), controlTable),
      //: One move of the list: %1 is the disc's number, %2 the peg that it
      //: leaves and %3 the peg that it goes to (the pegs are A, B and C).
      wording_(wordingOf(tr("Mover disco %1 desde %2 hasta %3")))
{
}

void Form8::load()
{
    DemonstrationScreen::load(); // " 1" in the disc-count box
    // The first move for one disc: the list's one line, without its line end.
    std::string first = calc::MoveLine(1, "A", "C", wording_);
    first.resize(first.size() - calc::LineEnd.size());
    controls()
        .get<MultiLineTextBox>(QStringLiteral("Text1"))
        ->setText(QString::fromStdString(first));
}

void Form8::change()
{
    const calc::Int16 discs = scrollValue(QStringLiteral("HScroll1"));
    setText(QStringLiteral("Text2"), calc::PaddedNumberText(discs));
    // Hanoi reads and replaces the whole move text once per line. No other
    // event runs until it returns, so the move text is held in a string
    // meanwhile, starting empty as the emptied box would, and put into the
    // box once, instead of laying out the growing list in the widget once
    // for every line.
    calc::StringMoveText moveText;
    calc::Hanoi(discs, "A", "C", "B", moveText, wording_);
    controls()
        .get<MultiLineTextBox>(QStringLiteral("Text1"))
        ->setText(QString::fromStdString(moveText.text()));
}
