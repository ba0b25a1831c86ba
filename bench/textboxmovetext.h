// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hanoi.h"
#include "multilinetextbox.h"

// The move text of the Towers of Hanoi screen read and replaced in its text
// box itself, one whole round trip through the widget per line.
class TextBoxMoveText : public calc::MoveText {
public:
    explicit TextBoxMoveText(toolkit::MultiLineTextBox &box) : box_(box) {}

    std::string read() const override { return box_.text().toStdString(); }
    void replace(std::string text) override { box_.setText(QString::fromStdString(text)); }

private:
    toolkit::MultiLineTextBox &box_;
};
