// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberkinds.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// The words of a move line around its disc and its two pegs, in the order
// that a language puts them. It is made from a pattern in which %1 stands for
// the disc, %2 for the origin and %3 for the destination, each once
// ("Mover disco %1 desde %2 hasta %3"), taken apart once, so that writing a
// line is no dearer than with the words written into the code.
class MoveWording {
public:
    // None if the pattern lacks one of %1, %2 and %3 or holds one twice.
    static std::optional<MoveWording> fromPattern(std::string_view pattern);

    // The line for that move, with its line end.
    std::string line(Int16 disc, const std::string &origin, const std::string &destination) const;

private:
    MoveWording() = default;

    std::array<std::string, 4> words_; // before, between and after the three slots
    std::array<int, 3> slots_ = {};    // what each slot holds: 1 disc, 2 origin, 3 destination
};

// "Mover disco %1 desde %2 hasta %3".
const MoveWording &spanishMoveWording();

// "Mover disco <n> desde <origin> hasta <destination>" and the line end, or
// the same move in another wording.
std::string MoveLine(Int16 disc, const std::string &origin, const std::string &destination,
                     const MoveWording &wording = spanishMoveWording());

// Appends to moveText the 2^Discs - 1 moves that carry Discs discs from
// Origin to Destination over Spare, one line each, in the order they are
// made. Each line is appended by reading the whole text and replacing it
// with that text plus the line; whatever the text held before stays in front
// of the first line. A disc count below 1 appends nothing. The lines are in
// Spanish unless another wording is given.
void Hanoi(Int16 Discs, std::string Origin, std::string Destination, std::string Spare,
           MoveText &moveText, const MoveWording &wording = spanishMoveWording());

} // namespace calc
