// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "processmemory.h"

// A long class: 100,000 changes of screen through every demonstration, by
// buttons and close boxes, in constant widgets and bounded memory.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void hundredThousandChangesOfScreen()
    {
        Program program;
        const std::vector<Form> shown = demonstrations();
        auto round = [&](int n) {
            const Form demonstration = shown[std::size_t(n) % shown.size()];
            program.open(demonstration); // title -> menu -> demonstration
            if (n % 2)
                program.screen(demonstration)->close(); // -> menu
            else
                program.click(demonstration, "Command1(6)"); // -> menu
            program.click(Form::Form2, "Command1(6)");       // -> title
            // As the program's event loop would between a student's clicks.
            QCoreApplication::processEvents();
        };
        // Every screen made and every cache warm before measuring.
        for (int n = 0; n < 600; ++n)
            round(n);
        QCoreApplication::processEvents();
        const qsizetype widgets = QApplication::allWidgets().size();
        const long before = processStatusKiB("VmRSS");
        for (int n = 0; n < 25000; ++n) // four changes a round
            round(n);
        QCoreApplication::processEvents();
        const long growth = processStatusKiB("VmRSS") - before;
        qInfo("resident memory growth over 100000 changes: %ld KiB", growth);
        QCOMPARE(program.visible(), Form::Form1);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY2(growth < 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
    }
};

ONDAVAL_TEST_MAIN(SoakTest)
#include "soak_test.moc"
