#include "form5.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

// HScroll2 keeps the default large change of 1.
const std::vector<ControlRow> controlTable = {
    {ControlKind::Button, "Command1", 6, "Regresar", {3960, 6000, 3135, 855}, 0, 13.5},
    {ControlKind::TextBox, "Text1", -1, "", {5640, 2880, 3375, 615}, 1},
    {ControlKind::ScrollBar, "HScroll1", -1, "", {5640, 1200, 2055, 375}, 2, 0, {}, 1, 5, 1, 2},
    {ControlKind::Label, "Label1", 1, "La Potencia Recursiva es:", {1560, 3000, 3495, 495}, 3, 13.5},
    {ControlKind::Label, "Label1", 0, "Introducir Número Natural:", {1560, 1200, 3495, 495}, 4, 13.5},
    {ControlKind::TextBox, "Text2", -1, "", {8040, 1200, 975, 375}, 5},
    {ControlKind::TextBox, "Text3", -1, "", {8040, 2040, 975, 375}, 6},
    {ControlKind::ScrollBar, "HScroll2", -1, "", {5640, 2040, 2055, 375}, 7, 0, {}, 1, 5, 1, 1},
    {ControlKind::Label, "Label2", -1, "Introducir Potencia:", {1560, 2040, 3495, 495}, 8, 13.5},
};

} // namespace

Form5::Form5(Navigator &navigator)
    : DemonstrationScreen(navigator, QStringLiteral("Potencia Recursiva. Quenrath."), controlTable)
{
}

void Form5::change()
{
    // Whichever bar moved, both are read and all three boxes rewritten.
    const calc::Int16 base = scrollValue(QStringLiteral("HScroll1"));
    const calc::Int16 exponent = scrollValue(QStringLiteral("HScroll2"));
    const calc::Int32 power = calc::Potencia(base, exponent);
    setText(QStringLiteral("Text2"), calc::PlainNumberText(base));
    setText(QStringLiteral("Text3"), calc::PlainNumberText(exponent));
    setText(QStringLiteral("Text1"), calc::PlainNumberText(power));
}
