// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "multilinetextbox.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

// Runs the demonstration screens through a real Program and compares what their boxes show, where
// focus stands and how their bars move with fixed expectations. Qt Test calls a function ending in
// _data first, then the slot of the same name once for each row; each QFETCH must repeat a
// column's name and type. Each run builds its own Program, so bars start again at 1 and the boxes
// hold their Load text. Tests then set values or send mouse, key, wheel and clipboard input, and
// read the boxes back. The metatype declared here lets Form be a column type.
Q_DECLARE_METATYPE(Form)

namespace {

// The default name suits the screens with one bar. The power screen has a second, HScroll2 for the
// exponent, so tests that reach it pass the name.
QScrollBar *bar(const Program &program, Form form, const char *name = "HScroll1")
{
    return program.control<QScrollBar>(form, name);
}

// Returns the whole move list as one string. After a Change its lines end in \r\n, so callers
// count those pairs and cut the first line at \r.
QString moves(const Program &program)
{
    return program.control<toolkit::MultiLineTextBox>(Form::Form8, "Text1")->text();
}

} // namespace

// What each demonstration screen writes at Load and at each Change, and how
// its scroll bars answer the mouse and the keys.
class DemonstrationsTest : public QObject {
    Q_OBJECT

private slots:
    // The boxes column names the boxes that hold a padded one after Load. The Hanoi row leaves out
    // Text1, because that box holds the move list and has its own test below. The focus column is
    // also the first name in the screen's row of the Tab order test, so a change of tab order has
    // to be made in both tables.
    void loadWritesPaddedOne_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("sum") << Form::Form3 << QStringList{"Text1", "Text2"} << "HScroll1";
        QTest::newRow("product") << Form::Form4 << QStringList{"Text1", "Text2"} << "HScroll1";
        QTest::newRow("power") << Form::Form5 << QStringList{"Text1", "Text2", "Text3"} << "Command1(6)";
        QTest::newRow("root") << Form::Form6 << QStringList{"Text1", "Text2"} << "Command1(6)";
        QTest::newRow("fibonacci") << Form::Form7 << QStringList{"Text1", "Text2"} << "Command1(6)";
        QTest::newRow("hanoi") << Form::Form8 << QStringList{"Text2"} << "Command1(6)";
        // clang-format on
    }

    // The leading space tells Load's text from a Change's on the numeric screens: Load writes " 1"
    // there, while returning the bar to 1 writes "1". Trimming the text before comparing would
    // hide that difference.
    void loadWritesPaddedOne()
    {
        QFETCH(Form, form);
        QFETCH(QStringList, boxes);
        QFETCH(QString, focus);
        Program program;
        program.open(form);
        for (const QString &box : boxes)
            QCOMPARE(program.text(form, box.toLatin1().constData()), QStringLiteral(" 1"));
        QCOMPARE(bar(program, form)->value(), 1);
        QCOMPARE(program.focused()->objectName(), focus);
    }

    // The move text at the first visit: the move for one disc, no line end.
    void hanoiLoadWritesTheFirstMove()
    {
        Program program;
        program.open(Form::Form8);
        QCOMPARE(moves(program), QStringLiteral("Mover disco 1 desde A hasta C"));
    }

    // Each row gives the bar moves and the texts they must leave. A bar stands at 1 after Load,
    // and QScrollBar sends no valueChanged when it is set to the value it already has, so rows
    // that end at 1 go through 2 first.
    void changeWritesNumberAndResult_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<BarMoves>("moves"); // in this order
        QTest::addColumn<BoxTexts>("texts"); // every box of the screen afterwards
        // Braced lists cannot be operands of <<, so this lambda takes them as typed parameters,
        // where they convert to BarMoves and BoxTexts, and then streams the three columns in their
        // declared order.
        const auto row = [](const char *name, Form form, const BarMoves &moves,
                            const BoxTexts &texts) {
            QTest::newRow(name) << form << moves << texts;
        };
        const Form sum = Form::Form3, product = Form::Form4, power = Form::Form5,
                   root = Form::Form6, fibonacci = Form::Form7;
        row("sum 2", sum, {{"HScroll1", 2}}, {{"Text2", "2"}, {"Text1", "3"}});
        // After the detour through 2, both boxes read "1" without Load's space, which shows that
        // the Change wrote them.
        row("sum back to 1", sum, {{"HScroll1", 2}, {"HScroll1", 1}},
            {{"Text2", "1"}, {"Text1", "1"}});
        // The top of the bar's range: 1 + 2 + ... + 100 = 100 * 101 / 2 = 5050.
        row("sum 100", sum, {{"HScroll1", 100}}, {{"Text2", "100"}, {"Text1", "5050"}});
        row("product 3", product, {{"HScroll1", 3}}, {{"Text2", "3"}, {"Text1", "6"}});
        // The top of this bar's range, 10! = 3628800. The 32-bit product overflows from 13 on,
        // which the range keeps out of reach.
        row("product 10", product, {{"HScroll1", 10}}, {{"Text2", "10"}, {"Text1", "3628800"}});
        row("power 5^5", power, {{"HScroll1", 5}, {"HScroll2", 5}},
            {{"Text2", "5"}, {"Text3", "5"}, {"Text1", "3125"}});
        // The base goes to 2 and back to 1 so that it has had its own Changes before the exponent
        // moves to 5; 1 to the fifth is still 1.
        row("power 1^5", power, {{"HScroll1", 2}, {"HScroll1", 1}, {"HScroll2", 5}},
            {{"Text2", "1"}, {"Text3", "5"}, {"Text1", "1"}});
        row("power 2^5", power, {{"HScroll1", 2}, {"HScroll2", 5}},
            {{"Text2", "2"}, {"Text3", "5"}, {"Text1", "32"}});
        // Moving the exponent alone must rewrite the base as well: Text2 goes from Load's " 1" to
        // a plain "1" although HScroll1 never moved.
        row("power exponent only", power, {{"HScroll2", 2}},
            {{"Text2", "1"}, {"Text3", "2"}, {"Text1", "1"}});
        row("root 1", root, {{"HScroll1", 2}, {"HScroll1", 1}}, {{"Text2", "1"}, {"Text1", "1"}});
        row("root 4", root, {{"HScroll1", 4}}, {{"Text2", "4"}, {"Text1", "2"}});
        // Results carry at most 15 significant digits, with trailing zeros dropped. The root of 2
        // rounds to 1.41421356237310, so the text ends in 731; the root of 11 loses a final zero
        // in the same way, while the root of 15 keeps its 15 digits.
        row("root 2", root, {{"HScroll1", 2}}, {{"Text2", "2"}, {"Text1", "1.4142135623731"}});
        row("root 11", root, {{"HScroll1", 11}}, {{"Text2", "11"}, {"Text1", "3.3166247903554"}});
        row("root 15", root, {{"HScroll1", 15}}, {{"Text2", "15"}, {"Text1", "3.87298334620742"}});
        row("fibonacci 2", fibonacci, {{"HScroll1", 2}}, {{"Text2", "2"}, {"Text1", "1"}});
        row("fibonacci 3", fibonacci, {{"HScroll1", 3}}, {{"Text2", "3"}, {"Text1", "2"}});
        row("fibonacci 20", fibonacci, {{"HScroll1", 20}}, {{"Text2", "20"}, {"Text1", "6765"}});
    }

    // The moves are made in the row's order, and the boxes are read once, after the last one. A
    // box that an earlier move wrote and a later one failed to update would therefore show here.
    void changeWritesNumberAndResult()
    {
        QFETCH(Form, form);
        QFETCH(BarMoves, moves);
        QFETCH(BoxTexts, texts);
        Program program;
        program.open(form);
        program.move(form, moves);
        for (const BoxText &box : texts)
            QCOMPARE(program.text(form, box.box), QString::fromUtf8(box.text));
    }

    // The expected sizes follow from the puzzle. n discs take 2^n - 1 moves, and a line such as
    // "Mover disco 1 desde A hasta C" has 29 characters plus \r\n, 31 in all. Three discs give 7 *
    // 31 = 217. Ten give 1023 * 31 = 31713, plus one because disc 10 has two digits and moves
    // once: 31714. The first move goes to C for an odd number of discs and to B for an even one.
    void hanoiListsTheMoves_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("firstLine");
        // clang-format off
        QTest::newRow("3 discs") << QList<int>{3} << " 3" << 7 << 217 << "Mover disco 1 desde A hasta C";
        QTest::newRow("10 discs") << QList<int>{10} << " 10" << 1023 << 31714
                                  << "Mover disco 1 desde A hasta B";
        // Going to 4 first makes the return to 1 a real Change. Its single line then ends in \r\n,
        // 31 characters, unlike the 29 that Load writes for the same move.
        QTest::newRow("back to 1") << QList<int>{4, 1} << " 1" << 1 << 31
                                   << "Mover disco 1 desde A hasta C";
        // clang-format on
    }

    // Puts its own text in the list before moving the bar, so the exact size also proves that a
    // Change replaces the old content and does not append to it. With 4 and then 1, the fifteen
    // lines for four discs must be gone too.
    void hanoiListsTheMoves()
    {
        QFETCH(QList<int>, values);
        QFETCH(QString, echo);
        QFETCH(int, lines);
        QFETCH(int, characters);
        QFETCH(QString, firstLine);
        Program program;
        program.open(Form::Form8);
        program.control<toolkit::MultiLineTextBox>(Form::Form8, "Text1")->setText("typed");
        for (int value : values)
            bar(program, Form::Form8)->setValue(value);
        QCOMPARE(program.text(Form::Form8, "Text2"), echo);
        const QString text = moves(program);
        QCOMPARE(text.size(), characters);
        QCOMPARE(text.count(QStringLiteral("\r\n")), lines);
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QCOMPARE(text.left(text.indexOf(QLatin1Char('\r'))), firstLine);
    }

    // A row sets the bar to start, clicks one part of it and gives the value and echo to expect.
    // Arrows move by 1 and the trough by the page step, held within the range: 99 + 2 stops at
    // 100. Where the click cannot move the bar, the echo is what stood before: Load's " 1" at the
    // minimum, or the text written on reaching start.
    void scrollBarClicks_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("echoBox");
        QTest::addColumn<QString>("echo");
        // The style's parts travel through the table as plain int, the type of the column, and are
        // cast back to QStyle::SubControl when the click is made.
        const int addLine = QStyle::SC_ScrollBarAddLine, subLine = QStyle::SC_ScrollBarSubLine;
        const int addPage = QStyle::SC_ScrollBarAddPage, subPage = QStyle::SC_ScrollBarSubPage;
        // clang-format off
        QTest::newRow("arrow right") << Form::Form3 << "HScroll1" << 1 << addLine << 2 << "Text2" << "2";
        QTest::newRow("arrow left") << Form::Form3 << "HScroll1" << 5 << subLine << 4 << "Text2" << "4";
        QTest::newRow("arrow left at 1") << Form::Form3 << "HScroll1" << 1 << subLine << 1 << "Text2" << " 1";
        QTest::newRow("trough right") << Form::Form3 << "HScroll1" << 1 << addPage << 3 << "Text2" << "3";
        QTest::newRow("trough right stops at 100") << Form::Form3 << "HScroll1" << 99 << addPage << 100 << "Text2" << "100";
        QTest::newRow("trough left") << Form::Form7 << "HScroll1" << 10 << subPage << 8 << "Text2" << "8";
        QTest::newRow("power base trough") << Form::Form5 << "HScroll1" << 1 << addPage << 3 << "Text2" << "3";
        QTest::newRow("power exponent trough") << Form::Form5 << "HScroll2" << 1 << addPage << 2 << "Text3" << "2";
        QTest::newRow("hanoi trough") << Form::Form8 << "HScroll1" << 9 << addPage << 10 << "Text2" << " 10";
        QTest::newRow("hanoi arrow at 10") << Form::Form8 << "HScroll1" << 10 << addLine << 10 << "Text2" << " 10";
        // clang-format on
    }

    // Each click that moves a bar is one Change, which writes the echo exactly
    // (padded on the Towers of Hanoi screen, plain on the others).
    void scrollBarClicks()
    {
        QFETCH(Form, form);
        QFETCH(QString, bar);
        QFETCH(int, start);
        QFETCH(int, part);
        QFETCH(int, expected);
        QFETCH(QString, echoBox);
        QFETCH(QString, echo);
        Program program;
        program.open(form);
        // The fetched string named bar hides the helper function of that name, so the call needs
        // the leading ::.
        QScrollBar *scrollBar = ::bar(program, form, bar.toLatin1().constData());
        scrollBar->setValue(start);
        // The spy is attached after the bar has been set to start, so the Change from that
        // preparation is not counted among the click's.
        QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
        clickScrollBar(scrollBar, QStyle::SubControl(part));
        QCOMPARE(scrollBar->value(), expected);
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
        QCOMPARE(program.text(form, echoBox.toLatin1().constData()), echo);
    }

    // Checks the echo twice: with the button still down it must be Load's text, and after the
    // release it must be the bar's new value. How far the thumb travels depends on the style's
    // geometry, so the test asks for a value above 1 and compares the echo with whatever value was
    // reached.
    void dragWritesOnlyOnRelease()
    {
        Program program;
        program.open(Form::Form7);
        QScrollBar *scrollBar = bar(program, Form::Form7);
        const QRect thumb = scrollBarPart(scrollBar, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(scrollBar, Qt::LeftButton, {}, thumb.center());
        // The event is built by hand so that it reports the left button as held, without which a
        // scroll bar does not treat the movement as a drag. The button argument itself is
        // NoButton, since a move is neither a press nor a release. The target lies 30 pixels from
        // the right end, at the height of the thumb's centre, and the release below uses the same
        // point.
        QMouseEvent move(QEvent::MouseMove, QPointF(scrollBar->width() - 30, thumb.center().y()),
                         scrollBar->mapToGlobal(
                             QPointF(scrollBar->width() - 30, thumb.center().y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scrollBar, &move);
        QCOMPARE(program.text(Form::Form7, "Text2"), QStringLiteral(" 1"));
        QTest::mouseRelease(scrollBar, Qt::LeftButton, {},
                            QPoint(scrollBar->width() - 30, thumb.center().y()));
        QVERIFY(scrollBar->value() > 1);
        QCOMPARE(program.text(Form::Form7, "Text2"), QString::number(scrollBar->value()));
    }

    // Every bar's range and steps, and where it starts.
    void barSettings_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        // Named fields keep the four integers of a row from being swapped unnoticed; the loop
        // below streams them in the order of the columns.
        struct Bar {
            Form form;
            const char *name;
            int minimum, maximum, smallChange, largeChange;
        };
        // clang-format off
        const Bar bars[] = {
            {.form = Form::Form3, .name = "HScroll1", .minimum = 1, .maximum = 100, .smallChange = 1, .largeChange = 2},
            {.form = Form::Form4, .name = "HScroll1", .minimum = 1, .maximum = 10, .smallChange = 1, .largeChange = 2},
            {.form = Form::Form5, .name = "HScroll1", .minimum = 1, .maximum = 5, .smallChange = 1, .largeChange = 2},
            {.form = Form::Form5, .name = "HScroll2", .minimum = 1, .maximum = 5, .smallChange = 1, .largeChange = 1},
            {.form = Form::Form6, .name = "HScroll1", .minimum = 1, .maximum = 15, .smallChange = 1, .largeChange = 2},
            {.form = Form::Form7, .name = "HScroll1", .minimum = 1, .maximum = 20, .smallChange = 1, .largeChange = 2},
            {.form = Form::Form8, .name = "HScroll1", .minimum = 1, .maximum = 10, .smallChange = 1, .largeChange = 2},
        };
        // clang-format on
        for (const Bar &b : bars)
            QTest::addRow("Form%d %s", int(b.form), b.name)
                << b.form << QString::fromLatin1(b.name) << b.minimum << b.maximum << b.smallChange
                << b.largeChange;
    }

    // Reads the settings straight after opening, before anything moves the bar, so the last check
    // is on the starting value. smallChange is Qt's singleStep, used by the arrows, and
    // largeChange is its pageStep, used by the trough; the click, key and wheel tables rest on
    // these numbers.
    void barSettings()
    {
        QFETCH(Form, form);
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, smallChange);
        QFETCH(int, largeChange);
        Program program;
        program.open(form);
        QScrollBar *scrollBar = bar(program, form, name.toLatin1().constData());
        QVERIFY(scrollBar);
        QCOMPARE(scrollBar->minimum(), minimum);
        QCOMPARE(scrollBar->maximum(), maximum);
        QCOMPARE(scrollBar->singleStep(), smallChange);
        QCOMPARE(scrollBar->pageStep(), largeChange);
        QCOMPARE(scrollBar->value(), 1);
    }

    // The rows are for the product screen's bar, which runs from 1 to 10 in steps of 1 and pages
    // of 2. Down and Page Down go towards the maximum, as Right does. Steps past an end are cut
    // short: 9 + 2 gives 10 and 2 - 2 gives 1.
    void keysMoveTheFocusedBar_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << 5 << int(Qt::Key_Right) << 6;
        QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("down") << 5 << int(Qt::Key_Down) << 6;
        QTest::newRow("up") << 5 << int(Qt::Key_Up) << 4;
        QTest::newRow("page down") << 5 << int(Qt::Key_PageDown) << 7;
        QTest::newRow("page up") << 5 << int(Qt::Key_PageUp) << 3;
        QTest::newRow("home") << 5 << int(Qt::Key_Home) << 1;
        QTest::newRow("end") << 5 << int(Qt::Key_End) << 10;
        QTest::newRow("left at 1") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("page down near end") << 9 << int(Qt::Key_PageDown) << 10;
        QTest::newRow("page up near start") << 2 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("page down at the end") << 10 << int(Qt::Key_PageDown) << 10;
        QTest::newRow("home at 1") << 1 << int(Qt::Key_Home) << 1;
    }

    // Uses the product screen because its bar has the focus on opening, which is checked before
    // any key is sent.
    void keysMoveTheFocusedBar()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        Program program;
        program.open(Form::Form4);
        QScrollBar *scrollBar = bar(program, Form::Form4);
        QCOMPARE(program.focused(), scrollBar);
        scrollBar->setValue(start);
        // Taken after the bar is set to start, because the text to be kept differs: " 1" from Load
        // when start is 1, but a plain "10" when the bar was moved to 10.
        const QString before = program.text(Form::Form4, "Text2");
        QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
        QTest::keyClick(scrollBar, Qt::Key(key));
        QCOMPARE(scrollBar->value(), expected);
        // One Change when the value moves; none, and nothing written, when
        // the key leaves it where it was.
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
        QCOMPARE(program.text(Form::Form4, "Text2"),
                 expected == start ? before : QString::number(expected));
    }

    // The wheel over a bar moves it as far as a click in its trough at most,
    // towards the maximum when turned towards the student, and each notch
    // that moves it is one Change.
    void wheelMovesTheBar_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("notches"); // positive: turned towards the student
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("echoBox");
        QTest::addColumn<QString>("echo");
        // clang-format off
        QTest::newRow("sum, one notch down") << Form::Form3 << "HScroll1" << 1 << 1 << 3 << "Text2" << "3";
        QTest::newRow("sum, one notch up") << Form::Form3 << "HScroll1" << 50 << -1 << 48 << "Text2" << "48";
        QTest::newRow("sum, down at the end") << Form::Form3 << "HScroll1" << 99 << 1 << 100 << "Text2" << "100";
        QTest::newRow("sum, up at the start") << Form::Form3 << "HScroll1" << 1 << -1 << 1 << "Text2" << " 1";
        QTest::newRow("power exponent, one notch down") << Form::Form5 << "HScroll2" << 1 << 1 << 2 << "Text3" << "2";
        QTest::newRow("hanoi, two notches down") << Form::Form8 << "HScroll1" << 1 << 2 << 5 << "Text2" << " 5";
        // clang-format on
    }

    void wheelMovesTheBar()
    {
        QFETCH(Form, form);
        QFETCH(QString, name);
        QFETCH(int, start);
        QFETCH(int, notches);
        QFETCH(int, expected);
        QFETCH(QString, echoBox);
        QFETCH(QString, echo);
        Program program;
        program.open(form);
        QScrollBar *scrollBar = bar(program, form, name.toLatin1().constData());
        QVERIFY(scrollBar);
        // The bar already stands at 1 after Load. Another start is set before the spy exists, so
        // its Change is not counted.
        if (start != 1)
            scrollBar->setValue(start);
        QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
        const QPoint centre = scrollBar->rect().center();
        for (int n = 0; n < std::abs(notches); ++n) {
            // One notch is 120 units of angle delta. Qt counts turning towards the user as
            // negative, so the table's positive notches become -120 here. The events go out one at
            // a time, because merging them into a single larger delta would not show one Change a
            // notch.
            QWheelEvent wheel(centre, scrollBar->mapToGlobal(centre), {},
                              QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(scrollBar, &wheel);
        }
        QCOMPARE(scrollBar->value(), expected);
        QCOMPARE(changes.count(), expected == start ? 0 : std::abs(notches));
        QCOMPARE(program.text(form, echoBox.toLatin1().constData()), echo);
    }

    // Each row lists the controls in Tab order, beginning with the one that has the focus when the
    // screen opens.
    void tabFollowsTheTabIndexes_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("title") << Form::Form1 << QStringList{"Command1", "Command2"};
        QTest::newRow("menu") << Form::Form2 << QStringList{"Command1(0)", "Command1(1)", "Command1(2)",
                                                            "Command1(3)", "Command1(4)", "Command1(5)",
                                                            "Command1(6)"};
        QTest::newRow("sum") << Form::Form3 << QStringList{"HScroll1", "Text1", "Command1(6)", "Text2"};
        QTest::newRow("product") << Form::Form4 << QStringList{"HScroll1", "Text1", "Command1(6)", "Text2"};
        QTest::newRow("power") << Form::Form5 << QStringList{"Command1(6)", "Text1", "HScroll1", "Text2",
                                                             "Text3", "HScroll2"};
        QTest::newRow("root") << Form::Form6 << QStringList{"Command1(6)", "Text1", "HScroll1", "Text2"};
        QTest::newRow("fibonacci") << Form::Form7 << QStringList{"Command1(6)", "Text1", "HScroll1", "Text2"};
        QTest::newRow("hanoi") << Form::Form8 << QStringList{"Command1(6)", "HScroll1", "Text2", "Text1"};
        // clang-format on
    }

    // Walks the whole circle: with n controls it presses Tab n times and records n + 1 names, the
    // last of which must be the first again. A control missing from the row, or one that keeps the
    // focus, breaks the comparison.
    void tabFollowsTheTabIndexes()
    {
        QFETCH(Form, form);
        QFETCH(QStringList, order);
        Program program;
        // The title screen is tested as the program starts. The menu is reached with the title's
        // Command2, and the demonstrations are opened after that.
        if (form != Form::Form1)
            program.click(Form::Form1, "Command2");
        if (form != Form::Form1 && form != Form::Form2)
            program.open(form);
        // Tab from each control in turn, round to the first again; out of the
        // move list too, where Tab does not type a tab.
        QStringList seen{program.focused()->objectName()};
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(program.focused(), Qt::Key_Tab);
            seen << program.focused()->objectName();
        }
        QCOMPARE(seen, order + QStringList{order.first()});
    }

    // Crosses the thirteen boxes of the demonstrations with three pasted texts, which gives 39
    // rows. A new box needs one line in the table below to get all three.
    void typedTextChangesNothingAndIsReplaced_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        const QString controls = QStringLiteral("\t\x01\x07\x1b[2J\x7f\u200e\r\n\r");
        const QString accents = QStringLiteral("\u00f1\u00e1\u20ac\U0001F600");
        const QString longText = QString(100000, QLatin1Char('9'));
        struct Box {
            const char *name;
            Form form;
            const char *box;
        };
        const Box boxes[] = {
            {"sum result", Form::Form3, "Text1"},     {"sum echo", Form::Form3, "Text2"},
            {"product result", Form::Form4, "Text1"}, {"product echo", Form::Form4, "Text2"},
            {"power result", Form::Form5, "Text1"},   {"power base", Form::Form5, "Text2"},
            {"power exponent", Form::Form5, "Text3"}, {"root result", Form::Form6, "Text1"},
            {"root echo", Form::Form6, "Text2"},      {"fibonacci result", Form::Form7, "Text1"},
            {"fibonacci echo", Form::Form7, "Text2"}, {"hanoi moves", Form::Form8, "Text1"},
            {"hanoi echo", Form::Form8, "Text2"},
        };
        for (const Box &b : boxes) {
            QTest::addRow("%s, control characters", b.name) << b.form << b.box << controls;
            QTest::addRow("%s, accents", b.name) << b.form << b.box << accents;
            QTest::addRow("%s, 100000 digits", b.name) << b.form << b.box << longText;
        }
    }

    // Whatever a student types or pastes into a box stays in that box, moves
    // no scroll bar and is gone after the next Change.
    void typedTextChangesNothingAndIsReplaced()
    {
        QFETCH(Form, form);
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        Program program;
        program.open(form);
        // The search goes through all descendants and is made once; the lambda below reads the
        // same widgets in the same order each time, so two snapshots can be compared entry by
        // entry.
        const QList<QWidget *> boxes = program.screen(form)->findChildren<QWidget *>();
        // Builds one "name=value" entry for each text box and bar. The bars are included so that a
        // keystroke that moved one would show up as a difference.
        const auto texts = [&] {
            QStringList all;
            for (QWidget *widget : boxes) {
                if (widget->objectName().isEmpty()) // a text box's own scroll bars
                    continue;
                if (auto *line = qobject_cast<QLineEdit *>(widget))
                    all << widget->objectName() + '=' + line->text();
                else if (auto *multi = qobject_cast<toolkit::MultiLineTextBox *>(widget))
                    all << widget->objectName() + '=' + multi->text();
                else if (auto *scrollBar = qobject_cast<QScrollBar *>(widget))
                    all << widget->objectName() + '=' + QString::number(scrollBar->value());
            }
            return all;
        };
        // What the screen shows for 3 with nothing typed, then a different value.
        bar(program, form)->setValue(3);
        const QStringList atThree = texts();
        bar(program, form)->setValue(2);
        const QStringList before = texts();

        // Fetched as a plain QWidget because the box may be a QLineEdit or the multi-line box of
        // the Hanoi screen; the keys and shortcuts are sent the same way to both.
        QWidget *edit = program.control(form, box.toLatin1().constData());
        edit->setFocus();
        // Return and Backspace leave different results. A single-line box takes no line break, so
        // Backspace removes the 2 and leaves "hola 1"; the multi-line box loses the new line and
        // keeps "hola 12". The check further down looks for "hola 1", which both contain.
        QTest::keyClicks(edit, QStringLiteral("hola 12"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(edit, QKeySequence::Paste);
        QTest::keySequence(edit, QKeySequence::Paste);

        QStringList after = texts();
        const QString mine = box + '=';
        // The position found is used to put the earlier entry back into the list, so that a single
        // comparison covers the other controls. The = at the end of the prefix makes the match
        // cover the full control name.
        const auto own = std::find_if(after.begin(), after.end(),
                                      [&](const QString &t) { return t.startsWith(mine); });
        QVERIFY(own != after.end());
        // On failure, prints just the first 80 characters, since the entry may hold two pastes of
        // 100000 digits.
        QVERIFY2(own->contains(QStringLiteral("hola 1")), qPrintable(own->left(80)));
        QVERIFY(own->size() > mine.size() + 7); // the paste went in too
        // Only the box typed into differs.
        *own = *std::find_if(before.begin(), before.end(),
                             [&](const QString &t) { return t.startsWith(mine); });
        QCOMPARE(after, before);
        // The Return key must not have pressed a button that leads to another screen.
        QCOMPARE(program.visible(), form);

        bar(program, form)->setValue(3);
        QCOMPARE(texts(), atThree);
    }

    // No text box stops at a length of its own: a long text written, typed
    // onto or pasted twice is all there.
    void textBoxesKeepLongTextsWhole()
    {
        Program program;
        const QString digits(40000, QLatin1Char('9'));
        for (Form form : demonstrations()) {
            program.open(form);
            for (auto *box : program.screen(form)->findChildren<QLineEdit *>()) {
                box->setText(digits);
                box->setFocus();
                // Moves the cursor to the end without selecting, so the key adds a character, for
                // 40001 in all, and does not replace a selection.
                box->end(false);
                QTest::keyClick(box, Qt::Key_1);
                QCOMPARE(box->text().size(), digits.size() + 1);
                // Starting from empty, two pastes must give exactly 80000 characters, so the limit
                // is tried on pasted text as well as on text that is set or typed.
                box->clear();
                QApplication::clipboard()->setText(digits);
                QTest::keySequence(box, QKeySequence::Paste);
                QTest::keySequence(box, QKeySequence::Paste);
                QCOMPARE(box->text().size(), 2 * digits.size());
            }
            program.click(form, "Command1(6)");
        }
    }
};

// The class is declared in a .cpp file, so the .moc file included below has to bring in the code
// that Q_OBJECT needs; without it the test does not link.
ONDAVAL_TEST_MAIN(DemonstrationsTest)
#include "demonstrations_test.moc"
