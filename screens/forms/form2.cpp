#include "form2.h"

#include "navigator.h"

#include <QButtonGroup>

#include <array>

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Button, "Command1", 0, "Suma Recursiva", {1080, 1800, 3135, 855}, 0},
    {ControlKind::Button, "Command1", 1, "Producto Recursivo", {5760, 1800, 3135, 855}, 1},
    {ControlKind::Button, "Command1", 2, "Potencia Recursiva", {1080, 3360, 3135, 855}, 2},
    {ControlKind::Button, "Command1", 3, "Raiz Cuadrada Recursiva", {5760, 3360, 3135, 855}, 3},
    {ControlKind::Button, "Command1", 4, "Fibonacci", {1080, 4920, 3135, 795}, 4},
    {ControlKind::Button, "Command1", 5, "Torres de Hanoi", {5760, 4920, 3135, 855}, 5},
    {ControlKind::Label, "Label1", -1, "Programas Recursivos", {2040, 600, 5895, 615}, 6, 24,
     Qt::AlignHCenter},
    {ControlKind::Button, "Command1", 6, "Regresar", {3360, 6360, 3135, 855}, 7},
};

// The screen each index of Command1 opens.
constexpr std::array<Form, 7> destinations = {Form::Form3, Form::Form4, Form::Form5, Form::Form6,
                                              Form::Form7, Form::Form8, Form::Form1};

} // namespace

Form2::Form2(Navigator &navigator)
    : Screen(navigator, QStringLiteral("Ondaval. Quenrath."), controlTable)
{
    handle(controls().buttonArray(QStringLiteral("Command1")), &QButtonGroup::idClicked,
           [this](int index) { dispatch(index); });
}

void Form2::dispatch(int index)
{
    // An index outside the array opens nothing and leads to the title screen.
    if (index >= 0 && index < static_cast<int>(destinations.size()))
        navigator().show(destinations[static_cast<std::size_t>(index)]);
    else
        navigator().show(Form::Form1);
}

void Form2::unload()
{
    navigator().show(Form::Form1);
}
