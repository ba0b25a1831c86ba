#include "programfixture.h"

using toolkit::Form;

// Run once per locale (see CMakeLists.txt): the square root takes the user's
// decimal separator and nothing else on the screens changes with the locale.
class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void rootUsesTheLocaleSeparatorAndIntegersAreNeverGrouped()
    {
        const QString expectedRoot = qEnvironmentVariable("EXPECTED_ROOT_OF_TWO");
        QVERIFY(!expectedRoot.isEmpty());
        Program program;
        program.open(Form::Form6);
        program.control<QScrollBar>(Form::Form6, "HScroll1")->setValue(2);
        QCOMPARE(program.text(Form::Form6, "Text1"), expectedRoot);
        program.control<QScrollBar>(Form::Form6, "HScroll1")->setValue(4);
        QCOMPARE(program.text(Form::Form6, "Text1"), QStringLiteral("2"));
        program.click(Form::Form6, "Command1(6)");
        program.click(Form::Form2, "Command1(1)");
        program.control<QScrollBar>(Form::Form4, "HScroll1")->setValue(10);
        QCOMPARE(program.text(Form::Form4, "Text1"), QStringLiteral("3628800"));
        program.click(Form::Form4, "Command1(6)");
        program.click(Form::Form2, "Command1(0)");
        program.control<QScrollBar>(Form::Form3, "HScroll1")->setValue(100);
        QCOMPARE(program.text(Form::Form3, "Text1"), QStringLiteral("5050"));
    }
};

ONDAVAL_TEST_MAIN(LocaleTest)
#include "locale_test.moc"
