// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layoutscale.h"

#include <algorithm>

namespace toolkit {

// Computes the fitting scale and the legibility floor, then returns whichever is larger.
double layoutScale(QSize designed, QSize room, double devicePixelRatio)
{
    if (designed.isEmpty() || room.isEmpty())
        return 1;
    const double fitting = std::min(
        {1.0, double(room.width()) / designed.width(), double(room.height()) / designed.height()});
    // At a ratio of 1.5 the floor is about 0.67; ratios below 1 count as 1.
    const double atFullSize = std::min(1.0, 1 / std::max(devicePixelRatio, 1.0));
    return std::max(fitting, atFullSize);
}

} // namespace toolkit
