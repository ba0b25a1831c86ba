// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFocusFrame>

class QEvent;
class QObject;
class QPaintEvent;
class QPalette;

namespace toolkit {

// The colour of the focus frame: the one Fusion gives a focused text box's
// frame (the palette's highlight a shade darker) where it stands out by at
// least 3:1 (WCAG's contrast for what is not text) from the window, from a
// text box's and a button's background and from the lines a style draws a
// control's edge with; otherwise the first of the highlight two shades darker,
// the highlight itself or a shade lighter that does, or else the window's
// text colour, which a dark theme keeps light.
QColor focusFrameColour(const QPalette &palette);

// The frame that a control wears while it has the keyboard focus, two pixels
// wide along the inside of its edge: some styles mark a focused button or
// text box with a shade that a dark theme, or even a light one, all but
// hides, and Qt's scroll bar takes no mark at all. It is Qt's focus frame, a
// widget of its own beside the control and stacked over it, so that it lies
// over whatever the style or the control draws there, a style's own focus
// ring and a text box's scroll bar among them. The control keeps its class,
// its picture and its place in the accessible tree, where Qt leaves focus
// frames out. Made for a control that already has its parent, which then
// owns the frame.
class FocusFrame : public QFocusFrame {
public:
    explicit FocusFrame(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The contrast of two colours as WCAG reckons it, from 1 to 21.
double contrastRatio(const QColor &one, const QColor &other);

} // namespace toolkit
