// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusframe.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

constexpr double leastContrast = 3.0;

double channel(int value)
{
    const double share = value / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green())
        + 0.0722 * channel(rgb.blue());
}

// How far a frame of this colour stands out from what lies on either side
// of it: the window around the control, and a text box's background within.
double standsOut(const QColor &frame, const QPalette &palette)
{
    return std::min(contrastRatio(frame, palette.color(QPalette::Window)),
                    contrastRatio(frame, palette.color(QPalette::Base)));
}

} // namespace

double contrastRatio(const QColor &one, const QColor &other)
{
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor focusFrameColour(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor candidates[] = {highlight.darker(125), highlight,
                                 palette.color(QPalette::WindowText)};
    QColor best = candidates[0];
    for (const QColor &candidate : candidates) {
        if (standsOut(candidate, palette) >= leastContrast)
            return candidate;
        if (standsOut(candidate, palette) > standsOut(best, palette))
            best = candidate;
    }
    return best;
}

void drawFocusFrame(QPainter &painter, const QRect &edge, const QPalette &palette)
{
    QPen frame(focusFrameColour(palette));
    frame.setWidth(2);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(edge).adjusted(1, 1, -1, -1));
}

} // namespace toolkit
