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
// With "screen NAME", it prints that screen whole instead, as its Load has
// left it, for the bare programs that the benchmarks measure the program
// against: its window, then each control's kind, place, point size,
// alignment and caption (a bar's minimum, maximum and value; a text box's
// text; none for a multi-line text box):
//   window 692 499 Ondaval. Quenrath.
//   button 40 408 233 65 12 0 Salir
//   bar 368 56 137 25 9 0 1 100 1
#include "application.h"
#include "form2.h"
#include "screenlist.h"
#include "screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

void printScreen(Form form, toolkit::Navigator &navigator, QTextStream &out)
{
    const auto screen = makeScreen(form, navigator);
    screen->load();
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
        } else if (const auto *bar = qobject_cast<const QScrollBar *>(control)) {
            kind = QStringLiteral("bar");
            caption = QStringLiteral("%1 %2 %3")
                          .arg(bar->minimum())
                          .arg(bar->maximum())
                          .arg(bar->value());
        } else if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
            kind = QStringLiteral("text");
            caption = box->text();
        } else if (qobject_cast<const QPlainTextEdit *>(control)) {
            // Its lines would break the one line a control has here.
            kind = QStringLiteral("multiline");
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
    if (argc > 2 && QByteArrayView(argv[1]) == "screen") {
        const std::optional<Form> form = formNamed(QString::fromLocal8Bit(argv[2]));
        if (!form) {
            std::fprintf(stderr, "controlplaces: no screen named %s\n", argv[2]);
            return 2;
        }
        printScreen(*form, navigator, out);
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
