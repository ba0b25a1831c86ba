#include "form8.h"

#include "hanoi.h"
#include "multilinetextbox.h"
#include "numbertext.h"
#include "textboxmovetext.h"

using namespace toolkit;

namespace {

const std::vector<ControlRow> controlTable = {
    {ControlKind::Label, "Label1", 0, "Introducir Número de discos:", {1080, 720, 3855, 495}, 3, 13.5},
    {ControlKind::ScrollBar, "HScroll1", -1, "", {5520, 720, 2055, 375}, 1, 0, {}, 1, 10, 1, 2},
    {ControlKind::TextBox, "Text2", -1, "", {7920, 720, 975, 375}, 4},
    {ControlKind::Label, "Label1", 1, "El orden de movimiento de los discos es:", {2400, 2400, 5415, 495}, 2, 13.5},
    {ControlKind::MultiLineTextBox, "Text1", -1, "", {2400, 3480, 5415, 375}, 5},
    {ControlKind::Button, "Command1", 6, "Regresar", {3720, 5880, 3135, 855}, 0, 13.5},
};

} // namespace

Form8::Form8(Navigator &navigator)
    : DemonstrationScreen(navigator, QStringLiteral("Torres de Hanoi. Quenrath."), controlTable)
{
}

void Form8::load()
{
    setText(QStringLiteral("Text2"), calc::PaddedNumberText(1));
    TextBoxMoveText moves(*controls().get<MultiLineTextBox>(QStringLiteral("Text1")));
    moves.replace(moves.read() + "Mover disco 1 desde A hasta C");
}

void Form8::change()
{
    const calc::Int16 discs = scrollValue(QStringLiteral("HScroll1"));
    setText(QStringLiteral("Text2"), calc::PaddedNumberText(discs));
    // Hanoi reads and replaces the whole move text once per line. No other
    // event runs until it returns, so the move text is held in a string
    // meanwhile, starting empty as the emptied box would, and put into the
    // box once: laying out the growing list in the widget a thousand times
    // would take the better part of a second.
    calc::StringMoveText moveText;
    calc::Hanoi(discs, "A", "C", "B", moveText);
    controls().get<MultiLineTextBox>(QStringLiteral("Text1"))
        ->setText(QString::fromStdString(moveText.text()));
}
