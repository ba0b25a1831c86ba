// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusframe.h"

#include <QCommonStyle>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRectF>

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

// The colour a quarter of the way from one colour to the other.
QColor quarterWay(const QColor &from, const QColor &to)
{
    const QColor one = from.toRgb();
    const QColor other = to.toRgb();
    const auto step = [](int start, int end) { return start + (end - start) / 4; };
    return QColor(step(one.red(), other.red()), step(one.green(), other.green()),
                  step(one.blue(), other.blue()));
}

// How far a frame of this colour stands out from what lies on either side
// of it and beneath it: the window around the control; a text box's or a
// button's background within; and the lines that the style draws the
// control's edge with, which the frame covers. Fusion and Breeze draw those
// about a quarter of the way from the window's colour to its text's.
double standsOut(const QColor &frame, const QPalette &palette)
{
    const QColor line =
        quarterWay(palette.color(QPalette::Window), palette.color(QPalette::WindowText));
    double least = contrastRatio(frame, line);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        least = std::min(least, contrastRatio(frame, palette.color(role)));
    return least;
}

// How QFocusFrame is told where to stand: exactly over the control, not in
// a margin round it, above it rather than under it, and not cut down to a
// ring of the margin's width.
class FocusFrameStyle : public QCommonStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return 0;
        return QCommonStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QCommonStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle *focusFrameStyle()
{
    static QStyle *const style = [] {
        auto *made = new FocusFrameStyle;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return style;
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
    const QColor candidates[] = {highlight.darker(125), highlight.darker(150), highlight,
                                 highlight.lighter(150), palette.color(QPalette::WindowText)};
    QColor best = candidates[0];
    for (const QColor &candidate : candidates) {
        if (standsOut(candidate, palette) >= leastContrast)
            return candidate;
        if (standsOut(candidate, palette) > standsOut(best, palette))
            best = candidate;
    }
    return best;
}

FocusFrame::FocusFrame(QWidget *control) : QFocusFrame(control->parentWidget())
{
    setStyle(focusFrameStyle());
    setWidget(control);
}

bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Over anything raised since, such as a frame a style adds.
            raise();
            update();
            break;
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::StyleChange:
            // QFocusFrame hides itself until the control is shown again.
            return false;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent *)
{
    if (!widget() || !widget()->hasFocus())
        return;
    QPainter painter(this);
    QPen frame(focusFrameColour(widget()->palette()));
    frame.setWidth(2);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace toolkit
