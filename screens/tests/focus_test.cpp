// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control that takes the keyboard focus shows it, in a light theme and
// in the dark ones of the school desktops: on the screen's own pixels, the
// control's picture with the focus differs from its picture without it by a
// contrast of at least 3:1 (WCAG's for what is not text) over at least half
// of its outline, however the style draws the mark. The dark themes are
// their palettes as Qt takes them from each desktop (Adwaita-dark through
// the GTK platform theme, Breeze Dark through KDE's). With THEME_PALETTE
// naming a style, the test takes instead the dark palette that the platform
// theme of its environment gives with that style, and skips where the theme
// did not load it.
#include "focusframe.h"
#include "programfixture.h"

#include <QImage>
#include <QPalette>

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

// How many pixels of the two pictures differ by at least 3:1.
int pixelsChangedByThree(const QImage &focused, const QImage &unfocused)
{
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (toolkit::contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0)
                ++changed;
        }
    }
    return changed;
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
            if (QApplication::style()->name().compare(themeStyle, Qt::CaseInsensitive) != 0)
                QSKIP("the platform theme did not give its style: it is not installed");
            if (QApplication::palette().color(QPalette::Window).lightness() >= 128)
                QSKIP("the platform theme gave no dark colours: they are not installed");
            palettes.append({QStringLiteral("the platform theme's"), QApplication::palette()});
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
            QVERIFY(focusOn(order[(i + 1) % order.size()]));
            const QImage unfocused = screen->grab(around).toImage();
            QVERIFY(focusOn(control));
            const QImage focused = screen->grab(around).toImage();
            const int changed = pixelsChangedByThree(focused, unfocused);
            const int halfOutline = control->width() + control->height();
            QVERIFY2(changed >= halfOutline,
                     qPrintable(QStringLiteral("the focus on %1 changes %2 pixels by 3:1, "
                                               "fewer than half its outline, %3")
                                    .arg(control->objectName())
                                    .arg(changed)
                                    .arg(halfOutline)));
        }
    }
};

ONDAVAL_TEST_MAIN(FocusTest)
#include "focus_test.moc"
