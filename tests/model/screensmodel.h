// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The screens as a student meets them, written from their description alone
// and on purpose apart from the program's own tables and computations: the
// random tests compare the real program with this model after every step.
// Plain C++, so that the in-process test and the one through the X server
// share it.

#include <map>
#include <string>
#include <vector>

namespace model {

struct BarRange {
    const char *name;
    int minimum, maximum, largeChange;
};

// A screen by its name: "Form1", ...
using ScreenName = std::string;

struct ScreenControls {
    const char *form; // "Form1", ...
    const char *caption = "";
    // Where each button leads: the screen it shows, or "" for the end.
    std::vector<std::pair<const char *, const char *>> opens = {};
    const char *closeBoxLeadsTo = "";        // as above
    std::vector<const char *> tabOrder = {}; // the controls that take the focus, in tab order
    std::vector<BarRange> bars = {};
    std::vector<const char *> boxes = {};
    // The name a screen reader gives each control that takes the focus: a
    // button's caption, a bar's or a box's label.
    std::vector<std::pair<const char *, const char *>> heardAs = {};
};

// Every screen, and one by its name.
const std::vector<ScreenControls> &allScreens();
const ScreenControls &controlsOf(const ScreenName &form);
const BarRange *barRange(const ScreenName &form, const std::string &name);
bool isBox(const ScreenName &form, const std::string &name);
bool isButton(const std::string &name);
// The hanoi box is the one box with several lines.
bool isMultiLine(const ScreenName &form, const std::string &name);

struct ScreenState {
    bool made = false;
    std::map<std::string, int> values;
    std::map<std::string, std::string> texts;
    std::string focus;
};

struct Model {
    std::map<ScreenName, ScreenState> screens;
    ScreenName visible = "Form1";
    bool ended = false;
    char decimalSeparator; // of the locale the program runs in

    explicit Model(char decimalSeparator = '.');

    ScreenState &shown() { return screens.at(visible); }
    const ScreenState &shown() const { return screens.at(visible); }

    void show(const ScreenName &form);
    // A bar moved to `value`: a Change, if the value changed, rewrites the texts.
    void moveBar(const std::string &name, int value);
    // A button pressed, by click or key: it takes the focus, then acts.
    void press(const std::string &button);
    void closeBox();
    void tab(bool forwards);

    bool focusOnBar() const { return barRange(visible, shown().focus) != nullptr; }
    bool focusOnButton() const { return isButton(shown().focus); }
    bool focusOnBox() const { return isBox(visible, shown().focus); }
};

} // namespace model
