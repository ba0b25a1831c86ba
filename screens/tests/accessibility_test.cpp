// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>

// Drives the program to a screen and then reads its controls through QAccessible, comparing names,
// roles and text with what is expected. Each test function with a partner ending in _data runs
// once for each of that partner's rows, with a new Program for each run, and fetches its columns
// by name. The helpers accessible() and textOf() stand between the widgets and the checks and end
// the whole run if an interface is missing, so their results are used without a null check. Form
// is declared a metatype because the rows carry it.
Q_DECLARE_METATYPE(Form)

namespace {

// Qt keeps the interface and owns it, so the caller must not delete it. A missing one ends the run
// with the widget's name in the message.
QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(widget);
    if (!found)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return found;
}

// The text interface is a part of the widget's accessible interface. A control that has an
// interface but no text behind it, as a plain button may be, also ends the run here.
QAccessibleTextInterface *textOf(QWidget *widget)
{
    QAccessibleTextInterface *text = accessible(widget)->textInterface();
    if (!text)
        qFatal("%s has no accessible text", qPrintable(widget->objectName()));
    return text;
}

// The parts that Qt itself makes inside a control, which a reader finds in
// any Qt program: a scroll area's viewport and bar containers, named by Qt,
// and the bars in them.
bool isQtsOwnPart(const QObject *object)
{
    if (object->objectName().startsWith(QLatin1String("qt_")))
        return true;
    return qobject_cast<const QScrollBar *>(object) && object->parent()
        && object->parent()->objectName().startsWith(QLatin1String("qt_scrollarea_"));
}

// Every accessible object under `parent`, by the names of their objects, in
// the order a reader meets them, with those that are neither Qt's own parts
// nor `allowed` at the top level.
void walk(QAccessibleInterface *parent, int depth, const std::function<bool(QObject *)> &allowed,
          QStringList &strangers)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        QObject *object = child ? child->object() : nullptr;
        if (!object) {
            strangers << QStringLiteral("an object-less child");
            continue;
        }
        if (!(depth == 0 ? allowed(object) : isQtsOwnPart(object)))
            strangers << QStringLiteral("%1 \"%2\" (%3, role %4) under %5")
                             .arg(QLatin1String(object->metaObject()->className()),
                                  object->objectName(), child->text(QAccessible::Name))
                             .arg(int(child->role()))
                             .arg(depth == 0 ? QStringLiteral("the screen")
                                             : parent->object()->objectName());
        walk(child, depth + 1, allowed, strangers);
    }
}

} // namespace

// What a screen reader is told: which window it is in, what each control is
// called, and the text of each box, whole.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Each screen is a window (a frame to AT-SPI) named by its caption, so a
    // screen reader's "read the title" finds it.
    void screensAreWindowsNamedByTheirCaptions_data()
    {
        // The column names and types must match the QFETCH lines of the test below, as they are
        // looked up by name while the test runs.
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form1") << Form::Form1 << "Ondaval. Quenrath.";
        QTest::newRow("Form2") << Form::Form2 << "Ondaval. Quenrath.";
        // The captions are written out here, not taken from screenList(), so a change in that
        // table shows up as a failure. The comparison is exact, down to the final full stop that
        // this one lacks.
        QTest::newRow("Form3") << Form::Form3 << "Suma Recursiva. Quenrath";
        QTest::newRow("Form4") << Form::Form4 << "Producto Recursivo. Quenrath.";
        QTest::newRow("Form5") << Form::Form5 << "Potencia Recursiva. Quenrath.";
        QTest::newRow("Form6") << Form::Form6 << "Ra\u00edz Cuadrada. Quenrath.";
        QTest::newRow("Form7") << Form::Form7 << "Serie de Fibonacci. Quenrath.";
        QTest::newRow("Form8") << Form::Form8 << "Torres de Hanoi. Quenrath.";
    }

    void screensAreWindowsNamedByTheirCaptions()
    {
        QFETCH(Form, form);
        QFETCH(QString, caption);
        Program program;
        // Form1 is the screen shown at start and needs no step, Form2 needs the one click, and the
        // others need the click and then open(). For Form5, for example, both conditions hold.
        if (form != Form::Form1)
            program.click(Form::Form1, "Command2");
        if (form != Form::Form1 && form != Form::Form2)
            program.open(form);
        QAccessibleInterface *window = accessible(program.screen(form));
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), caption);
        // Its controls are still its children, in the tree a reader walks.
        QVERIFY(window->childCount() > 0);
        // Goes down to the first child and up again, so the links are tested in both directions: a
        // reader that starts from a control must arrive at this window.
        QCOMPARE(window->child(0)->parent()->object(), program.screen(form));
    }

    // A reader finds on each screen its controls and, inside them, only what
    // Qt makes in such a control: nothing that marks the focus or is drawn
    // over a control adds an object of its own.
    void treeHoldsTheControlsAlone_data()
    {
        QTest::addColumn<Form>("form");
        for (const ScreenEntry &entry : screenList())
            QTest::addRow("Form%d", int(entry.form)) << entry.form;
    }

    void treeHoldsTheControlsAlone()
    {
        QFETCH(Form, form);
        Program program;
        program.open(form);
        toolkit::Screen *screen = program.screen(form);
        const auto isControl = [&](QObject *object) {
            const toolkit::Controls &controls = screen->controls();
            return controls.has(object->objectName())
                && controls.widget(object->objectName()) == object;
        };
        QStringList strangers;
        walk(accessible(screen), 0, isControl, strangers);
        QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(QStringLiteral("; "))));
        // The move list's three: its viewport and its two bars' containers.
        if (form == Form::Form8)
            QCOMPARE(accessible(program.control(Form::Form8, "Text1"))->childCount(), 3);
    }

    // What a screen reader announces for each bar and box: the label that
    // explains it, read through the accessibility interface.
    void accessibleNamesComeFromTheLabels_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        struct Named {
            Form form;
            const char *control;
            const char *name;
        };
        // Forms 3 to 7 share this prompt, which names both the bar and the box that echoes its
        // value. The escape becomes UTF-8 bytes, hence fromUtf8 when the row is added.
        const char number[] = "Introducir N\u00famero Natural:";
        // A bar and its echo box expect the same name. Form5 has two such pairs, HScroll1 with
        // Text2 and HScroll2 with Text3, so each must find its own label. The button at the end
        // expects its own caption.
        const Named named[] = {
            {Form::Form3, "HScroll1", number},
            {Form::Form3, "Text2", number},
            {Form::Form3, "Text1", "La Suma Recursiva es:"},
            {Form::Form4, "HScroll1", number},
            {Form::Form4, "Text2", number},
            {Form::Form4, "Text1", "El Producto Recursivo es:"},
            {Form::Form5, "HScroll1", number},
            {Form::Form5, "Text2", number},
            {Form::Form5, "HScroll2", "Introducir Potencia:"},
            {Form::Form5, "Text3", "Introducir Potencia:"},
            {Form::Form5, "Text1", "La Potencia Recursiva es:"},
            {Form::Form6, "HScroll1", number},
            {Form::Form6, "Text2", number},
            {Form::Form6, "Text1", "La Ra\u00edz Cuadrada Recursiva es:"},
            {Form::Form7, "HScroll1", number},
            {Form::Form7, "Text2", number},
            {Form::Form7, "Text1", "La Serie de Fibonacci es:"},
            {Form::Form8, "HScroll1", "Introducir N\u00famero de discos:"},
            {Form::Form8, "Text2", "Introducir N\u00famero de discos:"},
            {Form::Form8, "Text1", "El orden de movimiento de los discos es:"},
            {Form::Form8, "Command1(6)", "Regresar"},
        };
        // The form is part of the row's name because control names repeat: HScroll1 is on six of
        // the forms.
        for (const Named &n : named)
            QTest::addRow("Form%d %s", int(n.form), n.control)
                << n.form << QString::fromLatin1(n.control) << QString::fromUtf8(n.name);
    }

    void accessibleNamesComeFromTheLabels()
    {
        QFETCH(Form, form);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Program program;
        program.open(form);
        // This variable hides the helper of the same name, so the query is written out. A null
        // result is left to the QVERIFY below, which fails this row only and lets the others run.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(
            program.control(form, control.toLatin1().constData()));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // Each box tells its whole text as one run of attributes, whichever
    // offset is asked about: a reader that builds the spoken line from the
    // runs then speaks every character.
    void textBoxesAreReadWhole_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<BarMoves>("moves"); // in this order
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // Takes plain C strings, so that each row fits on one line: the box's name is ASCII, and
        // the text is read as UTF-8.
        const auto row = [](const char *name, Form form, const BarMoves &moves, const char *box,
                            const char *text) {
            QTest::newRow(name) << form << moves << QString::fromLatin1(box)
                                << QString::fromUtf8(text);
        };
        // With no moves the bar stays where the screen opens. The leading space is part of the
        // box's text, so two characters are expected here, not one.
        row("sum echo at the first visit", Form::Form3, {}, "Text2", " 1");
        row("sum result at 4", Form::Form3, {{"HScroll1", 4}}, "Text1", "10");
        // The sum from 1 to 100 is 100 * 101 / 2 = 5050, four characters, so a run that covers
        // only part of the text would be noticed.
        row("sum result at 100", Form::Form3, {{"HScroll1", 100}}, "Text1", "5050");
        row("sum echo at 100", Form::Form3, {{"HScroll1", 100}}, "Text2", "100");
        row("product result at 10", Form::Form4, {{"HScroll1", 10}}, "Text1", "3628800");
        row("power exponent at 5", Form::Form5, {{"HScroll2", 5}}, "Text3", "5");
        // The square root of 2 is 1.41421356237309..., which rounded to thirteen decimals ends in
        // 731.
        row("root result at 2", Form::Form6, {{"HScroll1", 2}}, "Text1", "1.4142135623731");
        row("fibonacci result at 20", Form::Form7, {{"HScroll1", 20}}, "Text1", "6765");
        row("hanoi echo at 10", Form::Form8, {{"HScroll1", 10}}, "Text2", " 10");
    }

    void textBoxesAreReadWhole()
    {
        QFETCH(Form, form);
        QFETCH(BarMoves, moves);
        QFETCH(QString, box);
        QFETCH(QString, text);
        Program program;
        program.open(form);
        program.move(form, moves);
        QWidget *widget = program.control(form, box.toLatin1().constData());
        QAccessibleTextInterface *accessibleText = textOf(widget);
        // The length is compared first, because the reads and the loop below take their bounds
        // from the expected text.
        QCOMPARE(accessibleText->characterCount(), text.size());
        QCOMPARE(accessibleText->text(0, int(text.size())), text);
        QCOMPARE(accessible(widget)->text(QAccessible::Value), text);
        // The last offset is the one past the final character, where the caret can stand. For " 1"
        // the offsets are 0, 1 and 2, and each must answer with the run from 0 to 2.
        for (int offset = 0; offset <= text.size(); ++offset) {
            // Neither value can be a right answer, so a call that leaves them unset fails.
            int start = -2, end = -2;
            accessibleText->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
    }

    // Every single-line box of every screen, at the top of its bar's range.
    void everyBoxOnEveryScreenIsOneRun()
    {
        // One Program serves all the screens here, so each turn of the loop has to leave its
        // screen before the next one opens.
        Program program;
        for (Form form : demonstrations()) {
            program.open(form);
            auto *scrollBar = program.control<QScrollBar>(form, "HScroll1");
            scrollBar->setValue(scrollBar->maximum());
            // The empty name matches every line edit. Only direct children are taken, which leaves
            // out any that sits inside another control.
            const QList<QLineEdit *> boxes =
                program.screen(form)->findChildren<QLineEdit *>(QString(),
                                                                Qt::FindDirectChildrenOnly);
            // Without this a screen where no box was found would pass, as the loop would have
            // nothing to check.
            QVERIFY(!boxes.isEmpty());
            for (QLineEdit *box : boxes) {
                QAccessibleTextInterface *text = textOf(box);
                QCOMPARE(text->text(0, text->characterCount()), box->text());
                // Stops at the last character, unlike the test above, which also asks about the
                // offset after it. A box with no text is therefore compared but not asked for
                // runs.
                for (int offset = 0; offset < box->text().size(); ++offset) {
                    int start = -1, end = -1;
                    text->attributes(offset, &start, &end);
                    QVERIFY2(start == 0 && end == box->text().size(),
                             qPrintable(QStringLiteral("Form%1 %2 at %3: %4-%5")
                                            .arg(int(form))
                                            .arg(box->objectName())
                                            .arg(offset)
                                            .arg(start)
                                            .arg(end)));
                }
            }
            // The "Regresar" button goes back to the menu, from which the next screen is opened.
            program.click(form, "Command1(6)");
        }
    }

    // The move list, Qt's own multi-line box, was read whole already: its
    // runs reach the end of its text too.
    void moveListIsReadWhole()
    {
        Program program;
        program.open(Form::Form8);
        // This box is not a QLineEdit, so it is reached as a plain widget and read through its
        // text interface alone.
        QAccessibleTextInterface *accessibleText = textOf(program.control(Form::Form8, "Text1"));
        // The screen opens with one disc, which takes a single move, so the whole list is this
        // line.
        const QString first = QStringLiteral("Mover disco 1 desde A hasta C");
        QCOMPARE(accessibleText->text(0, accessibleText->characterCount()), first);
        int start = -1, end = -1;
        // Asks about the last character and compares only the end of its run. Where the run starts
        // is left open.
        accessibleText->attributes(int(first.size()) - 1, &start, &end);
        QCOMPARE(end, int(first.size()));
    }

    // The rest of what a box tells is what Qt's own line edit tells: its role
    // and states, the caret, the selection, words, and editing.
    void textBoxesTellCaretSelectionAndEditing()
    {
        Program program;
        program.open(Form::Form3);
        // Puts "5050" in the result box, the text that the caret and selection checks below count
        // on.
        program.control<QScrollBar>(Form::Form3, "HScroll1")->setValue(100);
        auto *box = program.control<QLineEdit>(Form::Form3, "Text1");
        QAccessibleInterface *boxInterface = accessible(box);
        QAccessibleTextInterface *text = boxInterface->textInterface();
        QAccessibleEditableTextInterface *editable = boxInterface->editableTextInterface();
        // Both pointers are checked before use, because a failed QVERIFY leaves the test at once
        // and the calls below would otherwise go through null.
        QVERIFY(text);
        QVERIFY(editable);
        QCOMPARE(boxInterface->role(), QAccessible::EditableText);
        QCOMPARE(boxInterface->text(QAccessible::Name), QStringLiteral("La Suma Recursiva es:"));
        const QAccessible::State state = boxInterface->state();
        QVERIFY(state.editable);
        QVERIFY(state.focusable);
        QVERIFY(state.selectableText);
        QVERIFY(!state.readOnly);

        // The caret is set through the interface and read from the widget, then the other way
        // round. The two positions differ, so a value left over from the first check cannot
        // satisfy the second.
        text->setCursorPosition(2);
        QCOMPARE(box->cursorPosition(), 2);
        box->setCursorPosition(1);
        QCOMPARE(text->cursorPosition(), 1);

        QCOMPARE(text->selectionCount(), 0);
        // The first argument is the number of the selection, and a line edit has only number 0.
        // The end is exclusive: from 1 to 3 in "5050" takes the characters at 1 and 2, "05".
        text->setSelection(0, 1, 3);
        QCOMPARE(box->selectedText(), QStringLiteral("05"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        QCOMPARE(text->selectionCount(), 1);
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        box->setText(QStringLiteral("uno dos"));
        // Offset 5 is the "o" of "dos", so the word found runs from 4 up to, but not including, 7.
        QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("dos"));
        QCOMPARE(start, 4);
        QCOMPARE(end, 7);

        // Each character's rectangle lies inside the box, left to right, and
        // the offset at its centre is that character's.
        const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
        // Starts at the box's left edge, so the first character is held to the same rule as the
        // rest.
        int previousRight = boxOnScreen.left();
        for (int offset = 0; offset < 7; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(boxOnScreen.contains(character),
                     qPrintable(QStringLiteral("character %1 at %2,%3, the box at %4,%5")
                                    .arg(offset)
                                    .arg(character.x())
                                    .arg(character.y())
                                    .arg(boxOnScreen.x())
                                    .arg(boxOnScreen.y())));
            // QRect::right() is the last pixel inside, so a neighbour normally starts one further
            // on. A character whose right is 15 would be followed at 16, and anything from 14 on
            // is accepted, which leaves room for glyphs that overlap slightly.
            QVERIFY(character.left() >= previousRight - 1);
            previousRight = character.right();
            // In a character only one or two pixels wide the centre lies on its edge and could
            // count as the neighbour's, so those are not asked about.
            if (character.width() > 2)
                QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }

        // Each edit works on the result of the one before, so their order matters. Inserting at 3
        // puts " y" after "uno", deleting from 0 to 4 takes "uno " away, and replacing 2 to 5
        // turns "dos" into "tres". Setting the value then replaces the whole text.
        editable->insertText(3, QStringLiteral(" y"));
        QCOMPARE(box->text(), QStringLiteral("uno y dos"));
        editable->deleteText(0, 4);
        QCOMPARE(box->text(), QStringLiteral("y dos"));
        editable->replaceText(2, 5, QStringLiteral("tres"));
        QCOMPARE(box->text(), QStringLiteral("y tres"));
        boxInterface->setText(QAccessible::Value, QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
    }
};

// The test class is declared in this source file, so the moc output has to be included after it.
// Without that, its private slots could not be found and run as tests.
ONDAVAL_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
