// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "form2.h"

#include <QBackingStore>
#include <QButtonGroup>
#include <QScreen>

#include <map>

Q_DECLARE_METATYPE(Form)

// One step of a path through the screens: a click on a control of the screen
// that must be up, or, without a control, its close box.
struct Step {
    Form on;
    const char *click = nullptr;
};
using Steps = QList<Step>;
Q_DECLARE_METATYPE(Steps)

// Changes of screen by buttons and close boxes: where each one leads, that a
// screen is made once and shown again as it was left, and that "Salir" or
// closing the title ends the program from any depth.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTitleWithFocusOnSalir()
    {
        Program program;
        QCOMPARE(program.visible(), Form::Form1);
        QCOMPARE(program.focused(), program.control(Form::Form1, "Command1"));
        for (const ScreenEntry &entry : screenList())
            if (entry.form != Form::Form1)
                QVERIFY(!program.screen(entry.form));
    }

    void paths_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Form>("ends");
        const Step continuar = {.on = Form::Form1, .click = "Command2"};
        QTest::newRow("continuar opens the menu") << Steps{continuar} << Form::Form2;
        QTest::newRow("menu regresar shows the title")
            << Steps{continuar, {.on = Form::Form2, .click = "Command1(6)"}} << Form::Form1;
        QTest::newRow("closing the menu shows the title")
            << Steps{continuar, {.on = Form::Form2}} << Form::Form1;
        // Where each of the menu's buttons leads.
        const struct {
            const char *button;
            Form opens;
        } menu[] = {{"Command1(0)", Form::Form3}, {"Command1(1)", Form::Form4},
                    {"Command1(2)", Form::Form5}, {"Command1(3)", Form::Form6},
                    {"Command1(4)", Form::Form7}, {"Command1(5)", Form::Form8}};
        for (const auto &[button, opens] : menu) {
            const Step open = {.on = Form::Form2, .click = button};
            const int n = int(opens);
            QTest::addRow("%s opens Form%d", button, n) << Steps{continuar, open} << opens;
            QTest::addRow("regresar on Form%d shows the menu", n)
                << Steps{continuar, open, {.on = opens, .click = "Command1(6)"}} << Form::Form2;
            QTest::addRow("closing Form%d shows the menu", n)
                << Steps{continuar, open, {.on = opens}} << Form::Form2;
        }
    }

    void paths()
    {
        QFETCH(Steps, steps);
        QFETCH(Form, ends);
        Program program;
        for (const Step &step : steps) {
            QCOMPARE(program.visible(), step.on);
            if (step.click)
                program.click(step.on, step.click);
            else
                program.closeBox(step.on);
        }
        QCOMPARE(program.visible(), ends);
        QVERIFY(!program.navigator.ended());
    }

    void screensAreMadeOnceAndKeepTheirState()
    {
        Program program;
        program.open(Form::Form7);
        toolkit::Screen *fibonacci = program.screen(Form::Form7);
        program.control<QScrollBar>(Form::Form7, "HScroll1")->setValue(20);
        program.screen(Form::Form7)->close();
        program.click(Form::Form2, "Command1(6)");
        toolkit::Screen *title = program.screen(Form::Form1);
        program.open(Form::Form7);
        QCOMPARE(program.screen(Form::Form7), fibonacci);
        QCOMPARE(program.screen(Form::Form1), title);
        QCOMPARE(program.text(Form::Form7, "Text2"), QStringLiteral("20"));
        QCOMPARE(program.text(Form::Form7, "Text1"), QStringLiteral("6765"));
        QCOMPARE(program.control<QScrollBar>(Form::Form7, "HScroll1")->value(), 20);
    }

    // A hide only hides: the window system sees each screen as one window,
    // the same on every visit, whether it was left by a button or its close
    // box.
    void everyVisitShowsTheSameNativeWindow()
    {
        Program program;
        std::map<Form, WId> firstWindow;
        auto sameWindowAsBefore = [&] {
            const Form form = program.visible();
            const QWindow *window = program.screen(form)->windowHandle();
            if (!window)
                return false;
            const WId id = window->winId();
            return firstWindow.try_emplace(form, id).first->second == id;
        };
        for (int round = 0; round < 3; ++round) {
            QVERIFY(sameWindowAsBefore());
            program.click(Form::Form1, "Command2");
            for (Form demonstration : demonstrations()) {
                QVERIFY(sameWindowAsBefore());
                program.open(demonstration);
                QVERIFY(sameWindowAsBefore());
                if (round == 1)
                    program.closeBox(demonstration);
                else
                    program.click(demonstration, "Command1(6)");
            }
            QVERIFY(sameWindowAsBefore());
            if (round == 1)
                program.closeBox(Form::Form2);
            else
                program.click(Form::Form2, "Command1(6)");
        }
        QCOMPARE(firstWindow.size(), screenList().size());
    }

    // A screen hidden for a while gives its window image back but keeps its
    // window, and shown again it shows the same pixels; hidden only a moment,
    // it still has its image.
    void aScreenHiddenAWhileGivesBackItsImage()
    {
        Program program;
        program.open(Form::Form3);
        toolkit::Screen *sum = program.screen(Form::Form3);
        // The focus where the click that leaves will put it.
        program.control(Form::Form3, "Command1(6)")->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitForWindowExposed(sum));
        const WId window = sum->winId();
        const auto pixels = [sum] { return sum->screen()->grabWindow(sum->winId()).toImage(); };
        QImage before;
        // Waits are written with qWaitFor: Qt's QTRY_ macros narrow their
        // timeout to int, which -Wconversion reports here on newer Qt.
        QVERIFY(QTest::qWaitFor([&] {
            before = pixels();
            return !before.isNull();
        }));
        program.click(Form::Form3, "Command1(6)");
        QCOMPARE(sum->backingStore()->size(), sum->size());
        QVERIFY(QTest::qWaitFor([&] { return sum->backingStore()->size() == QSize(0, 0); }, 10000));
        program.click(Form::Form2, "Command1(0)");
        QVERIFY(QTest::qWaitForWindowExposed(sum));
        QCOMPARE(sum->winId(), window);
        QVERIFY(QTest::qWaitFor([&] { return pixels() == before; }));
    }

    // A screen left and opened again has its bar, its texts and its focus as
    // the student left them, and the menu has its focus on the button that
    // opened the screen.
    void revisitsKeepFocusValueAndTexts_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<bool>("byCloseBox");
        for (Form demonstration : demonstrations()) {
            QTest::addRow("Form%d, close box", int(demonstration)) << demonstration << true;
            QTest::addRow("Form%d, Regresar by keyboard", int(demonstration))
                << demonstration << false;
        }
    }

    void revisitsKeepFocusValueAndTexts()
    {
        QFETCH(Form, form);
        QFETCH(bool, byCloseBox);
        Program program;
        program.open(form);
        auto *bar = program.control<QScrollBar>(form, "HScroll1");
        bar->setValue(2);
        auto *regresar = program.control(form, "Command1(6)");
        if (byCloseBox) {
            // Two Tabs on from the first focus, to a control that is not it.
            QTest::keyClick(program.focused(), Qt::Key_Tab);
            QTest::keyClick(program.focused(), Qt::Key_Tab);
        } else {
            regresar->setFocus(Qt::TabFocusReason);
        }
        QWidget *left = program.focused();
        const QString echo = program.text(form, "Text2");
        if (byCloseBox)
            program.closeBox(form);
        else
            QTest::keyClick(regresar, Qt::Key_Space);
        QCOMPARE(program.visible(), Form::Form2);
        QCOMPARE(program.focused(),
                 program.control(Form::Form2, Program::menuButton(form).constData()));
        QTest::keyClick(program.focused(), Qt::Key_Space);
        QCOMPARE(program.visible(), form);
        QCOMPARE(program.focused(), left);
        QCOMPARE(bar->value(), 2);
        QCOMPARE(program.text(form, "Text2"), echo);
    }

    void salirAndClosingTheTitleEndTheProgramFromDepth_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("salir") << false;
        QTest::newRow("close box") << true;
    }

    void salirAndClosingTheTitleEndTheProgramFromDepth()
    {
        QFETCH(bool, byClose);
        Program program;
        const std::vector<Form> shown = demonstrations();
        for (std::size_t round = 0; round < 50; ++round) {
            program.open(shown[round % shown.size()]);
            program.click(shown[round % shown.size()], "Command1(6)");
            program.click(Form::Form2, "Command1(6)");
        }
        QCOMPARE(program.visible(), Form::Form1);
        if (byClose)
            program.closeBox(Form::Form1);
        else
            program.click(Form::Form1, "Command1");
        QVERIFY(program.navigator.ended());
        for (const ScreenEntry &entry : screenList())
            QVERIFY(!program.screen(entry.form) || !program.screen(entry.form)->isVisible());
        // Nothing shows after the end, whatever asks.
        program.navigator.show(Form::Form2);
        QVERIFY(!program.screen(Form::Form2)->isVisible());
    }

    void enterAndSpacePressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }

    void enterAndSpacePressTheFocusedButton()
    {
        QFETCH(int, key);
        Program program;
        auto *continuar = program.control(Form::Form1, "Command2");
        continuar->setFocus();
        QTest::keyClick(continuar, Qt::Key(key));
        QCOMPARE(program.visible(), Form::Form2);
        // The menu's first focus is "Suma Recursiva".
        auto *suma = program.control(Form::Form2, "Command1(0)");
        QCOMPARE(program.focused(), suma);
        QTest::keyClick(suma, Qt::Key(key));
        QCOMPARE(program.visible(), Form::Form3);
        // Form5 to Form8 start with the focus on "Regresar".
        program.click(Form::Form3, "Command1(6)");
        program.click(Form::Form2, "Command1(4)");
        auto *regresar = program.control(Form::Form7, "Command1(6)");
        QCOMPARE(program.focused(), regresar);
        QTest::keyClick(regresar, Qt::Key(key));
        QCOMPARE(program.visible(), Form::Form2);
    }

    void enterDoesNothingScreenWide()
    {
        Program program;
        program.click(Form::Form1, "Command2");
        program.open(Form::Form3);
        // The focus is on the scroll bar: Enter there presses nothing.
        QCOMPARE(program.focused(), program.control(Form::Form3, "HScroll1"));
        QTest::keyClick(program.focused(), Qt::Key_Return);
        QTest::keyClick(program.focused(), Qt::Key_Escape);
        QCOMPARE(program.visible(), Form::Form3);
    }

    void menuIndexOutsideTheArrayLeadsToTheTitle()
    {
        Program program;
        program.click(Form::Form1, "Command2");
        static_cast<Form2 *>(program.screen(Form::Form2))->dispatch(7);
        QCOMPARE(program.visible(), Form::Form1);
        program.click(Form::Form1, "Command2");
        static_cast<Form2 *>(program.screen(Form::Form2))->dispatch(-1);
        QCOMPARE(program.visible(), Form::Form1);
    }

    void thousandsOfChangesKeepTheSameWidgets()
    {
        Program program;
        const std::vector<Form> shown = demonstrations();
        for (Form demonstration : shown) {
            program.open(demonstration);
            program.click(demonstration, "Command1(6)");
        }
        const qsizetype widgets = QApplication::allWidgets().size();
        for (std::size_t round = 0; round < 1000; ++round) {
            const Form demonstration = shown[round % shown.size()];
            program.click(Form::Form2, "Command1(6)");
            program.click(Form::Form1, "Command2");
            program.open(demonstration);
            if (round % 2)
                program.screen(demonstration)->close();
            else
                program.click(demonstration, "Command1(6)");
        }
        QCOMPARE(program.visible(), Form::Form2);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }
};

ONDAVAL_TEST_MAIN(NavigationTest)
#include "navigation_test.moc"
