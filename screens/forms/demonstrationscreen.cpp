// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demonstrationscreen.h"

#include "navigator.h"
#include "numbertext.h"
#include "programlook.h"
#include "regresar.h"
#include "scrollbar.h"

#include <QButtonGroup>
#include <QLineEdit>

using namespace toolkit;

// Wires up what the demonstration screens have in common, leaving the computation to the derived
// class. A click in the Command1 array goes to unload(), which shows the screen named in
// Regresar's row, and a new scroll bar value goes to the derived change(). That method can read
// the bars through scrollValue() and write its results through setText(), both of which find a
// control by name.
DemonstrationScreen::DemonstrationScreen(Navigator &navigator, const QString &caption,
                                         const char *context, const std::vector<ControlRow> &table)
    : Screen(navigator, caption, context, table, screenLook())
{
    handle(controls().buttonArray(QStringLiteral("Command1")), &QButtonGroup::idClicked,
           [this](int) { unload(); });
    // change() is pure virtual while this constructor runs, so it is called from the handler and
    // not from here.
    for (ScrollBar *bar : findChildren<ScrollBar *>(QString(), Qt::FindDirectChildrenOnly))
        handle(bar, &ScrollBar::valueChanged, [this](int) { change(); });
}

void DemonstrationScreen::load()
{
    const std::string one = calc::PaddedNumberText(1);
    // Reaches just the text boxes placed directly on the screen, not those nested inside another
    // control.
    for (QLineEdit *box : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        box->setText(QString::fromStdString(one));
}

// Regresar and the close box lead back to the menu, which Regresar's row
// names.
void DemonstrationScreen::unload()
{
    navigator().show(controls().opens(controlName("Command1", regresarIndex)));
}

calc::Int16 DemonstrationScreen::scrollValue(const QString &name) const
{
    // The bars' ranges lie well inside 16 bits.
    return static_cast<calc::Int16>(controls().get<ScrollBar>(name)->value());
}

void DemonstrationScreen::setText(const QString &name, const std::string &text)
{
    controls().get<QLineEdit>(name)->setText(QString::fromStdString(text));
}
