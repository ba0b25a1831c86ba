// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hanoi.h"

#include "numbertext.h"
#include "trapping.h"

namespace calc {

std::string MoveLine(Int16 disc, const std::string &origin, const std::string &destination)
{
    std::string line = "Mover disco ";
    line += PlainNumberText(disc); // the plain digits of the disc
    line += " desde ";
    line += origin;
    line += " hasta ";
    line += destination;
    line += LineEnd;
    return line;
}

std::string StringMoveText::read() const
{
    constexpr std::size_t roomForALine = 64;
    std::string copy;
    copy.reserve(text_.size() + roomForALine);
    copy = text_;
    return copy;
}

namespace {

void appendMove(Int16 disc, const std::string &origin, const std::string &destination,
                MoveText &moveText)
{
    std::string text = moveText.read();
    text += MoveLine(disc, origin, destination);
    moveText.replace(std::move(text));
}

} // namespace

void Hanoi(Int16 Discs, const std::string &Origin, const std::string &Destination,
           const std::string &Spare, MoveText &moveText)
{
    // The descent ends at exactly one disc; a smaller count has no moves
    // and must not start a descent that would never meet that end.
    if (Discs < 1)
        return;
    if (Discs == 1) {
        appendMove(Discs, Origin, Destination, moveText);
        return;
    }
    Hanoi(subtract16(Discs, 1), Origin, Spare, Destination, moveText);
    appendMove(Discs, Origin, Destination, moveText);
    Hanoi(subtract16(Discs, 1), Spare, Destination, Origin, moveText);
}

} // namespace calc
