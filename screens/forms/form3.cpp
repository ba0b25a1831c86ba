#include "form3.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Label, "Label1", 0, "Introducir Número Natural:", {1440, 840, 3495, 495}, 0, 13.5},
    {ControlKind::ScrollBar, "HScroll1", -1, "", {5520, 840, 2055, 375}, 1, 0, {}, 1, 100, 1, 2},
    {ControlKind::TextBox, "Text1", -1, "", {5520, 1800, 3375, 615}, 2},
    {ControlKind::Label, "Label1", 1, "La Suma Recursiva es:", {1440, 1920, 3495, 495}, 3, 13.5},
    {ControlKind::Button, "Command1", 6, "Regresar", {3720, 6000, 3135, 855}, 4, 13.5},
    {ControlKind::TextBox, "Text2", -1, "", {7920, 840, 975, 375}, 5},
};

} // namespace

Form3::Form3(Navigator &navigator)
    : DemonstrationScreen(navigator, QStringLiteral("Suma Recursiva. Quenrath"), controlTable)
{
}

void Form3::change()
{
    const calc::Int16 number = scrollValue(QStringLiteral("HScroll1"));
    const calc::Int32 sum = calc::Suma(number);
    setText(QStringLiteral("Text2"), calc::PlainNumberText(number));
    setText(QStringLiteral("Text1"), calc::PlainNumberText(sum));
}
