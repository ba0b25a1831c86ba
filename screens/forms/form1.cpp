#include "form1.h"

#include "navigator.h"

#include <QPushButton>

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Button, "Command1", -1, "Salir", {600, 6120, 3495, 975}, 0, 12},
    {ControlKind::Button, "Command2", -1, "Continuar", {6240, 6120, 3495, 975}, 1, 12},
    {ControlKind::Label, "Label2", -1, "\"Ondaval\"", {3360, 4560, 3735, 615}, 2, 24,
     Qt::AlignHCenter},
    {ControlKind::Label, "Label1", -1, "Brelandia Dpto. de Tesmira Área de Física",
     {2400, 2640, 5655, 1455}, 3, 18, Qt::AlignHCenter},
    {ControlKind::Image, "Image1", -1, "", {4200, 360, 2040, 1800}},
};

// Minimize and close, but no maximize.
constexpr Qt::WindowFlags titleWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

} // namespace

Form1::Form1(Navigator &navigator)
    : Screen(navigator, QStringLiteral("Ondaval. Quenrath."), controlTable, titleWindowFlags)
{
    handle(controls().get<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked,
           [this](bool) { this->navigator().endProgram(); });
    handle(controls().get<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked,
           [this](bool) { this->navigator().show(Form::Form2); });
}

void Form1::unload()
{
    navigator().endProgram();
}
