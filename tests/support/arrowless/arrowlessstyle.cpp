// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop style, for the tests, whose scroll bars behave as Breeze's do
// where Breeze for Qt 6 is not packaged: a left click in the trough jumps the
// thumb to it, and there are no arrow buttons, only a margin of a few pixels
// at each end that the style reports as the arrows' rectangles and draws
// nothing in. Its bars are as thick as Breeze's. Everything else is Fusion.
// The program loads it as any desktop style, from QT_PLUGIN_PATH with
// QT_STYLE_OVERRIDE=Arrowless.
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <QStylePlugin>

#include <algorithm>

namespace {

constexpr int endMargin = 3;
constexpr int barThickness = 21;
constexpr int shortestThumb = 20;

class ArrowlessStyle : public QProxyStyle {
public:
    ArrowlessStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent)
            return barThickness;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect whole = bar->rect;
        const QRect groove = whole.adjusted(endMargin, 0, -endMargin, 0);
        const int range = bar->maximum - bar->minimum;
        const int thumbLength = range <= 0
            ? groove.width()
            : std::max(shortestThumb, groove.width() * bar->pageStep / (range + bar->pageStep));
        const int thumbLeft = groove.left()
            + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                      groove.width() - thumbLength, bar->upsideDown);
        const int thumbEnd = thumbLeft + thumbLength;
        switch (part) {
        case SC_ScrollBarSubLine:
            return {whole.left(), whole.top(), endMargin, whole.height()};
        case SC_ScrollBarAddLine:
            return {groove.right() + 1, whole.top(), endMargin, whole.height()};
        case SC_ScrollBarGroove:
            return groove;
        case SC_ScrollBarSlider:
            return {thumbLeft, whole.top(), thumbLength, whole.height()};
        case SC_ScrollBarSubPage:
            return {groove.left(), whole.top(), thumbLeft - groove.left(), whole.height()};
        case SC_ScrollBarAddPage:
            return {thumbEnd, whole.top(), groove.right() + 1 - thumbEnd, whole.height()};
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider withoutArrows = *bar;
        withoutArrows.subControls &= ~(SC_ScrollBarSubLine | SC_ScrollBarAddLine);
        QProxyStyle::drawComplexControl(control, &withoutArrows, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ScrollBarSubLine || element == CE_ScrollBarAddLine)
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

class ArrowlessStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "arrowless.json")

public:
    QStyle *create(const QString &key) override
    {
        return key.compare(QLatin1String("Arrowless"), Qt::CaseInsensitive) == 0
            ? new ArrowlessStyle
            : nullptr;
    }
};

#include "arrowlessstyle.moc"
