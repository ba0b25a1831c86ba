// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where every control of every screen stands, in pixels from the top
// left corner of its screen's client area, one control a line:
//   Form2 Command1(0) 72 120 209 57
// The end-to-end scripts click the real program's controls at these places,
// so the layout is written only in the screens' own tables.
//
// With "demonstrations", it prints the screens the menu opens, in the order
// of their buttons, each with its button and caption in the user's language:
//   Command1(0)|Suma Recursiva. Quenrath|Form3
//
// With "screens", it prints the names of all the screens on one line:
//   Form1 Form2 Form3 Form4 Form5 Form6 Form7 Form8
//
// With "title", it prints the title screen whole instead, for the bare
// program that the start-up benchmark measures the program against: its
// window, then each control's kind, place, point size, alignment and caption:
//   window 692 499 Ondaval. Quenrath.
//   button 40 408 233 65 12 0 Salir
#include "application.h"
#include "form2.h"
#include "screenlist.h"
#include "screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextStream>

namespace {

void printTitleScreen(toolkit::Navigator &navigator, QTextStream &out)
{
    const auto screen = makeScreen(Form::Form1, navigator);
    out << "window " << screen->width() << ' ' << screen->height() << ' ' << screen->windowTitle()
        << '\n';
    for (const QWidget *control :
         screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        QString kind = QStringLiteral("image"), caption;
        int alignment = 0;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            kind = QStringLiteral("label");
            caption = label->text();
            alignment = int(label->alignment());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            kind = QStringLiteral("button");
            caption = button->text();
        }
        const QRect place = control->geometry();
        out << kind << ' ' << place.x() << ' ' << place.y() << ' ' << place.width() << ' '
            << place.height() << ' ' << control->font().pointSizeF() << ' ' << alignment << ' '
            << caption << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(makeScreen, firstScreen);
    QTextStream out(stdout);
    if (argc > 1 && QByteArrayView(argv[1]) == "title") {
        printTitleScreen(navigator, out);
        return 0;
    }
    if (argc > 1 && QByteArrayView(argv[1]) == "demonstrations") {
        for (const MenuButton &button : menuButtons())
            if (button.opens != firstScreen)
                out << button.name << '|' << makeScreen(button.opens, navigator)->windowTitle()
                    << '|' << formName(button.opens) << '\n';
        return 0;
    }
    if (argc > 1 && QByteArrayView(argv[1]) == "screens") {
        QStringList names;
        for (const ScreenEntry &entry : screenList())
            names << formName(entry.form);
        out << names.join(u' ') << '\n';
        return 0;
    }
    for (const ScreenEntry &entry : screenList()) {
        const auto screen = makeScreen(entry.form, navigator);
        for (const QWidget *control :
             screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect place = control->geometry();
            out << formName(entry.form) << ' ' << control->objectName() << ' ' << place.x() << ' '
                << place.y() << ' ' << place.width() << ' ' << place.height() << '\n';
        }
    }
    return 0;
}
