// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form2.h"
#include "screenlist.h"
#include "navigator.h"
#include "screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "application.h"
#include "scrollbarpart.h"

// A bar set to a value, and the text a box must show: the typed columns of
// the tables that move bars and read boxes.
struct BarMove {
    const char *bar;
    int value;
};
using BarMoves = QList<BarMove>;
Q_DECLARE_METATYPE(BarMoves)

struct BoxText {
    const char *box;
    const char *text;
};
using BoxTexts = QList<BoxText>;
Q_DECLARE_METATYPE(BoxTexts)

// The real program's screens and navigation, started on the title screen.
// A request for a screen or control that is not there, or not of the type
// asked for, stops the test program with a message that names it: a wrong
// test says what it got wrong instead of crashing.
struct Program {
    toolkit::Navigator navigator{makeScreen, firstScreen};

    Program() { navigator.start(); }

    // The screen, or null before its first show.
    toolkit::Screen *screen(Form form) const
    {
        const auto &list = screenList();
        if (std::none_of(list.begin(), list.end(),
                         [form](const ScreenEntry &entry) { return entry.form == form; }))
            qFatal("there is no screen Form%d (no screen visible, or more than one?)", int(form));
        return navigator.screen(form);
    }

    // The one visible screen; Form(0), which no comparison matches, when
    // there is not exactly one.
    Form visible() const
    {
        int count = 0;
        Form found = Form(0);
        for (const ScreenEntry &entry : screenList()) {
            const Form form = entry.form;
            if (screen(form) && screen(form)->isVisible()) {
                ++count;
                found = form;
            }
        }
        if (count != 1)
            qWarning("%d screens visible", count);
        return count == 1 ? found : Form(0);
    }

    // The control that has the keyboard focus on the visible screen.
    QWidget *focused() const { return shown(visible())->focusWidget(); }

    template <typename Widget = QWidget>
    Widget *control(Form form, const char *name) const
    {
        QWidget *widget = shown(form)->controls().widget(QString::fromLatin1(name));
        if (!widget)
            qFatal("Form%d has no control %s", int(form), name);
        auto *typed = qobject_cast<Widget *>(widget);
        if (!typed)
            qFatal("%s on Form%d is a %s, not a %s", name, int(form),
                   widget->metaObject()->className(), Widget::staticMetaObject.className());
        return typed;
    }

    void click(Form form, const char *name) const
    {
        QTest::mouseClick(control<QAbstractButton>(form, name), Qt::LeftButton);
    }

    // The window's close box: the close comes through the screen's native
    // window, as it does from the window manager.
    void closeBox(Form form) const
    {
        QWindow *window = shown(form)->windowHandle();
        if (!window)
            qFatal("Form%d has no native window to close", int(form));
        window->close();
    }

    QString text(Form form, const char *name) const
    {
        return control<QLineEdit>(form, name)->text();
    }

    // To a screen by clicks: the title screen only from the start, the menu
    // from the title screen, a demonstration through the menu, from the title
    // screen if that is where the program stands.
    void open(Form form) const
    {
        if (form == Form::Form1)
            return;
        if (visible() == Form::Form1)
            click(Form::Form1, "Command2");
        if (form != Form::Form2)
            click(Form::Form2, menuButton(form).constData());
    }

    // Each bar of the screen set to its value, in order.
    void move(Form form, const BarMoves &moves) const
    {
        for (const BarMove &move : moves)
            control<QScrollBar>(form, move.bar)->setValue(move.value);
    }

    // The menu's button that opens a demonstration: "Command1(0)", ...
    static QByteArray menuButton(Form demonstration)
    {
        for (const MenuButton &button : menuButtons())
            if (button.opens == demonstration)
                return button.name.toLatin1();
        qFatal("no button of the menu opens %s", qPrintable(formName(demonstration)));
    }

private:
    // A screen that must exist by now.
    toolkit::Screen *shown(Form form) const
    {
        toolkit::Screen *found = screen(form);
        if (!found)
            qFatal("Form%d has not been shown yet", int(form));
        return found;
    }
};

inline void clickScrollBar(QScrollBar *bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
}

// The program's own application set-up (translations, icon, accessible
// interfaces, error wording) around a Qt Test class. The locale is the test's
// environment's: the C one unless the test's registration gives another.
#define ONDAVAL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application application(argc, argv);                                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
