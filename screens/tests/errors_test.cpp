// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "errorreport.h"
#include "trapping.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

struct Report {
    int boxes = 0;
    QString title;
    QString text;
    QStringList buttons;
    int exitStatus = -1;
};

// Runs `start` inside an event loop, answers the error box it should raise,
// and returns what the box said and the status the loop ended with. With
// `secondError`, a second error is raised while the first box is up, as an
// event that the box lets through would.
Report runUntilEnd(const std::function<void()> &start,
                   const std::function<void()> &secondError = {})
{
    Report report;
    QMessageBox *seen = nullptr;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == seen)
            return;
        seen = box;
        ++report.boxes;
        report.title = box->windowTitle();
        report.text = box->text();
        for (QAbstractButton *button : box->buttons())
            report.buttons << button->text();
        if (secondError && report.boxes == 1) {
            // A second box, if the report opened one, is counted and answered.
            QTimer::singleShot(50, &answer, [&report, box] {
                auto *other = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (other && other != box) {
                    ++report.boxes;
                    other->buttons().first()->click();
                }
            });
            toolkit::runHandler(secondError);
            box->buttons().first()->click();
            return;
        }
        box->buttons().first()->click();
    });
    answer.start();
    // Both tied to this case's timer, so that neither can fire in a later case.
    QTimer::singleShot(0, &answer, start);
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); }); // a hang fails
    hang.start(10000);
    // The application's own loop, as in the program; it also clears the
    // exit request of an earlier case, which a nested QEventLoop would keep.
    report.exitStatus = QCoreApplication::exec();
    return report;
}

} // namespace

// An error that escapes a handler is shown in Spanish and ends the program
// with a non-zero status; the event that failed writes nothing.
class ErrorsTest : public QObject {
    Q_OBJECT

private slots:
    // The whole report as the student meets it: one box titled with the
    // program's name, the message, its one button in Spanish, and status 1.
    void errorsAreReportedInOneBoxAndEnd_data()
    {
        QTest::addColumn<std::function<void()>>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("overflow stop")
            << std::function<void()>([] { calc::multiply32(13, 479001600); })
            << QStringLiteral("Error 6 en tiempo de ejecución:\n\nDesbordamiento.");
        QTest::newRow("other error")
            << std::function<void()>([] { throw std::runtime_error("fallo de prueba"); })
            << QStringLiteral("Error en tiempo de ejecución:\n\nfallo de prueba");
        QTest::newRow("not an exception") << std::function<void()>([] { throw 42; })
                                          << QStringLiteral("Error en tiempo de ejecución.");
    }

    void errorsAreReportedInOneBoxAndEnd()
    {
        QFETCH(std::function<void()>, fault);
        QFETCH(QString, message);
        const Report report = runUntilEnd([fault] { toolkit::runHandler(fault); });
        QCOMPARE(report.boxes, 1);
        QCOMPARE(report.title, QStringLiteral("Ondaval"));
        QCOMPARE(report.text, message);
        QCOMPARE(report.buttons, QStringList{QStringLiteral("Aceptar")});
        QCOMPARE(report.exitStatus, 1);
    }

    void aSecondErrorWhileTheBoxIsUpShowsNoSecondBox()
    {
        const Report report =
            runUntilEnd([] { toolkit::runHandler([] { calc::multiply32(13, 479001600); }); },
                        [] { throw std::runtime_error("segundo fallo"); });
        QCOMPARE(report.boxes, 1);
        QCOMPARE(report.text, QStringLiteral("Error 6 en tiempo de ejecución:\n\nDesbordamiento."));
        QCOMPARE(report.exitStatus, 1);
    }

    void failingChangeWritesNothing()
    {
        Program program;
        program.open(Form::Form4);
        // Past its range the product overflows at 13.
        auto *bar = program.control<QScrollBar>(Form::Form4, "HScroll1");
        bar->setMaximum(13);
        const Report report = runUntilEnd([bar] { bar->setValue(13); });
        QCOMPARE(report.exitStatus, 1);
        QCOMPARE(report.text, QStringLiteral("Error 6 en tiempo de ejecución:\n\nDesbordamiento."));
        QCOMPARE(program.text(Form::Form4, "Text2"), QStringLiteral(" 1"));
        QCOMPARE(program.text(Form::Form4, "Text1"), QStringLiteral(" 1"));
    }
};

ONDAVAL_TEST_MAIN(ErrorsTest)
#include "errors_test.moc"
