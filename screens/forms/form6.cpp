#include "form6.h"

#include "computations.h"
#include "numbertext.h"

#include <QLocale>

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Button, "Command1", 6, "Regresar", {3960, 6000, 3135, 855}, 0, 13.5},
    {ControlKind::TextBox, "Text1", -1, "", {6000, 2280, 3375, 615}, 1},
    {ControlKind::ScrollBar, "HScroll1", -1, "", {6000, 1320, 2055, 375}, 2, 0, {}, 1, 15, 1, 2},
    {ControlKind::Label, "Label1", 1, "La Raíz Cuadrada Recursiva es:", {1440, 2400, 4095, 495}, 3, 13.5},
    {ControlKind::Label, "Label1", 0, "Introducir Número Natural:", {1920, 1320, 3495, 495}, 4, 13.5},
    {ControlKind::TextBox, "Text2", -1, "", {8400, 1320, 975, 375}, 5},
};

} // namespace

Form6::Form6(Navigator &navigator)
    : DemonstrationScreen(navigator, QStringLiteral("Raíz Cuadrada. Quenrath."), controlTable)
{
}

void Form6::change()
{
    const calc::Int16 number = scrollValue(QStringLiteral("HScroll1"));
    const double root = calc::SquareRoot(number);
    // Only the separator comes from the locale: its digit grouping is not used.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    setText(QStringLiteral("Text2"), calc::PlainNumberText(number));
    setText(QStringLiteral("Text1"), calc::PlainNumberText(root, separator));
}
