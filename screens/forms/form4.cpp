#include "form4.h"

#include "computations.h"
#include "numbertext.h"

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Label, "Label1", 0, "Introducir Número Natural:", {1560, 1200, 3495, 495}, 0, 13.5},
    {ControlKind::ScrollBar, "HScroll1", -1, "", {5640, 1200, 2055, 375}, 1, 0, {}, 1, 10, 1, 2},
    {ControlKind::TextBox, "Text1", -1, "", {5640, 2280, 3375, 495}, 2},
    {ControlKind::Label, "Label1", 1, "El Producto Recursivo es:", {1560, 2280, 3495, 495}, 3, 13.5},
    {ControlKind::Button, "Command1", 6, "Regresar", {3960, 6000, 3135, 855}, 4, 13.5},
    {ControlKind::TextBox, "Text2", -1, "", {8040, 1200, 975, 375}, 5},
};

} // namespace

Form4::Form4(Navigator &navigator)
    : DemonstrationScreen(navigator, QStringLiteral("Producto Recursivo. Quenrath."), controlTable)
{
}

void Form4::change()
{
    const calc::Int16 number = scrollValue(QStringLiteral("HScroll1"));
    const calc::Int32 product = calc::Producto(number);
    setText(QStringLiteral("Text2"), calc::PlainNumberText(number));
    setText(QStringLiteral("Text1"), calc::PlainNumberText(product));
}
