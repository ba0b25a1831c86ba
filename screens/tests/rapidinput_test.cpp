// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "hanoi.h"
#include "multilinetextbox.h"

#include <algorithm>
#include <random>

// Drives a scroll bar with a long pseudo-random mix of clicks and keys while a plain integer model
// predicts its value. Each data row supplies a screen and a number of presses, and the metatype
// declaration lets the screen's enum travel in that table. After each press the bar is checked
// against the model; once the presses end, the shown texts are compared with ones computed afresh
// from the final value.
Q_DECLARE_METATYPE(Form)

namespace {

QString fibonacciText(int n)
{
    int previous = 0, current = 1;
    // The exchange hands back the old previous while storing current in it, so n = 4 goes 1, 1, 2,
    // 3. For n = 1 the loop is skipped and the result is 1.
    for (int i = 1; i < n; ++i)
        current = std::exchange(previous, current) + current;
    return QString::number(current);
}

QString hanoiText(int discs)
{
    calc::StringMoveText moves;
    calc::Hanoi(static_cast<calc::Int16>(discs), "A", "C", "B", moves);
    return QString::fromStdString(moves.text());
}

} // namespace

// A student who hammers the scroll bar with the mouse and the keys, and leaves
// and comes back in between: the texts always end as those of the last value.
class RapidInputTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfPressesEndOnTheLastValue_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("presses");
        QTest::newRow("fibonacci") << Form::Form7 << 6000;
        QTest::newRow("hanoi") << Form::Form8 << 3000;
    }

    void thousandsOfPressesEndOnTheLastValue()
    {
        QFETCH(Form, form);
        QFETCH(int, presses);
        Program program;
        program.open(form);
        // This pointer is used again after leaving and reopening the screen, so the bar must
        // outlive each visit to the menu.
        auto *bar = program.control<QScrollBar>(form, "HScroll1");
        const int top = bar->maximum(); // 20 on Fibonacci, 10 discs on Hanoi
        const int page = bar->pageStep();
        // The model must start at the value the bar opens with.
        int expected = 1;
        // A fixed seed repeats the same presses on every run, so a failure can be reproduced.
        std::mt19937 random(20261222);
        for (int n = 0; n < presses; ++n) {
            // Clamping mirrors the bar's stops: with top 10, a step of +1 from 10 stays at 10.
            const auto moveBy = [&](int step) { expected = std::clamp(expected + step, 1, top); };
            switch (random() % 9) {
            case 0:
                clickScrollBar(bar, QStyle::SC_ScrollBarAddLine);
                moveBy(+1);
                break;
            case 1:
                clickScrollBar(bar, QStyle::SC_ScrollBarSubLine);
                moveBy(-1);
                break;
            case 2:
                // The trough on either side of the thumb, while there is one.
                if (!scrollBarPart(bar, QStyle::SC_ScrollBarAddPage).isEmpty()) {
                    clickScrollBar(bar, QStyle::SC_ScrollBarAddPage);
                    moveBy(+page);
                }
                break;
            case 3:
                // With the thumb at the low end there is no trough to click, so neither bar nor
                // model moves.
                if (!scrollBarPart(bar, QStyle::SC_ScrollBarSubPage).isEmpty()) {
                    clickScrollBar(bar, QStyle::SC_ScrollBarSubPage);
                    moveBy(-page);
                }
                break;
            case 4:
                QTest::keyClick(bar, Qt::Key_Right);
                moveBy(+1);
                break;
            case 5:
                QTest::keyClick(bar, Qt::Key_Left);
                moveBy(-1);
                break;
            case 6:
                QTest::keyClick(bar, Qt::Key_PageDown);
                moveBy(+page);
                break;
            case 7: {
                const bool home = random() % 2;
                QTest::keyClick(bar, home ? Qt::Key_Home : Qt::Key_End);
                expected = home ? 1 : top;
                break;
            }
            default: // 8
                // Out to the menu by either way and straight back again.
                if (random() % 2)
                    program.closeBox(form);
                else
                    program.click(form, "Command1(6)");
                // The model is left alone here, so the check after the switch also proves that the
                // value survived the trip.
                QCOMPARE(program.visible(), Form::Form2);
                program.open(form);
                QCOMPARE(program.visible(), form);
                break;
            }
            QCOMPARE(bar->value(), expected);
            // Draining events only every 50 presses lets posted work pile up between presses.
            if (n % 50 == 0)
                QCoreApplication::processEvents();
        }
        // The last press has n % 50 equal to 49, so events may still be pending before the texts
        // are read.
        QCoreApplication::processEvents();
        if (form == Form::Form7) {
            QCOMPARE(program.text(form, "Text2"), QString::number(expected));
            QCOMPARE(program.text(form, "Text1"), fibonacciText(expected));
        } else {
            // This screen's number carries a leading space: 7 reads " 7".
            QCOMPARE(program.text(form, "Text2"), QLatin1Char(' ') + QString::number(expected));
            QCOMPARE(program.control<toolkit::MultiLineTextBox>(form, "Text1")->text(),
                     hanoiText(expected));
        }
    }
};

ONDAVAL_TEST_MAIN(RapidInputTest)
#include "rapidinput_test.moc"
