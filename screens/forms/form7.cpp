#include "form7.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Button, "Command1", 6, "Regresar", {3840, 6000, 3135, 855}, 0, 13.5},
    {ControlKind::TextBox, "Text1", -1, "", {5520, 2040, 3375, 615}, 1},
    {ControlKind::ScrollBar, "HScroll1", -1, "", {5520, 1080, 2055, 375}, 2, 0, {}, 1, 20, 1, 2},
    {ControlKind::Label, "Label1", 1, "La Serie de Fibonacci es:", {1440, 2160, 3255, 495}, 3, 13.5},
    {ControlKind::Label, "Label1", 0, "Introducir Número Natural:", {1440, 1080, 3495, 495}, 4, 13.5},
    {ControlKind::TextBox, "Text2", -1, "", {7920, 1080, 975, 375}, 5},
};

} // namespace

Form7::Form7(Navigator &navigator)
    : DemonstrationScreen(navigator, QStringLiteral("Serie de Fibonacci. Quenrath."), controlTable)
{
}

void Form7::change()
{
    const calc::Int16 number = scrollValue(QStringLiteral("HScroll1"));
    const calc::Int16 fibonacci = calc::Fibonacci(number);
    setText(QStringLiteral("Text2"), calc::PlainNumberText(number));
    setText(QStringLiteral("Text1"), calc::PlainNumberText(fibonacci));
}
