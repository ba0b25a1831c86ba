// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control that takes the keyboard focus shows it, in a light theme and
// in the dark ones of the school desktops, with a frame that is whole: on the
// screen's own pixels, along each of the four edges of the control, the band
// two pixels wide where the frame lies differs from the picture without the
// focus by a contrast of at least 3:1 (WCAG's for what is not text) over all
// but its corners, and stands out by 3:1 from what lies on either side of it,
// the window around the control and the control within. The dark themes are
// their palettes as Qt takes them from each desktop (Adwaita-dark through the
// GTK platform theme, Breeze Dark through KDE's). With THEME_PALETTE naming a
// style, the test takes instead the palette that the platform theme of its
// environment gives with that style, dark or light as THEME_SHADE says, in
// rows named by THEME_NAME; it skips only where that style is not installed
// at all, and fails where the style is there but the theme did not give it
// or its colours.
#include "focusframe.h"
#include "programfixture.h"

#include <QImage>
#include <QPalette>
#include <QStyleFactory>

namespace {

struct Colours {
    QRgb window;
    QRgb base;
    QRgb button;
    QRgb text;
    QRgb highlight;
};

QPalette paletteOf(const Colours &colours)
{
    QPalette palette(QColor(colours.button), QColor(colours.window));
    palette.setColor(QPalette::Base, QColor(colours.base));
    palette.setColor(QPalette::Highlight, QColor(colours.highlight));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(role, QColor(colours.text));
    return palette;
}

constexpr double leastContrast = 3.0;

enum class Edge { Top, Bottom, Left, Right };

const char *edgeName(Edge edge)
{
    switch (edge) {
    case Edge::Top:
        return "top";
    case Edge::Bottom:
        return "bottom";
    case Edge::Left:
        return "left";
    case Edge::Right:
        return "right";
    }
    return "?";
}

// A control's place in a picture of it and the margin round it, and the pixel
// `along` its edge and `depth` in from it (-1: the first outside it), in the
// picture's own pixels.
struct Outline {
    QRect control;

    int length(Edge edge) const
    {
        return edge == Edge::Top || edge == Edge::Bottom ? control.width() : control.height();
    }

    QPoint at(Edge edge, int along, int depth) const
    {
        switch (edge) {
        case Edge::Top:
            return {control.left() + along, control.top() + depth};
        case Edge::Bottom:
            return {control.left() + along, control.bottom() - depth};
        case Edge::Left:
            return {control.left() + depth, control.top() + along};
        case Edge::Right:
            return {control.right() - depth, control.top() + along};
        }
        return {};
    }
};

// Where along one edge the frame is not whole: its band of `band` pixels
// unchanged by 3:1 from the unfocused picture, or short of 3:1 against the
// pixel outside it or the control's own within. Empty when the edge holds but for
// `corner` pixels at each end.
QString frameFaultAlong(Edge edge, const Outline &outline, int band, int corner,
                        const QImage &focused, const QImage &unfocused)
{
    const int length = outline.length(edge);
    int whole = 0;
    QString firstFault;
    for (int along = 0; along < length; ++along) {
        const QColor outside = focused.pixelColor(outline.at(edge, along, -1));
        // The control's own background within, as it shows without the
        // focus: a style may draw its own mark there, which only widens
        // the frame.
        const QColor within = unfocused.pixelColor(outline.at(edge, along, band));
        QString fault;
        for (int depth = 0; depth < band && fault.isEmpty(); ++depth) {
            const QPoint point = outline.at(edge, along, depth);
            const QColor now = focused.pixelColor(point);
            const QColor before = unfocused.pixelColor(point);
            const auto describe = [&](const char *what, const QColor &other) {
                return QStringLiteral("at %1 of %2, %3 px in, %4 is %5:1 %6 %7")
                    .arg(along)
                    .arg(length)
                    .arg(depth)
                    .arg(now.name())
                    .arg(toolkit::contrastRatio(now, other), 0, 'f', 2)
                    .arg(QLatin1String(what), other.name());
            };
            if (toolkit::contrastRatio(now, before) < leastContrast)
                fault = describe("against the unfocused", before);
            else if (toolkit::contrastRatio(now, outside) < leastContrast)
                fault = describe("against the outside", outside);
            else if (toolkit::contrastRatio(now, within) < leastContrast)
                fault = describe("against the inside", within);
        }
        if (fault.isEmpty())
            ++whole;
        else if (firstFault.isEmpty())
            firstFault = fault;
    }
    if (whole >= length - 2 * corner)
        return {};
    return QStringLiteral("the %1 edge is whole over %2 of %3 pixels; first %4")
        .arg(QLatin1String(edgeName(edge)))
        .arg(whole)
        .arg(length)
        .arg(firstFault);
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void focusStandsOut_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<Form>("form");
        QList<QPair<QString, QPalette>> palettes;
        const QString themeStyle = qEnvironmentVariable("THEME_PALETTE");
        if (!themeStyle.isEmpty()) {
            if (!QStyleFactory::keys().contains(themeStyle, Qt::CaseInsensitive))
                QSKIP("the style is not installed: this release has none for this Qt");
            QVERIFY2(QApplication::style()->name().compare(themeStyle, Qt::CaseInsensitive) == 0,
                     qPrintable(QStringLiteral("the platform theme gave the style %1, not the "
                                               "installed %2: is the theme installed?")
                                    .arg(QApplication::style()->name(), themeStyle)));
            const bool dark = qEnvironmentVariable("THEME_SHADE") == QLatin1String("dark");
            const QColor window = QApplication::palette().color(QPalette::Window);
            QVERIFY2((window.lightness() < 128) == dark,
                     qPrintable(QStringLiteral("the platform theme gave the window %1, not %2 "
                                               "colours: are they installed?")
                                    .arg(window.name(), dark ? "dark" : "light")));
            palettes.append({qEnvironmentVariable("THEME_NAME"), QApplication::palette()});
        } else {
            palettes.append({QStringLiteral("the style's own"), QApplication::palette()});
            // clang-format off
            palettes.append({QStringLiteral("Adwaita-dark"), paletteOf({
                .window = qRgb(50, 50, 50), .base = qRgb(50, 50, 50), .button = qRgb(50, 50, 50),
                .text = qRgb(255, 255, 255), .highlight = qRgb(21, 83, 158)})});
            palettes.append({QStringLiteral("Breeze Dark"), paletteOf({
                .window = qRgb(32, 35, 38), .base = qRgb(20, 22, 24), .button = qRgb(41, 44, 48),
                .text = qRgb(252, 252, 252), .highlight = qRgb(61, 174, 233)})});
            // clang-format on
        }
        for (const auto &[name, palette] : palettes) {
            for (const ScreenEntry &entry : screenList())
                QTest::addRow("%s, Form%d", qPrintable(name), int(entry.form))
                    << palette << entry.form;
        }
    }

    void focusStandsOut()
    {
        QFETCH(QPalette, palette);
        QFETCH(Form, form);
        QApplication::setPalette(palette);
        Program program;
        program.open(form);
        toolkit::Screen *screen = program.screen(form);
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        const std::vector<QWidget *> &order = screen->controls().tabOrder();
        QVERIFY2(order.size() > 1, "fewer than two controls take the focus");
        const auto focusOn = [&](QWidget *control) {
            control->setFocus(Qt::TabFocusReason);
            return QTest::qWaitFor([&] { return control->hasFocus(); });
        };
        for (std::size_t i = 0; i < order.size(); ++i) {
            QWidget *control = order[i];
            // Around the control, where a style may draw its mark outside it.
            const QRect around = control->geometry().adjusted(-3, -3, 3, 3);
            QVERIFY2(screen->rect().contains(around),
                     "the control lies too near the window's edge to be seen with its margin");
            QVERIFY(focusOn(order[(i + 1) % order.size()]));
            const QImage unfocused = screen->grab(around).toImage();
            QVERIFY(focusOn(control));
            const QImage focused = screen->grab(around).toImage();
            const qreal ratio = focused.devicePixelRatio();
            const int margin = qRound(3 * ratio);
            const Outline outline{focused.rect().adjusted(margin, margin, -margin, -margin)};
            const int band = qRound(2 * ratio);
            QStringList faults;
            for (const Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right}) {
                const QString fault =
                    frameFaultAlong(edge, outline, band, band, focused, unfocused);
                if (!fault.isEmpty())
                    faults << fault;
            }
            QVERIFY2(faults.isEmpty(),
                     qPrintable(
                         QStringLiteral("the focus frame of %1 is not whole: %2")
                             .arg(control->objectName(), faults.join(QStringLiteral("; ")))));
        }
    }
};

ONDAVAL_TEST_MAIN(FocusTest)
#include "focus_test.moc"
