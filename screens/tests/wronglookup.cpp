// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a real screen for a control it does not have ("name") or for one of
// its controls as the wrong type ("type"): either is a mistake in the
// program, which must stop at once with the control's name in the message.
#include "application.h"
#include "formfactory.h"
#include "scrollbar.h"

#include <QLineEdit>

#include <cstring>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(createForm);
    const auto screen = createForm(toolkit::Form::Form3, navigator);
    if (argc > 1 && std::strcmp(argv[1], "type") == 0)
        screen->controls().get<QLineEdit>(QStringLiteral("HScroll1"));
    else
        screen->controls().get<toolkit::ScrollBar>(QStringLiteral("HScrol1"));
    return 0;
}
