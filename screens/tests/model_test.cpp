// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence a student can produce, checked against a model. RapidCheck
// draws random sequences of clicks, keys, wheel turns, drags, typing and
// close boxes; after every one the real program (headless) must show what the
// model of the screens (tests/model), written apart from the program, says it
// shows: which screen is up, which screens exist, every bar's value and every
// box's text (read from the widget and as a screen reader reads it), what a
// screen reader calls each control, where the focus is, and whether the
// program has ended. A drag is looked at twice: while the thumb is still
// held, and once it is let go. A difference is shrunk to a shortest
// sequence and printed with the seed that replays it
// (RC_PARAMS="reproduce=...").
#include "programfixture.h"

#include "multilinetextbox.h"
#include "studentactions.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QMouseEvent>
#include <QWheelEvent>

#include <rapidcheck.h>

#include <map>
#include <optional>
#include <string>

using namespace model;

namespace {

std::string shown(const QString &text)
{
    return text.toStdString();
}

// The program in this process, driven as Qt Test drives widgets, and read
// from its widgets and their accessible interfaces.
class InProcessProgram : public ProgramUnderTest {
public:
    InProcessProgram() { windows["Form1"] = program.screen(Form::Form1)->winId(); }

    void click(const Model &model, const std::string &button) override
    {
        QTest::mouseClick(control(model.visible, button), Qt::LeftButton);
    }

    void closeBox(const Model &model) override { program.closeBox(form(model.visible)); }

    void clickBar(const Model &model, const std::string &bar, BarPart part) override
    {
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine,
                                            QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarSubPage,
                                            QStyle::SC_ScrollBarAddPage};
        clickScrollBar(scrollBar(model, bar), parts[int(part)]);
    }

    void holdThumbPast(const Model &model, const std::string &bar, bool right) override
    {
        QScrollBar *scrollBar = this->scrollBar(model, bar);
        const QPoint to = pastTheEnd(scrollBar, right);
        QTest::mousePress(scrollBar, Qt::LeftButton, {},
                          scrollBarPart(scrollBar, QStyle::SC_ScrollBarSlider).center());
        QMouseEvent move(QEvent::MouseMove, to, scrollBar->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scrollBar, &move);
        // The thumb follows the pointer to the end while it is held.
        const BarRange &range = *barRange(model.visible, bar);
        const bool followed = scrollBar->isSliderDown()
            && scrollBar->sliderPosition() == (right ? range.maximum : range.minimum);
        RC_ASSERT(followed);
    }

    void letGoThumb(const Model &model, const std::string &bar, bool right) override
    {
        QScrollBar *scrollBar = this->scrollBar(model, bar);
        QTest::mouseRelease(scrollBar, Qt::LeftButton, {}, pastTheEnd(scrollBar, right));
    }

    void turnWheel(const Model &model, const std::string &bar, bool towards) override
    {
        QScrollBar *scrollBar = this->scrollBar(model, bar);
        const QPointF centre = scrollBar->rect().center();
        QWheelEvent wheel(centre, scrollBar->mapToGlobal(centre), {},
                          QPoint(0, towards ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(scrollBar, &wheel);
    }

    void press(const Model &, StudentKey key) override
    {
        static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Left,
                                       Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                       Qt::Key_End,    Qt::Key_Return,   Qt::Key_Space};
        QWidget *focused = program.focused();
        const bool hasFocus = focused != nullptr;
        RC_ASSERT(hasFocus);
        QTest::keyClick(focused, keys[int(key)],
                        key == StudentKey::Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void edit(const Model &model, Edit kind, const std::string &typed) override
    {
        QWidget *box = control(model.visible, model.shown().focus);
        // The end of a box of several lines is Ctrl+End; End ends a line.
        if (isMultiLine(model.visible, model.shown().focus))
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_End);
        if (kind == Edit::Type) {
            QTest::keyClicks(box, QString::fromStdString(typed));
        } else if (kind == Edit::Paste) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(typed));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(box, Qt::Key_Backspace);
        }
    }

    // Every screen the model holds, hidden ones too, read from the widgets
    // and as a screen reader reads them.
    void showsAsModel(const Model &model) override
    {
        std::optional<ScreenName> visible;
        bool twoVisible = false;
        for (const auto &[name, expected] : model.screens) {
            toolkit::Screen *screen = program.screen(form(name));
            RC_ASSERT((screen != nullptr) == expected.made);
            if (!screen)
                continue;
            // One native window for the whole run.
            WId &window = windows[name];
            if (!window)
                window = screen->winId();
            RC_ASSERT(screen->winId() == window);
            if (screen->isVisible()) {
                twoVisible = twoVisible || visible;
                visible = name;
            }
            for (const auto &[bar, value] : expected.values)
                RC_ASSERT(qobject_cast<QScrollBar *>(control(name, bar))->value() == value);
            for (const auto &[box, text] : expected.texts) {
                RC_ASSERT(shown(this->text(name, box)) == text);
                if (!isMultiLine(name, box))
                    readsWhole(control(name, box), text);
            }
        }
        RC_ASSERT(program.navigator.ended() == model.ended);
        RC_ASSERT(!twoVisible);
        if (model.ended) {
            RC_ASSERT(!visible);
            return;
        }
        RC_ASSERT(visible == model.visible);
        // What a screen reader calls each control of the screen up.
        for (const auto &[name, heard] : controlsOf(model.visible).heardAs) {
            QAccessibleInterface *control =
                QAccessible::queryAccessibleInterface(this->control(model.visible, name));
            RC_ASSERT(shown(control->text(QAccessible::Name)) == std::string(heard));
        }
        QWidget *focused = program.screen(form(model.visible))->focusWidget();
        const bool hasFocus = focused != nullptr;
        RC_ASSERT(hasFocus);
        RC_ASSERT(shown(focused->objectName()) == model.shown().focus);
    }

private:
    Program program;
    std::map<ScreenName, WId> windows;

    // The program's screen of the model's name.
    static Form form(const ScreenName &name)
    {
        const std::optional<Form> named = formNamed(QString::fromStdString(name));
        if (!named)
            qFatal("the program has no screen %s", name.c_str());
        return *named;
    }

    QWidget *control(const ScreenName &screen, const std::string &name) const
    {
        return program.control(form(screen), name.c_str());
    }

    QScrollBar *scrollBar(const Model &model, const std::string &bar) const
    {
        return qobject_cast<QScrollBar *>(control(model.visible, bar));
    }

    // Beyond either end of the bar, level with its thumb.
    static QPoint pastTheEnd(QScrollBar *scrollBar, bool right)
    {
        const QPoint thumb = scrollBarPart(scrollBar, QStyle::SC_ScrollBarSlider).center();
        return {right ? scrollBar->width() + 50 : -50, thumb.y()};
    }

    QString text(const ScreenName &screen, const std::string &name) const
    {
        QWidget *box = control(screen, name);
        if (auto *lines = qobject_cast<toolkit::MultiLineTextBox *>(box))
            return lines->text();
        return qobject_cast<QLineEdit *>(box)->text();
    }

    // As a screen reader reads a box: the value, and the text whole in one
    // run of attributes from its first character.
    static void readsWhole(QWidget *box, const std::string &text)
    {
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(box);
        RC_ASSERT(shown(heard->text(QAccessible::Value)) == text);
        QAccessibleTextInterface *read = heard->textInterface();
        const int length = read->characterCount();
        RC_ASSERT(shown(read->text(0, length)) == text);
        int start = -1, end = -1;
        read->attributes(0, &start, &end);
        RC_ASSERT(start == 0);
        RC_ASSERT(end == length);
    }
};

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    // As many sequences as RC_PARAMS asks for (max_success), each up to
    // max_size actions; the test command fixes the seed. The test runs in
    // the C locale: the root shows a point.
    void everySequenceMatchesTheModel()
    {
        SequenceCounts counts;
        const bool held =
            everySequenceMatches([] { return std::make_unique<InProcessProgram>(); }, '.', counts);
        qInfo("%s", summary(counts).c_str());
        QVERIFY2(held,
                 "a sequence differs from the model: its shortest form and the "
                 "RC_PARAMS that replays it are printed above");
    }
};

ONDAVAL_TEST_MAIN(ModelTest)
#include "model_test.moc"
