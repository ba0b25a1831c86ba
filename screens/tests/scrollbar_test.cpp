// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's scroll bar under each style a desktop may give the program:
// Fusion, Windows, Breeze, and Arrowless, the tests' own style that jumps on
// a trough click and draws no arrows, as Breeze does. Under every one, an
// arrow moves by the small change, a click beside the thumb by the large
// change, a dragged thumb changes the value once, on release, and both arrows
// are drawn. SCROLLBAR_TEST_STYLE names the one style to run under; without
// it, all four.
#include "scrollbar.h"
#include "scrollbarpart.h"
#include "scrollbarstyle.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// The bar of the sum screen, 2055 by 375 twips.
constexpr int barWidth = 137;
constexpr int barHeight = 25;

// Breeze for Qt 6 is the one style that a release may lack (Debian 12
// packages none). Fusion and Windows come with Qt, and Arrowless is built
// with the tests: where one of them cannot be loaded, the test fails.
const QString breeze = QStringLiteral("Breeze");

QStringList stylesToTry()
{
    QStringList all = {QStringLiteral("Fusion"), QStringLiteral("Windows"), breeze,
                       QStringLiteral("Arrowless")};
    const QString chosen = qEnvironmentVariable("SCROLLBAR_TEST_STYLE");
    if (chosen.isEmpty())
        return all;
    if (!all.contains(chosen))
        qFatal("SCROLLBAR_TEST_STYLE names %s, which is none of %s", qPrintable(chosen),
               qPrintable(all.join(QStringLiteral(", "))));
    return {chosen};
}

// Makes the desktop's style the one named; false where it cannot be loaded.
bool useStyle(const QString &name)
{
    if (!QStyleFactory::keys().contains(name, Qt::CaseInsensitive))
        return false;
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(name));
    return QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0;
}

std::unique_ptr<toolkit::ScrollBar> shownBar(int minimum, int maximum, int largeChange, int start)
{
    auto bar = std::make_unique<toolkit::ScrollBar>(minimum, maximum, 1, largeChange, nullptr);
    bar->setGeometry(100, 100, barWidth, barHeight);
    bar->setValue(start);
    bar->show();
    if (!QTest::qWaitForWindowExposed(bar.get()))
        qFatal("the scroll bar was never shown");
    return bar;
}

// A point of the bar named by where a student would click it, whatever the
// style: near an end, where the arrows are, or at a fraction of its length.
QPoint spot(const QString &where)
{
    const int middle = barHeight / 2;
    if (where == QLatin1String("left end"))
        return {barHeight / 3, middle};
    if (where == QLatin1String("right end"))
        return {barWidth - 1 - barHeight / 3, middle};
    if (where == QLatin1String("three quarters"))
        return {barWidth * 3 / 4, middle};
    if (where == QLatin1String("one quarter"))
        return {barWidth / 4, middle};
    // Two pixels past the square at each end that an added arrow takes: the
    // trough, whatever margin the style keeps there.
    if (where == QLatin1String("inside the left arrow"))
        return {barHeight + 1, middle};
    if (where == QLatin1String("inside the right arrow"))
        return {barWidth - barHeight - 2, middle};
    qFatal("no spot named %s", qPrintable(where));
}

// Where the colour changes along a row of the picture, between two columns.
QList<bool> changesAlongRow(const QImage &picture, int row, int left, int right)
{
    QList<bool> changes;
    for (int column = left + 1; column < right; ++column)
        changes.append(picture.pixel(column, row) != picture.pixel(column - 1, row));
    return changes;
}

// True if a square of the picture, as wide as the bar is high with its left
// edge at x, holds a shape: the places where the colour changes along a row
// move from one row to the row after next, as an arrow's slanted edges make
// them. A plain trough, a dithered one (whose rows take turns), a gradient
// across the bar and a line across it look the same there. A margin all
// round is left out, where a focus frame or a style's separator line may run.
bool holdsAShape(const QImage &picture, int x)
{
    constexpr int margin = 5;
    const int left = x + margin;
    const int right = x + barHeight - margin;
    for (int row = margin + 2; row < barHeight - margin; ++row) {
        if (changesAlongRow(picture, row, left, right)
            != changesAlongRow(picture, row - 2, left, right))
            return true;
    }
    return false;
}

} // namespace

class ScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    // Every row runs under the style of its "style" column. Only Breeze may
    // be missing, and then the row is skipped.
    void init()
    {
        QFETCH(QString, style);
        if (useStyle(style))
            return;
        if (style == breeze)
            QSKIP("Breeze for Qt 6 is not installed here");
        QFAIL(qPrintable(QStringLiteral("the style %1 cannot be loaded (QT_PLUGIN_PATH=%2)")
                             .arg(style, qEnvironmentVariable("QT_PLUGIN_PATH"))));
    }

    void clicks_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("largeChange");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("expected");
        for (const QString &style : stylesToTry()) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", qPrintable(style), name) << style;
            };
            // clang-format off
            row("right arrow") << 100 << 2 << 1 << "right end" << 2;
            row("left arrow") << 100 << 2 << 5 << "left end" << 4;
            row("left arrow at the minimum") << 100 << 2 << 1 << "left end" << 1;
            row("right arrow at the maximum") << 10 << 2 << 10 << "right end" << 10;
            row("trough right of the thumb at 1") << 100 << 2 << 1 << "three quarters" << 3;
            row("trough left of the thumb at 10") << 10 << 2 << 10 << "one quarter" << 8;
            row("trough with a large change of 1") << 5 << 1 << 1 << "three quarters" << 2;
            row("trough right of the thumb at 95") << 100 << 2 << 95 << "beside the thumb" << 97;
            row("trough right of the thumb at 99 stops at 100") << 100 << 2 << 99 << "beside the thumb" << 100;
            row("just inside the right arrow") << 100 << 2 << 50 << "inside the right arrow" << 52;
            row("just inside the left arrow") << 100 << 2 << 50 << "inside the left arrow" << 48;
            // clang-format on
        }
    }

    void clicks()
    {
        QFETCH(QString, style);
        QFETCH(int, maximum);
        QFETCH(int, largeChange);
        QFETCH(int, start);
        QFETCH(QString, where);
        QFETCH(int, expected);
        const auto bar = shownBar(1, maximum, largeChange, start);
        QPoint point;
        if (where == QLatin1String("beside the thumb")) {
            const QRect trough = scrollBarPart(bar.get(), QStyle::SC_ScrollBarAddPage);
            QVERIFY2(!trough.isEmpty(), "no trough right of the thumb");
            point = trough.center();
        } else {
            point = spot(where);
        }
        QSignalSpy changes(bar.get(), &QScrollBar::valueChanged);
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, point);
        QCOMPARE(bar->value(), expected);
        QCOMPARE(changes.count(), expected == start ? 0 : 1);
    }

    void dragChangesOnRelease_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString &style : stylesToTry())
            QTest::newRow(qPrintable(style)) << style;
    }

    void dragChangesOnRelease()
    {
        QFETCH(QString, style);
        const auto bar = shownBar(1, 100, 2, 1);
        const QPoint thumb = scrollBarPart(bar.get(), QStyle::SC_ScrollBarSlider).center();
        QVERIFY2(QRect(QPoint(0, 0), bar->size()).contains(thumb), "the thumb is off the bar");
        QSignalSpy changes(bar.get(), &QScrollBar::valueChanged);
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, thumb);
        const QPoint far(spot(QStringLiteral("three quarters")).x(), thumb.y());
        QTest::mouseMove(bar.get(), far);
        QMouseEvent move(QEvent::MouseMove, QPointF(far), bar->mapToGlobal(QPointF(far)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar.get(), &move);
        QCOMPARE(bar->value(), 1);
        QVERIFY2(bar->sliderPosition() > 1, "the thumb did not follow the drag");
        QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, far);
        QVERIFY(bar->value() > 1);
        QCOMPARE(changes.count(), 1);
    }

    // An arrow is drawn in each end, with the thumb kept away from it.
    void arrowsDrawn_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("end");
        for (const QString &style : stylesToTry()) {
            QTest::addRow("%s: left", qPrintable(style)) << style << "left";
            QTest::addRow("%s: right", qPrintable(style)) << style << "right";
        }
    }

    void arrowsDrawn()
    {
        QFETCH(QString, style);
        QFETCH(QString, end);
        const bool left = end == QLatin1String("left");
        const auto bar = shownBar(1, 100, 2, left ? 100 : 1);
        const QImage picture = bar->grab().toImage();
        QCOMPARE(picture.size(), QSize(barWidth, barHeight));
        const int arrowAt = left ? 0 : barWidth - barHeight;
        QVERIFY2(holdsAShape(picture, arrowAt),
                 qPrintable(QStringLiteral("no arrow is drawn at the %1 end").arg(end)));
        // The trough beside it, a square as big, holds none: the check sees an
        // arrow, not the bar's own look.
        QVERIFY2(!holdsAShape(picture, left ? barHeight : barWidth - 2 * barHeight),
                 "the trough is not plain");
    }

    // The desktop's style changed while the program runs, as KDE's System
    // Settings changes it, and changed back and again: the bars already made
    // wear it, each drawn as a bar made under it and moving as every bar
    // does, and only one style for the bars is left.
    void styleChangeReachesMadeBars_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("before");
        const QStringList befores = {QStringLiteral("Fusion"), QStringLiteral("Windows"),
                                     QStringLiteral("Arrowless")};
        for (const QString &style : stylesToTry()) {
            for (const QString &before : befores) {
                if (before != style)
                    QTest::addRow("%s after %s", qPrintable(style), qPrintable(before))
                        << style << before;
            }
        }
    }

    void styleChangeReachesMadeBars()
    {
        QFETCH(QString, style);
        QFETCH(QString, before);
        QVERIFY2(useStyle(before), qPrintable(QStringLiteral("%1 cannot be loaded").arg(before)));
        QWidget window;
        window.setGeometry(500, 100, barWidth, 3 * barHeight);
        const auto barAt = [&](int top) {
            auto *bar = new toolkit::ScrollBar(1, 100, 1, 2, &window);
            bar->setGeometry(0, top, barWidth, barHeight);
            bar->setValue(50);
            bar->show();
            return bar;
        };
        toolkit::ScrollBar *const made = barAt(0);
        toolkit::ScrollBar *const alsoMade = barAt(barHeight);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString &next : {style, before, style}) {
            const QPointer<QStyle> old = made->style();
            QVERIFY(useStyle(next));
            QVERIFY2(old.isNull(),
                     qPrintable(
                         QStringLiteral("the bars' style is still there after %1").arg(next)));
            const auto *worn = qobject_cast<const QProxyStyle *>(made->style());
            QVERIFY2(worn, "the bar wears no proxy over the desktop's style");
            QCOMPARE(worn->baseStyle()->name(), QApplication::style()->name());
            QCOMPARE(made->style(), toolkit::scrollBarStyle());
            QCOMPARE(alsoMade->style(), toolkit::scrollBarStyle());
            QCOMPARE(
                qApp->findChildren<toolkit::ScrollBarStyle *>(Qt::FindDirectChildrenOnly).size(),
                1);
        }
        toolkit::ScrollBar *const madeAfter = barAt(2 * barHeight);
        window.setFocus();
        // qWaitFor, not QTRY_VERIFY, whose timeout newer Qt narrows to int
        // where -Wconversion sees it.
        QVERIFY2(QTest::qWaitFor([&] { return window.hasFocus(); }),
                 "the window with the bars never took the focus");
        // Compared in one format: a bar that Fusion polished once stays
        // without Qt::WA_OpaquePaintEvent, as Qt's own bars do, and is grabbed
        // with an alpha channel where one made under Windows is not.
        const auto picture = [](QWidget *bar) {
            return bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage expected = picture(madeAfter);
        QCOMPARE(picture(made), expected);
        QCOMPARE(picture(alsoMade), expected);
        for (toolkit::ScrollBar *bar : {made, alsoMade}) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, spot(QStringLiteral("left end")));
            QCOMPARE(bar->value(), 49);
            QTest::mouseClick(bar, Qt::LeftButton, {}, spot(QStringLiteral("right end")));
            QCOMPARE(bar->value(), 50);
            QTest::mouseClick(bar, Qt::LeftButton, {}, spot(QStringLiteral("three quarters")));
            QCOMPARE(bar->value(), 52);
        }
    }
};

QTEST_MAIN(ScrollBarTest)
#include "scrollbar_test.moc"
