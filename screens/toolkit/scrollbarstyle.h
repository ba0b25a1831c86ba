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
// drawn as nothing, as Breeze does). Here a left click in the trough always
// moves by the large change, and a style that gives no arrows gets one at
// each end, drawn with its own arrow and button pictures; the trough and the
// thumb between them stay the style's. A style that has both arrows keeps
// its own.
class ScrollBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over a new style made by the name given, which this proxy owns: a
    // proxy over the application's own style object would take it from the
    // application.
    explicit ScrollBarStyle(const QString &styleName);

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &point, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

private:
    // The scroll bar's option when the arrows are to be added to it, the base
    // style giving it none of its own; otherwise null.
    const QStyleOptionSlider *barToAddArrowsTo(ComplexControl control,
                                               const QStyleOptionComplex *option,
                                               const QWidget *widget) const;
    void drawAddedArrow(const QStyleOptionSlider &bar, SubControl part, const QRect &rect,
                        PrimitiveElement arrow, QPainter *painter, const QWidget *widget) const;

    // True while the base style is asked about the bar on this proxy's
    // behalf: its own calls back through the proxy then get its own answers.
    mutable bool askingBaseStyle_ = false;
};

// The style that every scroll bar of the program wears, made for the
// application's style. Should the application's style be replaced while the
// program runs (QApplication::setStyle, as KDE's platform theme calls when
// the desktop's style is changed), each bar wearing it is given one made for
// the new style, and the old one is deleted.
QStyle *scrollBarStyle();

} // namespace toolkit
