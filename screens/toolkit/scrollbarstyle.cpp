// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scrollbarstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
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

// While the desktop's style is asked about the bar between the arrows, its
// own calls back through this proxy must get its own answers.
class Passing {
public:
    explicit Passing(bool &flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Passing() { flag_ = was_; }
    Passing(const Passing &) = delete;
    Passing &operator=(const Passing &) = delete;

private:
    bool &flag_;
    bool was_;
};

} // namespace

ScrollBarStyle::ScrollBarStyle(const QString &styleName)
    : QProxyStyle(styleName), madeFor_(styleName)
{
}

const QStyleOptionSlider *ScrollBarStyle::withoutArrows(ComplexControl control,
                                                        const QStyleOptionComplex *option,
                                                        const QWidget *widget) const
{
    if (passing_ || control != CC_ScrollBar)
        return nullptr;
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!bar)
        return nullptr;
    Passing passing(passing_);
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
    const QStyleOptionSlider *bar = withoutArrows(control, option, widget);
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
    Passing passing(passing_);
    const QRect rect = baseStyle()->subControlRect(control, &inner, part, widget);
    return rect.isValid() ? rect.translated(arrows.between.topLeft()) : rect;
}

QStyle::SubControl ScrollBarStyle::hitTestComplexControl(ComplexControl control,
                                                         const QStyleOptionComplex *option,
                                                         const QPoint &point,
                                                         const QWidget *widget) const
{
    const QStyleOptionSlider *bar = withoutArrows(control, option, widget);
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
    Passing passing(passing_);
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
    const QStyleOptionSlider *bar = withoutArrows(control, option, widget);
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const AddedArrows arrows = addedArrows(*bar);
    {
        const QStyleOptionSlider inner = betweenArrows(*bar, arrows.between);
        Passing passing(passing_);
        painter->save();
        painter->translate(arrows.between.topLeft());
        baseStyle()->drawComplexControl(control, &inner, painter, widget);
        painter->restore();
    }
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool rightToLeft = horizontal && bar->direction == Qt::RightToLeft;
    drawArrow(*bar, SC_ScrollBarSubLine, arrows.subLine,
              horizontal ? (rightToLeft ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft)
                         : PE_IndicatorArrowUp,
              painter, widget);
    drawArrow(*bar, SC_ScrollBarAddLine, arrows.addLine,
              horizontal ? (rightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight)
                         : PE_IndicatorArrowDown,
              painter, widget);
}

// An added arrow in the style's own pictures: the arrow of its spin boxes and
// menus, on a flat tool button that shows when the pointer is on it or it is
// pressed, as the style's tool buttons do.
void ScrollBarStyle::drawArrow(const QStyleOptionSlider &bar, SubControl part, const QRect &rect,
                               PrimitiveElement arrow, QPainter *painter,
                               const QWidget *widget) const
{
    QStyleOption button;
    button.QStyleOption::operator=(bar);
    button.rect = rect;
    button.state &= State_Enabled | State_Active | State_Window | State_MouseOver;
    button.state |= State_AutoRaise;
    const bool active = bar.activeSubControls & part;
    if (!active)
        button.state &= ~State_MouseOver;
    else if (bar.state & State_Sunken)
        button.state |= State_Sunken | State_On;
    Passing passing(passing_);
    if (button.state & (State_MouseOver | State_Sunken))
        baseStyle()->drawPrimitive(PE_PanelButtonTool, &button, painter, widget);
    baseStyle()->drawPrimitive(arrow, &button, painter, widget);
}

QStyle *scrollBarStyle()
{
    // Owned by the application, and made again should its style change.
    static QPointer<ScrollBarStyle> style;
    const QString name = QApplication::style()->name();
    if (!style || style->madeFor() != name) {
        style = new ScrollBarStyle(name);
        style->setParent(qApp);
    }
    return style;
}

} // namespace toolkit
