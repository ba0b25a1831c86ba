// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollBar>

namespace toolkit {

// A horizontal scroll bar that takes the keyboard focus and moves the natural
// way: Left and Up by one small change down, Right and Down up, Page Up and
// Page Down by the large change, Home and End to the ends. (Qt's own bar takes
// no focus and turns its arrow keys round by default.) The wheel turned
// towards the student moves it right. Tracking is off, so a drag changes the
// value once, on release. It has an arrow at each end and a click beside the
// thumb pages, whatever the desktop's style (scrollbarstyle.h), even one
// changed while the program runs. With the keyboard focus it wears the focus
// frame that the screen gives every control Tab reaches, a mark that not
// every style draws on a bar (Fusion draws none): a student on the keyboard
// sees where the arrow keys will go (focusframe.h).
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    ScrollBar(int minimum, int maximum, int smallChange, int largeChange, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace toolkit
