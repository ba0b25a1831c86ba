// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's tour, as its tables give it: from the title screen to the
// menu, from the menu to each demonstration and back, and from the menu back
// to the title screen.
#include "probetour.h"

#include "form2.h"
#include "screen.h"
#include "screenlist.h"

#include <QAbstractButton>
#include <QApplication>

QStringList tourScreens()
{
    const QString menu = formName(Form::Form2);
    QStringList screens{menu};
    for (Form demonstration : demonstrations())
        screens << formName(demonstration) << menu;
    screens << formName(firstScreen);
    return screens;
}

QStringList changeScreens()
{
    return {formName(Form::Form2), formName(demonstrations().front())};
}

QAbstractButton *buttonOpening(const QString &screen)
{
    const std::optional<Form> opened = formNamed(screen);
    if (!opened)
        return nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *shown = qobject_cast<toolkit::Screen *>(window); shown && shown->isVisible()) {
            const QString button = shown->controls().buttonOpening(*opened);
            return button.isEmpty() ? nullptr : shown->controls().get<QAbstractButton>(button);
        }
    return nullptr;
}
