// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any sequence a student can produce, checked against a model. RapidCheck
// draws random sequences of clicks, keys, wheel turns, drags, typing and
// close boxes; after every one the real program (headless) must show what a
// model of the screens, written here on its own, says it shows: which screen
// is up, which screens exist, every bar's value and every box's text (read
// from the widget and as a screen reader reads it), where the focus is, and
// whether the program has ended. A difference is shrunk to a shortest
// sequence and printed with the seed that replays it (RC_PARAMS="reproduce=...").
#include "programfixture.h"

#include "multilinetextbox.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QMouseEvent>
#include <QWheelEvent>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using toolkit::Form;

namespace {

// ---- The screens as the student meets them, from their description alone.

struct BarRange {
    const char *name;
    int minimum, maximum, largeChange;
};

struct ScreenControls {
    std::vector<const char *> tabOrder = {}; // the controls that take the focus, in tab order
    std::vector<BarRange> bars = {};
    std::vector<const char *> boxes = {};
};

const ScreenControls &controlsOf(int form)
{
    static const std::array<ScreenControls, 9> screens = {{
        {},
        {.tabOrder = {"Command1", "Command2"}},
        {.tabOrder = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                      "Command1(5)", "Command1(6)"}},
        {.tabOrder = {"HScroll1", "Text1", "Command1(6)", "Text2"},
         .bars = {{"HScroll1", 1, 100, 2}},
         .boxes = {"Text1", "Text2"}},
        {.tabOrder = {"HScroll1", "Text1", "Command1(6)", "Text2"},
         .bars = {{"HScroll1", 1, 10, 2}},
         .boxes = {"Text1", "Text2"}},
        {.tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2", "Text3", "HScroll2"},
         .bars = {{"HScroll1", 1, 5, 2}, {"HScroll2", 1, 5, 1}},
         .boxes = {"Text1", "Text2", "Text3"}},
        {.tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2"},
         .bars = {{"HScroll1", 1, 15, 2}},
         .boxes = {"Text1", "Text2"}},
        {.tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2"},
         .bars = {{"HScroll1", 1, 20, 2}},
         .boxes = {"Text1", "Text2"}},
        {.tabOrder = {"Command1(6)", "HScroll1", "Text2", "Text1"},
         .bars = {{"HScroll1", 1, 10, 2}},
         .boxes = {"Text1", "Text2"}},
    }};
    return screens[static_cast<std::size_t>(form)];
}

const BarRange *barRange(int form, const std::string &name)
{
    for (const BarRange &bar : controlsOf(form).bars)
        if (name == bar.name)
            return &bar;
    return nullptr;
}

bool isBox(int form, const std::string &name)
{
    for (const char *box : controlsOf(form).boxes)
        if (name == box)
            return true;
    return false;
}

bool isButton(const std::string &name) { return name.rfind("Command", 0) == 0; }

// The hanoi box is the one box with several lines.
bool isMultiLine(int form, const std::string &name) { return form == 8 && name == "Text1"; }

std::string digits(long long value) { return std::to_string(value); }

// Fifteen significant digits, no trailing zeros, the C locale's point (the
// test runs in the C locale).
std::string rootText(int number)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, std::sqrt(double(number)),
                                   std::chars_format::general, 15).ptr;
    return std::string(text, end);
}

std::string moves(int discs, char from, char to, char spare)
{
    if (discs == 0)
        return {};
    return moves(discs - 1, from, spare, to) + "Mover disco " + digits(discs) + " desde "
        + from + " hasta " + to + "\r\n" + moves(discs - 1, spare, to, from);
}

struct ScreenState {
    bool made = false;
    std::map<std::string, int> values;
    std::map<std::string, std::string> texts;
    std::string focus;
};

struct Model {
    std::array<ScreenState, 9> screens;
    int visible = 1;
    bool ended = false;

    Model()
    {
        screens[1].made = true;
        screens[1].focus = controlsOf(1).tabOrder.front();
    }

    ScreenState &shown() { return screens[static_cast<std::size_t>(visible)]; }
    const ScreenState &shown() const { return screens[static_cast<std::size_t>(visible)]; }

    void show(int form)
    {
        visible = form;
        ScreenState &screen = shown();
        if (screen.made)
            return;
        screen.made = true;
        screen.focus = controlsOf(form).tabOrder.front();
        for (const BarRange &bar : controlsOf(form).bars)
            screen.values[bar.name] = bar.minimum;
        for (const char *box : controlsOf(form).boxes)
            screen.texts[box] = " 1";
        if (form == 8)
            screen.texts["Text1"] = "Mover disco 1 desde A hasta C";
    }

    // A bar moved to `value`: a Change, if the value changed, rewrites the texts.
    void moveBar(const std::string &name, int value)
    {
        ScreenState &screen = shown();
        const BarRange &bar = *barRange(visible, name);
        value = std::clamp(value, bar.minimum, bar.maximum);
        if (screen.values[name] == value)
            return;
        screen.values[name] = value;
        const int n = screen.values["HScroll1"];
        auto &texts = screen.texts;
        switch (visible) {
        case 3:
            texts["Text2"] = digits(n);
            texts["Text1"] = digits(n * (n + 1) / 2);
            break;
        case 4: {
            long long product = 1;
            for (int k = 2; k <= n; ++k)
                product *= k;
            texts["Text2"] = digits(n);
            texts["Text1"] = digits(product);
            break;
        }
        case 5: {
            const int exponent = screen.values["HScroll2"];
            long long power = 1;
            for (int k = 0; k < exponent; ++k)
                power *= n;
            texts["Text2"] = digits(n);
            texts["Text3"] = digits(exponent);
            texts["Text1"] = digits(power);
            break;
        }
        case 6:
            texts["Text2"] = digits(n);
            texts["Text1"] = rootText(n);
            break;
        case 7: {
            long long previous = 0, current = 1; // F(1) = 1, F(2) = 1
            for (int k = 1; k < n; ++k) {
                const long long next = previous + current;
                previous = current;
                current = next;
            }
            texts["Text2"] = digits(n);
            texts["Text1"] = digits(current);
            break;
        }
        case 8:
            texts["Text2"] = " " + digits(n);
            texts["Text1"] = moves(n, 'A', 'C', 'B');
            break;
        }
    }

    // A button pressed, by click or key: it takes the focus, then acts.
    void press(const std::string &button)
    {
        shown().focus = button;
        if (visible == 1)
            button == "Command1" ? void(ended = true) : show(2);
        else if (visible == 2)
            show(button == "Command1(6)" ? 1 : 3 + (button[9] - '0'));
        else
            show(2);
    }

    void closeBox()
    {
        if (visible == 1)
            ended = true;
        else
            show(visible == 2 ? 1 : 2);
    }

    bool focusOnBar() const { return barRange(visible, shown().focus) != nullptr; }
    bool focusOnButton() const { return isButton(shown().focus); }
    bool focusOnBox() const { return isBox(visible, shown().focus); }
};

// ---- The program under test, and how its state is read.

struct Sut {
    Program program;
    std::array<WId, 9> windows{};

    Sut() { windows[1] = program.screen(Form::Form1)->winId(); }

    QWidget *control(int form, const std::string &name) const
    {
        return program.control(Form(form), name.c_str());
    }

    QString text(int form, const std::string &name) const
    {
        QWidget *box = control(form, name);
        if (auto *lines = qobject_cast<toolkit::MultiLineTextBox *>(box))
            return lines->text();
        return qobject_cast<QLineEdit *>(box)->text();
    }
};

std::string shown(const QString &text) { return text.toStdString(); }

long long actionsChecked = 0;
std::array<long long, 9> statesOnScreen{}; // [0]: after the end

// Everything the model holds, read from the program as a user meets it.
void compare(const Model &model, Sut &sut)
{
    ++actionsChecked;
    ++statesOnScreen[static_cast<std::size_t>(model.ended ? 0 : model.visible)];
    int visible = 0;
    for (int form = 1; form <= 8; ++form) {
        toolkit::Screen *screen = sut.program.screen(Form(form));
        const ScreenState &expected = model.screens[static_cast<std::size_t>(form)];
        RC_ASSERT((screen != nullptr) == expected.made);
        if (!screen)
            continue;
        // One native window for the whole run.
        if (!sut.windows[static_cast<std::size_t>(form)])
            sut.windows[static_cast<std::size_t>(form)] = screen->winId();
        RC_ASSERT(screen->winId() == sut.windows[static_cast<std::size_t>(form)]);
        if (screen->isVisible())
            visible = visible ? -1 : form;
        for (const auto &[name, value] : expected.values)
            RC_ASSERT(qobject_cast<QScrollBar *>(sut.control(form, name))->value() == value);
        for (const auto &[name, text] : expected.texts) {
            RC_ASSERT(shown(sut.text(form, name)) == text);
            if (!isMultiLine(form, name)) {
                // As a screen reader reads it: the value, and the text whole
                // in one run of attributes from its first character.
                QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(sut.control(form, name));
                RC_ASSERT(shown(heard->text(QAccessible::Value)) == text);
                QAccessibleTextInterface *read = heard->textInterface();
                const int length = read->characterCount();
                RC_ASSERT(shown(read->text(0, length)) == text);
                int start = -1, end = -1;
                read->attributes(0, &start, &end);
                RC_ASSERT(start == 0);
                RC_ASSERT(end == length);
            }
        }
    }
    RC_ASSERT(sut.program.navigator.ended() == model.ended);
    if (model.ended) {
        RC_ASSERT(visible == 0);
        return;
    }
    RC_ASSERT(visible == model.visible);
    QWidget *focused = sut.program.screen(Form(model.visible))->focusWidget();
    const bool hasFocus = focused != nullptr;
    RC_ASSERT(hasFocus);
    RC_ASSERT(shown(focused->objectName()) == model.shown().focus);
}

// ---- What a student does.

using Action = rc::state::Command<Model, Sut>;

// Every action needs a program that still runs. Each does what the student
// does to the program (act), then the program must show what the model shows
// after the same step.
struct RunningAction : Action {
    void checkPreconditions(const Model &model) const override { RC_PRE(!model.ended); }
    void run(const Model &model, Sut &sut) const override
    {
        act(model, sut);
        Model next = model;
        apply(next);
        compare(next, sut);
    }
    virtual void act(const Model &model, Sut &sut) const = 0;
};

struct ClickButton : RunningAction {
    std::string button;
    // Away from the title and the menu more often than back, so that a
    // sequence reaches the demonstrations before it ends.
    explicit ClickButton(const Model &model)
    {
        std::vector<std::string> buttons; // each as often as its weight
        for (const char *name : controlsOf(model.visible).tabOrder) {
            if (!isButton(name))
                continue;
            const bool back = std::string(name) == "Command1(6)" || std::string(name) == "Command1";
            buttons.insert(buttons.end(), back && model.visible <= 2 ? 1 : 4, name);
        }
        button = *rc::gen::elementOf(buttons);
    }
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        const auto &order = controlsOf(model.visible).tabOrder;
        RC_PRE(std::find(order.begin(), order.end(), button) != order.end());
    }
    void apply(Model &model) const override { model.press(button); }
    void act(const Model &model, Sut &sut) const override
    {
        QTest::mouseClick(sut.control(model.visible, button), Qt::LeftButton);
    }
    void show(std::ostream &os) const override { os << "click " << button; }
};

struct CloseBox : RunningAction {
    bool evenOnTitle; // which ends the program: seldom
    explicit CloseBox(const Model &) : evenOnTitle(*rc::gen::weightedElement<bool>({{1, true}, {5, false}})) {}
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        RC_PRE(evenOnTitle || model.visible != 1);
    }
    void apply(Model &model) const override { model.closeBox(); }
    void act(const Model &model, Sut &sut) const override
    {
        sut.program.closeBox(Form(model.visible));
    }
    void show(std::ostream &os) const override { os << "close box"; }
};

// The bars of the visible screen, for the actions that aim at one.
std::string someBar(const Model &model)
{
    std::vector<std::string> bars;
    for (const BarRange &bar : controlsOf(model.visible).bars)
        bars.emplace_back(bar.name);
    return bars.empty() ? std::string() : *rc::gen::elementOf(bars);
}

// An action on one bar of the visible screen, chosen at random.
struct BarAction : RunningAction {
    std::string bar;
    explicit BarAction(const Model &model) : bar(someBar(model)) {}
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        const bool onABar = barRange(model.visible, bar) != nullptr;
        RC_PRE(onABar);
    }
    QScrollBar *scrollBar(const Model &model, const Sut &sut) const
    {
        return qobject_cast<QScrollBar *>(sut.control(model.visible, bar));
    }
};

enum class BarPart { LeftArrow, RightArrow, LeftOfThumb, RightOfThumb };

struct ClickBar : BarAction {
    BarPart part;
    explicit ClickBar(const Model &model)
        : BarAction(model)
        , part(*rc::gen::element(BarPart::LeftArrow, BarPart::RightArrow, BarPart::LeftOfThumb,
                                 BarPart::RightOfThumb))
    {
    }
    void checkPreconditions(const Model &model) const override
    {
        BarAction::checkPreconditions(model);
        // The trough beside the thumb is there only while the thumb is off that end.
        const BarRange &range = *barRange(model.visible, bar);
        const int value = model.shown().values.at(bar);
        RC_PRE(part != BarPart::LeftOfThumb || value > range.minimum);
        RC_PRE(part != BarPart::RightOfThumb || value < range.maximum);
    }
    void apply(Model &model) const override
    {
        const BarRange &range = *barRange(model.visible, bar);
        const int value = model.shown().values.at(bar);
        const int steps[] = {-1, 1, -range.largeChange, range.largeChange};
        model.shown().focus = bar;
        model.moveBar(bar, value + steps[int(part)]);
    }
    void act(const Model &model, Sut &sut) const override
    {
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine,
                                            QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarSubPage,
                                            QStyle::SC_ScrollBarAddPage};
        clickScrollBar(scrollBar(model, sut), parts[int(part)]);
    }
    void show(std::ostream &os) const override
    {
        const char *names[] = {"left arrow", "right arrow", "trough left of the thumb",
                               "trough right of the thumb"};
        os << "click " << bar << " " << names[int(part)];
    }
};

// The thumb dragged past either end of the groove and let go there.
struct DragThumb : BarAction {
    bool right;
    explicit DragThumb(const Model &model) : BarAction(model), right(*rc::gen::arbitrary<bool>()) {}
    void apply(Model &model) const override
    {
        const BarRange &range = *barRange(model.visible, bar);
        model.shown().focus = bar;
        model.moveBar(bar, right ? range.maximum : range.minimum);
    }
    void act(const Model &model, Sut &sut) const override
    {
        QScrollBar *scrollBar = BarAction::scrollBar(model, sut);
        const QPoint from = scrollBarPart(scrollBar, QStyle::SC_ScrollBarSlider).center();
        const QPoint to(right ? scrollBar->width() + 50 : -50, from.y());
        QTest::mousePress(scrollBar, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, scrollBar->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scrollBar, &move);
        QTest::mouseRelease(scrollBar, Qt::LeftButton, {}, to);
    }
    void show(std::ostream &os) const override
    {
        os << "drag " << bar << " thumb past the " << (right ? "right" : "left") << " end";
    }
};

// One notch of the wheel over a bar: towards the student moves it right, as
// far as a click in its trough.
struct Wheel : BarAction {
    bool towards;
    explicit Wheel(const Model &model) : BarAction(model), towards(*rc::gen::arbitrary<bool>()) {}
    void apply(Model &model) const override
    {
        const BarRange &range = *barRange(model.visible, bar);
        model.moveBar(bar, model.shown().values.at(bar) + (towards ? 1 : -1) * range.largeChange);
    }
    void act(const Model &model, Sut &sut) const override
    {
        QScrollBar *scrollBar = BarAction::scrollBar(model, sut);
        const QPointF centre = scrollBar->rect().center();
        QWheelEvent wheel(centre, scrollBar->mapToGlobal(centre), {},
                          QPoint(0, towards ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(scrollBar, &wheel);
    }
    void show(std::ostream &os) const override
    {
        os << "wheel on " << bar << (towards ? " towards the student" : " away");
    }
};

// A key on the control that has the focus: Tab and Shift+Tab anywhere, the
// bar's keys on a bar, Return and Space on a button.
struct PressKey : RunningAction {
    Qt::Key key;
    explicit PressKey(const Model &model)
    {
        std::vector<Qt::Key> keys = {Qt::Key_Tab, Qt::Key_Backtab};
        if (model.focusOnBar())
            keys.insert(keys.end(), {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
        if (model.focusOnButton())
            keys.insert(keys.end(), {Qt::Key_Return, Qt::Key_Space});
        key = *rc::gen::elementOf(keys);
    }
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        const bool anywhere = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        const bool buttonKey = key == Qt::Key_Return || key == Qt::Key_Space;
        RC_PRE(anywhere || (buttonKey ? model.focusOnButton() : model.focusOnBar()));
    }
    void apply(Model &model) const override
    {
        const std::string focus = model.shown().focus;
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const auto &order = controlsOf(model.visible).tabOrder;
            const auto at = std::find(order.begin(), order.end(), focus) - order.begin();
            const auto count = static_cast<std::ptrdiff_t>(order.size());
            const auto next = (at + (key == Qt::Key_Tab ? 1 : count - 1)) % count;
            model.shown().focus = order[static_cast<std::size_t>(next)];
        } else if (key == Qt::Key_Return || key == Qt::Key_Space) {
            model.press(focus);
        } else {
            const BarRange &bar = *barRange(model.visible, focus);
            const int value = model.shown().values.at(focus);
            int target = value;
            switch (key) {
            case Qt::Key_Left: case Qt::Key_Up: target = value - 1; break;
            case Qt::Key_Right: case Qt::Key_Down: target = value + 1; break;
            case Qt::Key_PageUp: target = value - bar.largeChange; break;
            case Qt::Key_PageDown: target = value + bar.largeChange; break;
            case Qt::Key_Home: target = bar.minimum; break;
            default: target = bar.maximum; break;
            }
            model.moveBar(focus, target);
        }
    }
    void act(const Model &model, Sut &sut) const override
    {
        QWidget *focused = sut.program.screen(Form(model.visible))->focusWidget();
        const bool hasFocus = focused != nullptr;
        RC_ASSERT(hasFocus);
        QTest::keyClick(focused, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    void show(std::ostream &os) const override
    {
        os << "key " << QKeySequence(key).toString().toStdString();
    }
};

// Into the box that has the focus: to its end, then a few characters typed
// or pasted, or the last one deleted.
struct EditBox : RunningAction {
    enum Kind { Type, Paste, Delete } kind;
    std::string typed;
    explicit EditBox(const Model &)
        : kind(*rc::gen::element(Type, Paste, Delete))
        , typed(*rc::gen::container<std::string>(
              *rc::gen::inRange<std::size_t>(1, 6),
              rc::gen::elementOf(std::string("abcxyz0123456789 ,.-"))))
    {
    }
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        RC_PRE(model.focusOnBox());
    }
    void apply(Model &model) const override
    {
        std::string &text = model.shown().texts[model.shown().focus];
        if (kind != Delete)
            text += typed;
        else if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            text.resize(text.size() - 2); // a line end is one character to the box
        else if (!text.empty())
            text.pop_back();
    }
    void act(const Model &model, Sut &sut) const override
    {
        QWidget *box = sut.control(model.visible, model.shown().focus);
        // The end of a box of several lines is Ctrl+End; End ends a line.
        if (isMultiLine(model.visible, model.shown().focus))
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_End);
        if (kind == Type) {
            QTest::keyClicks(box, QString::fromStdString(typed));
        } else if (kind == Paste) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(typed));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(box, Qt::Key_Backspace);
        }
    }
    void show(std::ostream &os) const override
    {
        const char *names[] = {"type", "paste", "delete the last character"};
        os << names[kind];
        if (kind != Delete)
            os << " \"" << typed << "\"";
    }
};

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    // As many sequences as RC_PARAMS asks for (max_success), each up to
    // max_size actions; the test command fixes the seed.
    void everySequenceMatchesTheModel()
    {
        const bool held = rc::check("the program shows what the model says", [] {
            Model model;
            Sut sut;
            compare(model, sut);
            // Navigation twice as often as anything else, so that every
            // screen is reached often.
            rc::state::check(model, sut,
                             rc::state::gen::execOneOfWithArgs<ClickButton, ClickButton, CloseBox,
                                                               ClickBar, DragThumb, Wheel, PressKey,
                                                               PressKey, EditBox>());
        });
        qInfo("%lld states checked; on Form1 to Form8: %lld %lld %lld %lld %lld %lld %lld %lld; "
              "ended: %lld", actionsChecked, statesOnScreen[1], statesOnScreen[2],
              statesOnScreen[3], statesOnScreen[4], statesOnScreen[5], statesOnScreen[6],
              statesOnScreen[7], statesOnScreen[8], statesOnScreen[0]);
        QVERIFY2(held, "a sequence differs from the model: its shortest form and the "
                       "RC_PARAMS that replays it are printed above");
    }
};

ONDAVAL_TEST_MAIN(ModelTest)
#include "model_test.moc"
