// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <type_traits>

namespace toolkit {

// A screen as the program numbers its screens, given by the program's own
// enumeration of them. Moc reads this header too, through the screens'
// headers, and knows no concepts.
class ScreenId {
public:
    template <typename Enumeration, typename = std::enable_if_t<std::is_enum_v<Enumeration>>>
    constexpr ScreenId(Enumeration screen) : number_(static_cast<int>(screen))
    {
    }

    template <typename Enumeration>
    constexpr Enumeration as() const
    {
        return static_cast<Enumeration>(number_);
    }

    // Without <=>, whose header moc cannot read.
    constexpr bool operator==(const ScreenId &) const = default;
    constexpr bool operator<(const ScreenId &other) const { return number_ < other.number_; }

private:
    int number_;
};

} // namespace toolkit
