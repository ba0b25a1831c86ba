// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where every control of every screen stands, in pixels from the top
// left corner of its screen's client area, one control a line:
//   Form2 Command1(0) 72 120 209 57
// The end-to-end scripts click the real program's controls at these places,
// so the layout is written only in the screens' own tables.
#include "application.h"
#include "formfactory.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(createForm);
    QTextStream out(stdout);
    for (int number = 1; number <= 8; ++number) {
        const auto screen = createForm(toolkit::Form(number), navigator);
        for (const QWidget *control :
             screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect place = control->geometry();
            out << "Form" << number << ' ' << control->objectName() << ' ' << place.x() << ' '
                << place.y() << ' ' << place.width() << ' ' << place.height() << '\n';
        }
    }
    return 0;
}
