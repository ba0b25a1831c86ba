// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>

class QPaintEvent;
class QPalette;
class QRect;

namespace toolkit {

// The frame that a control with the keyboard focus wears, two pixels wide
// along the inside of its edge: the colour of a focused text box's frame
// (the palette's highlight a shade darker) where it stands out from the
// window and from a text box's background by at least 3:1 (WCAG's contrast
// for what is not text), as in a light theme; otherwise the highlight
// itself, or else the window's text colour, which a dark theme keeps light.
QColor focusFrameColour(const QPalette &palette);
void drawFocusFrame(QPainter &painter, const QRect &edge, const QPalette &palette);

// A Qt control that wears the frame while it has the focus, over what its
// style draws: some styles mark a focused button or text box with a shade
// that a dark theme, or even a light one, all but hides. It adds no class
// of its own, so that the control is the Qt one to lookups and to screen
// readers; Qt repaints a control when the focus comes or goes.
template <typename Control>
class FocusFramed : public Control {
public:
    using Control::Control;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Control::paintEvent(event);
        if (!this->hasFocus())
            return;
        QPainter painter(this);
        drawFocusFrame(painter, this->rect(), this->palette());
    }
};

// The contrast of two colours as WCAG reckons it, from 1 to 21.
double contrastRatio(const QColor &one, const QColor &other);

} // namespace toolkit
