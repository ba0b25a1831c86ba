// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scrollbarstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>

#include <algorithm>

namespace toolkit {

namespace {

// Where the added arrows go, and the trough and thumb between them.
struct AddedArrows {
    QRect subLine;
    QRect addLine;
    QRect between;
};

// A square button at each end, as wide as the bar is high (at most a third
// of its length, so that a short bar keeps a trough).
AddedArrows addedArrows(const QStyleOptionSlider &bar)
{
    const QRect &whole = bar.rect;
    AddedArrows arrows;
    if (bar.orientation == Qt::Horizontal) {
        const int side = std::min(whole.height(), whole.width() / 3);
        arrows.subLine = QRect(whole.left(), whole.top(), side, whole.height());
        arrows.addLine = QRect(whole.right() - side + 1, whole.top(), side, whole.height());
        arrows.between = whole.adjusted(side, 0, -side, 0);
        // Right to left, the smaller values are on the right.
        arrows.subLine = QStyle::visualRect(bar.direction, whole, arrows.subLine);
        arrows.addLine = QStyle::visualRect(bar.direction, whole, arrows.addLine);
    } else {
        const int side = std::min(whole.width(), whole.height() / 3);
        arrows.subLine = QRect(whole.left(), whole.top(), whole.width(), side);
        arrows.addLine = QRect(whole.left(), whole.bottom() - side + 1, whole.width(), side);
        arrows.between = whole.adjusted(0, side, 0, -side);
    }
    return arrows;
}

// The bar's option for the part between the arrows, placed at the origin:
// the style lays out and draws its trough and thumb there as in a bar of
// that size.
QStyleOptionSlider betweenArrows(const QStyleOptionSlider &bar, const QRect &between)
{
    QStyleOptionSlider inner = bar;
    inner.rect = QRect(QPoint(0, 0), between.size());
    inner.subControls &= ~(QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddLine);
    inner.activeSubControls &= ~(QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddLine);
    return inner;
}

} // namespace

ScrollBarStyle::ScrollBarStyle(const QString &styleName) : QProxyStyle(styleName)
{
}

const QStyleOptionSlider *ScrollBarStyle::barToAddArrowsTo(ComplexControl control,
                                                           const QStyleOptionComplex *option,
                                                           const QWidget *widget) const
{
    if (askingBaseStyle_ || control != CC_ScrollBar)
        return nullptr;
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!bar)
        return nullptr;
    const QScopedValueRollback asking(askingBaseStyle_, true);
    // A style without arrows may still give their rectangles, a few pixels
    // of margin that it draws nothing in (Breeze does): an arrow counts when
    // it is at least half as long as the style's own bars are thick.
    const int shortest = baseStyle()->pixelMetric(PM_ScrollBarExtent, bar, widget) / 2;
    const auto usable = [&](SubControl arrow) {
        const QRect rect = baseStyle()->subControlRect(control, bar, arrow, widget);
        const int length = bar->orientation == Qt::Horizontal ? rect.width() : rect.height();
        return !rect.isEmpty() && length >= std::max(shortest, 1);
    };
    return usable(SC_ScrollBarSubLine) && usable(SC_ScrollBarAddLine) ? nullptr : bar;
}

int ScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    // A left click beside the thumb pages; the thumb is moved by dragging it.
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                     SubControl part, const QWidget *widget) const
{
    const QStyleOptionSlider *bar = barToAddArrowsTo(control, option, widget);
    if (!bar)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const AddedArrows arrows = addedArrows(*bar);
    switch (part) {
    case SC_ScrollBarSubLine:
        return arrows.subLine;
    case SC_ScrollBarAddLine:
        return arrows.addLine;
    default:
        break;
    }
    const QStyleOptionSlider inner = betweenArrows(*bar, arrows.between);
    const QScopedValueRollback asking(askingBaseStyle_, true);
    const QRect rect = baseStyle()->subControlRect(control, &inner, part, widget);
    return rect.isValid() ? rect.translated(arrows.between.topLeft()) : rect;
}

QStyle::SubControl ScrollBarStyle::hitTestComplexControl(ComplexControl control,
                                                         const QStyleOptionComplex *option,
                                                         const QPoint &point,
                                                         const QWidget *widget) const
{
    const QStyleOptionSlider *bar = barToAddArrowsTo(control, option, widget);
    if (!bar)
        return QProxyStyle::hitTestComplexControl(control, option, point, widget);
    const AddedArrows arrows = addedArrows(*bar);
    if (arrows.subLine.contains(point))
        return SC_ScrollBarSubLine;
    if (arrows.addLine.contains(point))
        return SC_ScrollBarAddLine;
    if (!arrows.between.contains(point))
        return SC_None;
    const QStyleOptionSlider inner = betweenArrows(*bar, arrows.between);
    const QScopedValueRollback asking(askingBaseStyle_, true);
    const SubControl hit =
        baseStyle()->hitTestComplexControl(control, &inner, point - arrows.between.topLeft(),
                                           widget);
    // Between the arrows the style's own arrow margins are trough: a click
    // there pages, as the trough drawn there says.
    if (hit == SC_ScrollBarSubLine)
        return SC_ScrollBarSubPage;
    if (hit == SC_ScrollBarAddLine)
        return SC_ScrollBarAddPage;
    return hit;
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionSlider *bar = barToAddArrowsTo(control, option, widget);
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const AddedArrows arrows = addedArrows(*bar);
    {
        const QStyleOptionSlider inner = betweenArrows(*bar, arrows.between);
        const QScopedValueRollback asking(askingBaseStyle_, true);
        painter->save();
        painter->translate(arrows.between.topLeft());
        baseStyle()->drawComplexControl(control, &inner, painter, widget);
        painter->restore();
    }
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool rightToLeft = horizontal && bar->direction == Qt::RightToLeft;
    drawAddedArrow(*bar, SC_ScrollBarSubLine, arrows.subLine,
                   horizontal ? (rightToLeft ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft)
                              : PE_IndicatorArrowUp,
                   painter, widget);
    drawAddedArrow(*bar, SC_ScrollBarAddLine, arrows.addLine,
                   horizontal ? (rightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight)
                              : PE_IndicatorArrowDown,
                   painter, widget);
}

// An added arrow in the base style's own pictures: the arrow its tool
// buttons and menus draw, on a flat tool button that shows when the pointer
// is on it or it is pressed, as its raised-on-hover tool buttons do.
void ScrollBarStyle::drawAddedArrow(const QStyleOptionSlider &bar, SubControl part,
                                    const QRect &rect, PrimitiveElement arrow, QPainter *painter,
                                    const QWidget *widget) const
{
    // The bar's state, palette and direction, in an option of the plain
    // kind that the arrow and the button read.
    QStyleOption button(bar);
    button.rect = rect;
    button.state &= State_Enabled | State_Active | State_Window | State_MouseOver;
    button.state |= State_AutoRaise;
    const bool active = bar.activeSubControls & part;
    if (!active)
        button.state &= ~State_MouseOver;
    else if (bar.state & State_Sunken)
        button.state |= State_Sunken | State_On;
    const QScopedValueRollback asking(askingBaseStyle_, true);
    if (button.state & (State_MouseOver | State_Sunken))
        baseStyle()->drawPrimitive(PE_PanelButtonTool, &button, painter, widget);
    baseStyle()->drawPrimitive(arrow, &button, painter, widget);
}

namespace {

// The bars' style for the application's present style.
QPointer<ScrollBarStyle> current;

ScrollBarStyle *madeForApplicationStyle();

// The application's style has been replaced: every bar that wears the old
// one is given one made for the new style (QWidget::setStyle unpolishes it
// with the old and polishes it with the new), and the old one goes. At the
// application's end, which deletes its style too, nothing is made: the
// application deletes the old one with its other children.
void followApplicationStyle(ScrollBarStyle *old)
{
    if (QCoreApplication::closingDown())
        return;
    ScrollBarStyle *next = madeForApplicationStyle();
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (widget->style() == old)
            widget->setStyle(next);
    }
    delete old;
}

ScrollBarStyle *madeForApplicationStyle()
{
    QStyle *applicationStyle = QApplication::style();
    auto *style = new ScrollBarStyle(applicationStyle->name());
    style->setParent(qApp);
    // QApplication::setStyle deletes the style it replaces once the new one
    // is in place, as the application's style.
    QObject::connect(applicationStyle, &QObject::destroyed, style,
                     [style] { followApplicationStyle(style); });
    current = style;
    return style;
}

} // namespace

QStyle *scrollBarStyle()
{
    return current ? current.data() : madeForApplicationStyle();
}

} // namespace toolkit
