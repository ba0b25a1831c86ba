#pragma once

#include "formfactory.h"
#include "navigator.h"
#include "screen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include "application.h"

// The real program's screens and navigation, started on the title screen.
struct Program {
    toolkit::Navigator navigator{createForm};

    Program() { navigator.start(); }

    toolkit::Screen *screen(toolkit::Form form) const { return navigator.screen(form); }

    // The one visible screen; fails the test if there is not exactly one.
    toolkit::Form visible() const
    {
        int count = 0;
        toolkit::Form found = toolkit::Form::Form1;
        for (int n = 1; n <= 8; ++n) {
            const auto form = static_cast<toolkit::Form>(n);
            if (screen(form) && screen(form)->isVisible()) {
                ++count;
                found = form;
            }
        }
        if (count != 1)
            qWarning("%d screens visible", count);
        return count == 1 ? found : toolkit::Form(0);
    }

    // The control that has the keyboard focus on the visible screen.
    QWidget *focused() const { return screen(visible())->focusWidget(); }

    template <typename Widget = QWidget>
    Widget *control(toolkit::Form form, const char *name) const
    {
        auto *widget = qobject_cast<Widget *>(screen(form)->controls().widget(QString::fromLatin1(name)));
        if (!widget)
            qWarning("no control %s", name);
        return widget;
    }

    void click(toolkit::Form form, const char *name) const
    {
        QTest::mouseClick(control<QPushButton>(form, name), Qt::LeftButton);
    }

    // The window's close box: the close comes through the screen's native
    // window, as it does from the window manager.
    void closeBox(toolkit::Form form) const
    {
        QWindow *window = screen(form)->windowHandle();
        if (!window)
            qWarning("no native window to close");
        else
            window->close();
    }

    QString text(toolkit::Form form, const char *name) const
    {
        return control<QLineEdit>(form, name)->text();
    }

    // From the title screen through the menu to a demonstration, by clicks.
    void open(toolkit::Form demonstration) const
    {
        if (visible() == toolkit::Form::Form1)
            click(toolkit::Form::Form1, "Command2");
        const int index = static_cast<int>(demonstration) - 3;
        const QByteArray name = "Command1(" + QByteArray::number(index) + ")";
        click(toolkit::Form::Form2, name.constData());
    }
};

// The style's own rectangle for a part of a scroll bar (arrow, trough, thumb).
inline QRect scrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

inline void clickScrollBar(QScrollBar *bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
}

// The program's own application set-up (fonts, translations, icon) around a
// Qt Test class, with the C locale for everything but what a test changes.
#define ONDAVAL_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char *argv[])                                               \
    {                                                                              \
        Application application(argc, argv);                                        \
        TestClass test;                                                            \
        return QTest::qExec(&test, argc, argv);                                    \
    }
