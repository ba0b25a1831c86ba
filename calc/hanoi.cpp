// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hanoi.h"

#include "numbertext.h"
#include "trapping.h"

namespace calc {

std::optional<MoveWording> MoveWording::fromPattern(std::string_view pattern)
{
    MoveWording wording;
    std::array<bool, 3> seen = {};
    std::size_t slot = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        const char next = pattern[at + 1];
        if (pattern[at] != '%' || next < '1' || next > '3')
            continue;
        const int which = next - '0';
        if (slot == wording.slots_.size() || seen[which - 1])
            return std::nullopt;
        seen[which - 1] = true;
        wording.words_[slot] = pattern.substr(start, at - start);
        wording.slots_[slot++] = which;
        start = at + 2;
        ++at;
    }
    if (slot != wording.slots_.size())
        return std::nullopt;
    wording.words_[slot] = pattern.substr(start);
    return wording;
}

std::string MoveWording::line(Int16 disc, const std::string &origin,
                              const std::string &destination) const
{
    const std::string digits = PlainNumberText(disc); // the plain digits of the disc
    const std::string *const filling[] = {&digits, &origin, &destination};
    std::string line;
    line.reserve(words_[0].size() + words_[1].size() + words_[2].size() + words_[3].size()
                 + digits.size() + origin.size() + destination.size() + LineEnd.size());
    line += words_[0];
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        line += *filling[slots_[slot] - 1];
        line += words_[slot + 1];
    }
    line += LineEnd;
    return line;
}

const MoveWording &spanishMoveWording()
{
    // The Spanish pattern holds each of its parts once, so fromPattern
    // accepts it.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    static const MoveWording spanish =
        *MoveWording::fromPattern("Mover disco %1 desde %2 hasta %3");
    // NOLINTEND(bugprone-unchecked-optional-access)
    return spanish;
}

std::string MoveLine(Int16 disc, const std::string &origin, const std::string &destination,
                     const MoveWording &wording)
{
    return wording.line(disc, origin, destination);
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
                MoveText &moveText, const MoveWording &wording)
{
    std::string text = moveText.read();
    text += wording.line(disc, origin, destination);
    moveText.replace(std::move(text));
}

} // namespace

// Each call takes its pegs' names by value, as the recursion is taught: every
// level holds its own Origin, Destination and Spare.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Hanoi(Int16 Discs, std::string Origin, std::string Destination, std::string Spare,
           MoveText &moveText, const MoveWording &wording)
{
    // The descent ends at exactly one disc; a smaller count has no moves
    // and must not start a descent that would never meet that end.
    if (Discs < 1)
        return;
    if (Discs == 1) {
        appendMove(Discs, Origin, Destination, moveText, wording);
        return;
    }
    Hanoi(subtract16(Discs, 1), Origin, Spare, Destination, moveText, wording);
    appendMove(Discs, Origin, Destination, moveText, wording);
    Hanoi(subtract16(Discs, 1), Spare, Destination, Origin, moveText, wording);
}

} // namespace calc
