// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberkinds.h"

#include <string>

namespace calc {

// The text that Hanoi appends its move lines to. Hanoi reaches it through
// these two operations only, so a screen can hand over its text box and a
// test a plain string.
class MoveText {
public:
    virtual ~MoveText() = default;
    virtual std::string read() const = 0;
    virtual void replace(std::string text) = 0;
};

// A move text held in a string.
class StringMoveText : public MoveText {
public:
    explicit StringMoveText(std::string text = {}) : text_(std::move(text)) {}

    // The copy leaves room for one more move line, so that appending it to
    // what was read does not copy the whole text a second time.
    std::string read() const override;
    void replace(std::string text) override { text_ = std::move(text); }

    const std::string &text() const { return text_; }

private:
    std::string text_;
};

// "Mover disco <n> desde <origin> hasta <destination>" and the line end.
std::string MoveLine(Int16 disc, const std::string &origin, const std::string &destination);

// Appends to moveText the 2^Discs - 1 moves that carry Discs discs from
// Origin to Destination over Spare, one line each, in the order they are
// made. Each line is appended by reading the whole text and replacing it
// with that text plus the line; whatever the text held before stays in front
// of the first line. A disc count below 1 appends nothing.
void Hanoi(Int16 Discs, const std::string &Origin, const std::string &Destination,
           const std::string &Spare, MoveText &moveText);

} // namespace calc
