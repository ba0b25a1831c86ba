// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scrollbar.h"

#include "scrollbarstyle.h"

#include <QKeyEvent>

namespace toolkit {

ScrollBar::ScrollBar(int minimum, int maximum, int smallChange, int largeChange, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(minimum, maximum);
    setSingleStep(smallChange);
    setPageStep(largeChange);
    setValue(minimum);
    setTracking(false);
    // The keys are mapped in keyPressEvent; Qt's inverted controls stay for the wheel,
    // so that turning it towards the student moves the bar right, as in
    // every other program.
    setFocusPolicy(Qt::StrongFocus);
    // Arrows at both ends and paging trough clicks, whatever the desktop's style.
    setStyle(scrollBarStyle());
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

} // namespace toolkit
