// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Positions and sizes are kept in twips (1/1440 inch), the unit in which every
// screen is laid out, and turned into logical pixels at 15 twips a pixel
// (96 dots per inch). Qt scales logical pixels on high-density screens.
namespace toolkit {

struct Twips {
    int left;
    int top;
    int width;
    int height;
};

constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

inline QRect pixels(const Twips &place)
{
    return QRect(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
}

// A place laid out at `scale` times its designed size, each edge rounded on
// its own so that controls that touch at full size still touch.
inline QRect pixels(const Twips &place, double scale)
{
    if (scale == 1)
        return pixels(place);
    const auto scaled = [scale](int twips) { return qRound(twips * scale / twipsPerPixel); };
    const QPoint topLeft(scaled(place.left), scaled(place.top));
    const QPoint bottomRight(scaled(place.left + place.width), scaled(place.top + place.height));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

} // namespace toolkit
