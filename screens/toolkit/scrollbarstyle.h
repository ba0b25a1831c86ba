// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>
#include <QString>

class QStyleOptionSlider;

namespace toolkit {

// The desktop's style, as the program's scroll bars wear it. A style decides
// two things of a scroll bar's behaviour besides its look: what a left click
// in the trough does (SH_ScrollBar_LeftClickAbsolutePosition: some styles,
// Breeze among them, jump the thumb to the click) and whether there are arrow
// buttons at all (the rectangles of SC_ScrollBarSubLine and
// SC_ScrollBarAddLine: some styles give none, or a margin of a few pixels
// drawn as nothing, as Breeze does). Here a trough click always
// moves by the large change, and a style that gives no arrows gets one at
// each end, drawn with its own arrow and button pictures; the trough and the
// thumb between them stay the style's. A style that has both arrows is left
// as it is.
class ScrollBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style named, made anew for the scroll bars (so that the
    // application's own style object is never wrapped or owned twice).
    explicit ScrollBarStyle(const QString &styleName);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &point, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

    // The application style's name that this one was made for.
    const QString &madeFor() const { return madeFor_; }

private:
    // The bar's option when the arrows are to be added, otherwise null.
    const QStyleOptionSlider *withoutArrows(ComplexControl control,
                                            const QStyleOptionComplex *option,
                                            const QWidget *widget) const;
    void drawArrow(const QStyleOptionSlider &bar, SubControl part, const QRect &rect,
                   PrimitiveElement arrow, QPainter *painter, const QWidget *widget) const;

    QString madeFor_;
    // True while the desktop's style is asked on the arrows' behalf.
    mutable bool passing_ = false;
};

// The one style of the program's scroll bars, for the application's style.
QStyle *scrollBarStyle();

} // namespace toolkit
