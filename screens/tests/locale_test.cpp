// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "multilinetextbox.h"

#include <QAccessible>
#include <QMessageBox>

Q_DECLARE_METATYPE(Form)

// Run once per locale (see CMakeLists.txt): the square root takes the user's
// decimal separator, and nothing else on the screens changes with the locale:
// integers of four digits and more are never grouped.
class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void resultsUnderTheUsersLocale_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expected");
        const QString point = qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR");
        // clang-format off
        QTest::newRow("root of 2") << Form::Form6 << 2 << "Text1" << "1" + point + "4142135623731";
        QTest::newRow("root of 12") << Form::Form6 << 12 << "Text1" << "3" + point + "46410161513775";
        QTest::newRow("root of 4") << Form::Form6 << 4 << "Text1" << "2";
        QTest::newRow("sum of 100") << Form::Form3 << 100 << "Text1" << "5050";
        QTest::newRow("sum echo") << Form::Form3 << 100 << "Text2" << "100";
        QTest::newRow("product of 10") << Form::Form4 << 10 << "Text1" << "3628800";
        QTest::newRow("power 5^5") << Form::Form5 << 5 << "Text1" << "3125";
        QTest::newRow("fibonacci of 20") << Form::Form7 << 20 << "Text1" << "6765";
        QTest::newRow("hanoi echo") << Form::Form8 << 10 << "Text2" << " 10";
        QTest::newRow("hanoi moves") << Form::Form8 << 10 << "Text1"
                                     << "Mover disco 1 desde A hasta B\r\nMover disco 2 desde A hasta C\r\n";
        // clang-format on
    }

    void resultsUnderTheUsersLocale()
    {
        QFETCH(Form, form);
        QFETCH(int, value);
        QFETCH(QString, box);
        QFETCH(QString, expected);
        QVERIFY(!qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR").isEmpty());
        Program program;
        program.open(form);
        program.control<QScrollBar>(form, "HScroll1")->setValue(value);
        if (form == Form::Form5) // and the exponent
            program.control<QScrollBar>(form, "HScroll2")->setValue(value);
        QWidget *widget = program.control(form, box.toLatin1().constData());
        if (auto *moves = qobject_cast<toolkit::MultiLineTextBox *>(widget)) {
            const QString all = moves->text();
            QCOMPARE(all.size(), 31714);
            QVERIFY(all.startsWith(expected));
        } else {
            QCOMPARE(qobject_cast<QLineEdit *>(widget)->text(), expected);
            // And as a screen reader reads it: the whole text, in one run.
            QAccessibleTextInterface *text =
                QAccessible::queryAccessibleInterface(widget)->textInterface();
            QCOMPARE(text->text(0, text->characterCount()), expected);
            int start = -1, end = -1;
            text->attributes(int(expected.size()) - 1, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(expected.size()));
        }
    }

    // The standard dialogs speak the program's Spanish too.
    void messageBoxButtonsInSpanish()
    {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ondaval"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
    }
};

ONDAVAL_TEST_MAIN(LocaleTest)
#include "locale_test.moc"
