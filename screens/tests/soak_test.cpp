// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "heapinuse.h"

#include <QBackingStore>

// A long class: 100,000 changes of screen through every demonstration, by
// buttons and close boxes, in constant widgets and a heap that does not grow.
// The bound on the heap is a quarter of what a leak of 16 bytes a change of
// screen would add over the run, so that even so small a leak fails it.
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
        // A screen hidden for a while gives its window's image back, so what the
        // heap holds depends on how long each one has been hidden: both
        // measures are taken once every hidden screen has given its image
        // back, whatever pauses a busy machine made before.
        auto settle = [&] {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    for (const ScreenEntry &entry : screenList()) {
                        const toolkit::Screen *screen = program.screen(entry.form);
                        if (screen && !screen->isVisible() && screen->backingStore()
                            && !screen->backingStore()->size().isEmpty())
                            return false;
                    }
                    return true;
                },
                10000));
        };
        // Every screen made and every cache warm before measuring.
        for (int n = 0; n < 600; ++n)
            round(n);
        settle();
        const qsizetype widgets = QApplication::allWidgets().size();
        const std::size_t before = heapBytesInUse();
        for (int n = 0; n < 25000; ++n) // four changes a round
            round(n);
        settle();
        const std::size_t after = heapBytesInUse();
        const long long growth = static_cast<long long>(after) - static_cast<long long>(before);
        qInfo("heap growth over 100000 changes: %lld bytes", growth);
        QCOMPARE(program.visible(), Form::Form1);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        QVERIFY2(growth < 400'000,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(growth)));
    }
};

ONDAVAL_TEST_MAIN(SoakTest)
#include "soak_test.moc"
