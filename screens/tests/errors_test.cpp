#include "programfixture.h"

#include "errorreport.h"
#include "trapping.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

using toolkit::Form;

namespace {

struct Report {
    QString title;
    QString text;
    QStringList buttons;
    int exitStatus = -1;
};

// Runs `start` inside an event loop, answers the error box it should raise,
// and returns what the box said and the status the loop ended with.
Report runUntilEnd(const std::function<void()> &start)
{
    Report report;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        report.title = box->windowTitle();
        report.text = box->text();
        for (QAbstractButton *button : box->buttons())
            report.buttons << button->text();
        box->buttons().first()->click();
    });
    answer.start();
    QTimer::singleShot(0, start);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); }); // a hang fails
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
    void overflowInAHandlerIsReportedAndEnds()
    {
        const Report report = runUntilEnd([] {
            toolkit::runHandler([] { calc::multiply32(13, 479001600); });
        });
        QCOMPARE(report.exitStatus, toolkit::errorExitStatus);
        QVERIFY2(report.text.contains(QStringLiteral("Error 6")), qPrintable(report.text));
        QVERIFY2(report.text.contains(QStringLiteral("Desbordamiento")), qPrintable(report.text));
        // Qt's own button, in Spanish.
        QCOMPARE(report.buttons, QStringList{QStringLiteral("Aceptar")});
    }

    void otherErrorsAreReportedToo()
    {
        const Report report = runUntilEnd([] {
            toolkit::runHandler([] { throw std::runtime_error("fallo de prueba"); });
        });
        QCOMPARE(report.exitStatus, toolkit::errorExitStatus);
        QVERIFY(report.text.contains(QStringLiteral("fallo de prueba")));
    }

    void failingChangeWritesNothing()
    {
        Program program;
        program.open(Form::Form4);
        // Past its range the product overflows at 13.
        auto *bar = program.control<QScrollBar>(Form::Form4, "HScroll1");
        bar->setMaximum(13);
        const Report report = runUntilEnd([bar] { bar->setValue(13); });
        QCOMPARE(report.exitStatus, toolkit::errorExitStatus);
        QVERIFY(report.text.contains(QStringLiteral("Error 6")));
        QCOMPARE(program.text(Form::Form4, "Text2"), QStringLiteral(" 1"));
        QCOMPARE(program.text(Form::Form4, "Text1"), QStringLiteral(" 1"));
    }
};

ONDAVAL_TEST_MAIN(ErrorsTest)
#include "errors_test.moc"
