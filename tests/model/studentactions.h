// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a student does to the program, drawn at random by RapidCheck, and the
// check that after every step the program shows what the model shows (and
// while a dragged thumb is still held, before it is let go). Each
// level (in-process, through the X server) says how an action reaches the
// program and how its state is read, by implementing ProgramUnderTest.

#include "screensmodel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace model {

enum class BarPart { LeftArrow, RightArrow, LeftOfThumb, RightOfThumb };

enum class StudentKey {
    Tab,
    Backtab,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Return,
    Space
};

enum class Edit { Type, Paste, Delete };

// One running copy of the program. Every action gets the model as it stood
// before the action (which screen is up, where the focus is, a bar's value).
class ProgramUnderTest {
public:
    virtual ~ProgramUnderTest() = default;
    virtual void click(const Model &, const std::string &button) = 0;
    virtual void closeBox(const Model &) = 0;
    virtual void clickBar(const Model &, const std::string &bar, BarPart) = 0;
    // The thumb taken and dragged past either end of the groove, and held
    // there; then let go where it is held.
    virtual void holdThumbPast(const Model &, const std::string &bar, bool right) = 0;
    virtual void letGoThumb(const Model &, const std::string &bar, bool right) = 0;
    // One notch; towards the student moves the bar right.
    virtual void turnWheel(const Model &, const std::string &bar, bool towards) = 0;
    // On the control that has the focus.
    virtual void press(const Model &, StudentKey) = 0;
    // Into the box that has the focus: to its end, then `typed` typed or
    // pasted, or the last character deleted.
    virtual void edit(const Model &, Edit, const std::string &typed) = 0;
    // Fails the sequence (RC_ASSERT, RC_FAIL) unless the program shows what
    // the model holds.
    virtual void showsAsModel(const Model &) = 0;
};

struct SequenceCounts {
    long long states = 0;
    std::map<ScreenName, long long> onScreen; // by the screen's name; "": after the end
};

// "22083 states checked; on Form1 4820, Form2 7505, ...; ended 61".
std::string summary(const SequenceCounts &counts);

// Draws sequences as RC_PARAMS asks (seed, max_success, max_size), each on a
// fresh copy from `start` and a fresh model; prints a shortest failing
// sequence with the parameters that replay it. True when all matched.
bool everySequenceMatches(const std::function<std::unique_ptr<ProgramUnderTest>()> &start,
                          char decimalSeparator, SequenceCounts &counts);

// For a level's own messages: "Tab", "PageDown", ...
const char *nameOf(StudentKey);

} // namespace model
