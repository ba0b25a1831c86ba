// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studentactions.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace model {

const char *nameOf(StudentKey key)
{
    static const char *const names[] = {"Tab",    "Shift+Tab", "Left", "Right", "Up",     "Down",
                                        "PageUp", "PageDown",  "Home", "End",   "Return", "Space"};
    return names[int(key)];
}

namespace {

SequenceCounts *counted = nullptr;

void expect(const Model &model, ProgramUnderTest &program)
{
    program.showsAsModel(model);
    ++counted->states;
    ++counted->onScreen[model.ended ? "" : model.visible];
}

using Action = rc::state::Command<Model, ProgramUnderTest>;

// Every action needs a program that still runs. Each does what the student
// does to the program (act), then the program must show what the model shows
// after the same step.
struct RunningAction : Action {
    void checkPreconditions(const Model &model) const override { RC_PRE(!model.ended); }
    void run(const Model &model, ProgramUnderTest &program) const override
    {
        act(model, program);
        Model next = model;
        apply(next);
        expect(next, program);
    }
    virtual void act(const Model &model, ProgramUnderTest &program) const = 0;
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
            buttons.insert(buttons.end(),
                           back && (model.visible == "Form1" || model.visible == "Form2") ? 1 : 4,
                           name);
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
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        program.click(model, button);
    }
    void show(std::ostream &os) const override { os << "click " << button; }
};

struct CloseBox : RunningAction {
    bool evenOnTitle; // which ends the program: seldom
    explicit CloseBox(const Model &)
        : evenOnTitle(*rc::gen::weightedElement<bool>({{1, true}, {5, false}}))
    {
    }
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        RC_PRE(evenOnTitle || model.visible != "Form1");
    }
    void apply(Model &model) const override { model.closeBox(); }
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        program.closeBox(model);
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
};

struct ClickBar : BarAction {
    BarPart part;
    explicit ClickBar(const Model &model)
        : BarAction(model), part(*rc::gen::element(BarPart::LeftArrow, BarPart::RightArrow,
                                                   BarPart::LeftOfThumb, BarPart::RightOfThumb))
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
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        program.clickBar(model, bar, part);
    }
    void show(std::ostream &os) const override
    {
        const char *names[] = {"left arrow", "right arrow", "trough left of the thumb",
                               "trough right of the thumb"};
        os << "click " << bar << " " << names[int(part)];
    }
};

struct DragThumb : BarAction {
    bool right;
    explicit DragThumb(const Model &model) : BarAction(model), right(*rc::gen::arbitrary<bool>()) {}
    void apply(Model &model) const override
    {
        const BarRange &range = *barRange(model.visible, bar);
        model.shown().focus = bar;
        model.moveBar(bar, right ? range.maximum : range.minimum);
    }
    // Held past the end, the bar has the focus and nothing is written yet:
    // the bar's value and every text change only when the thumb is let go.
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        Model held = model;
        held.shown().focus = bar;
        try {
            program.holdThumbPast(model, bar, right);
            expect(held, program);
        } catch (...) {
            // The button let go even so: the shrunk sequences that follow
            // start with the mouse free.
            program.letGoThumb(held, bar, right);
            throw;
        }
        program.letGoThumb(held, bar, right);
    }
    void show(std::ostream &os) const override
    {
        os << "drag " << bar << " thumb past the " << (right ? "right" : "left") << " end";
    }
};

// One notch of the wheel over a bar moves it as far as a click in its trough.
struct Wheel : BarAction {
    bool towards;
    explicit Wheel(const Model &model) : BarAction(model), towards(*rc::gen::arbitrary<bool>()) {}
    void apply(Model &model) const override
    {
        const BarRange &range = *barRange(model.visible, bar);
        model.moveBar(bar, model.shown().values.at(bar) + (towards ? 1 : -1) * range.largeChange);
    }
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        program.turnWheel(model, bar, towards);
    }
    void show(std::ostream &os) const override
    {
        os << "wheel on " << bar << (towards ? " towards the student" : " away");
    }
};

// A key on the control that has the focus: Tab and Shift+Tab anywhere, the
// bar's keys on a bar, Return and Space on a button.
struct PressKey : RunningAction {
    StudentKey key;
    explicit PressKey(const Model &model)
    {
        using enum StudentKey;
        std::vector<StudentKey> keys = {Tab, Backtab};
        if (model.focusOnBar())
            keys.insert(keys.end(), {Left, Right, Up, Down, PageUp, PageDown, Home, End});
        if (model.focusOnButton())
            keys.insert(keys.end(), {Return, Space});
        key = *rc::gen::elementOf(keys);
    }
    void checkPreconditions(const Model &model) const override
    {
        RunningAction::checkPreconditions(model);
        const bool anywhere = key == StudentKey::Tab || key == StudentKey::Backtab;
        const bool buttonKey = key == StudentKey::Return || key == StudentKey::Space;
        RC_PRE(anywhere || (buttonKey ? model.focusOnButton() : model.focusOnBar()));
    }
    void apply(Model &model) const override
    {
        using enum StudentKey;
        const std::string focus = model.shown().focus;
        if (key == Tab || key == Backtab) {
            model.tab(key == Tab);
        } else if (key == Return || key == Space) {
            model.press(focus);
        } else {
            const BarRange &bar = *barRange(model.visible, focus);
            const int value = model.shown().values.at(focus);
            int target = value;
            switch (key) {
            case Left:
            case Up:
                target = value - 1;
                break;
            case Right:
            case Down:
                target = value + 1;
                break;
            case PageUp:
                target = value - bar.largeChange;
                break;
            case PageDown:
                target = value + bar.largeChange;
                break;
            case Home:
                target = bar.minimum;
                break;
            default:
                target = bar.maximum;
                break;
            }
            model.moveBar(focus, target);
        }
    }
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        program.press(model, key);
    }
    void show(std::ostream &os) const override { os << "key " << nameOf(key); }
};

struct EditBox : RunningAction {
    Edit kind;
    std::string typed;
    explicit EditBox(const Model &)
        : kind(*rc::gen::element(Edit::Type, Edit::Paste, Edit::Delete)),
          typed(*rc::gen::container<std::string>(*rc::gen::inRange<std::size_t>(1, 6),
                                                 rc::gen::elementOf(
                                                     std::string("abcxyz0123456789 ,.-"))))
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
        if (kind != Edit::Delete)
            text += typed;
        else if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            text.resize(text.size() - 2); // a line end is one character to the box
        else if (!text.empty())
            text.pop_back();
    }
    void act(const Model &model, ProgramUnderTest &program) const override
    {
        program.edit(model, kind, typed);
    }
    void show(std::ostream &os) const override
    {
        const char *names[] = {"type", "paste", "delete the last character"};
        os << names[int(kind)];
        if (kind != Edit::Delete)
            os << " \"" << typed << "\"";
    }
};

} // namespace

std::string summary(const SequenceCounts &counts)
{
    std::string text = std::to_string(counts.states) + " states checked; on";
    for (const ScreenControls &screen : allScreens()) {
        const auto on = counts.onScreen.find(screen.form);
        text += " " + std::string(screen.form) + " "
            + std::to_string(on == counts.onScreen.end() ? 0 : on->second) + ",";
    }
    const auto ended = counts.onScreen.find("");
    return text + " ended " + std::to_string(ended == counts.onScreen.end() ? 0 : ended->second);
}

bool everySequenceMatches(const std::function<std::unique_ptr<ProgramUnderTest>()> &start,
                          char decimalSeparator, SequenceCounts &counts)
{
    counted = &counts;
    return rc::check("the program shows what the model says", [&] {
        Model model(decimalSeparator);
        const std::unique_ptr<ProgramUnderTest> program = start();
        expect(model, *program);
        // Navigation twice as often as anything else, so that every screen
        // is reached often.
        rc::state::check(
            model, *program,
            rc::state::gen::execOneOfWithArgs<ClickButton, ClickButton, CloseBox, ClickBar,
                                              DragThumb, Wheel, PressKey, PressKey, EditBox>());
    });
}

} // namespace model
