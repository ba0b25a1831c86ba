// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programfixture.h"

#include "programlook.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>

// Opens each screen and compares what the widgets report and how they are drawn with fixed
// expectations: window properties, captions, geometry, fonts and pixels. Functions ending in _data
// supply rows to the test of the same name, and each run builds its own Program, so no state
// passes from one to the next. The text checks read the widgets' properties, while those on the
// emblem and the focus frame grab a widget into an image and compare colours. Form is declared a
// metatype because it is a column of the rows.
Q_DECLARE_METATYPE(Form)

// How every screen looks: captions, title-bar buttons, size, pictures, and
// that each caption fits its box in the fonts actually resolved.
class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void windows_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximizable");
        // Form1 is the one screen that expects no maximize button. The others all expect one, so
        // the flag is tested both present and absent.
        QTest::newRow("Form1") << Form::Form1 << "Ondaval. Quenrath." << false;
        QTest::newRow("Form2") << Form::Form2 << "Ondaval. Quenrath." << true;
        QTest::newRow("Form3") << Form::Form3 << "Suma Recursiva. Quenrath" << true;
        QTest::newRow("Form4") << Form::Form4 << "Producto Recursivo. Quenrath." << true;
        QTest::newRow("Form5") << Form::Form5 << "Potencia Recursiva. Quenrath." << true;
        QTest::newRow("Form6") << Form::Form6 << "Raíz Cuadrada. Quenrath." << true;
        QTest::newRow("Form7") << Form::Form7 << "Serie de Fibonacci. Quenrath." << true;
        QTest::newRow("Form8") << Form::Form8 << "Torres de Hanoi. Quenrath." << true;
    }

    void windows()
    {
        QFETCH(Form, form);
        QFETCH(QString, caption);
        QFETCH(bool, maximizable);
        Program program;
        program.open(form);
        toolkit::Screen *screen = program.screen(form);
        QCOMPARE(screen->windowTitle(), caption);
        // One size holds for every row, so a screen of another size would need a column of its
        // own.
        QCOMPARE(screen->size(), QSize(692, 499));
        const Qt::WindowFlags flags = screen->windowFlags();
        // The masked flags are turned into a bool because QCOMPARE needs both sides to be of the
        // same type.
        QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maximizable);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!screen->windowIcon().isNull());
        // An icon may return a smaller pixmap than the one asked for, so this shows that it can
        // really fill 32 x 32.
        QCOMPARE(screen->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        // Centred on the display at the first show.
        const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame is measured, not just the contents, so the title bar counts towards the
        // centring. Centres are whole pixels and may round either way, hence the small allowance:
        // the two distances are added, so 1,1 passes and 2,1 does not.
        const QPoint offset = screen->frameGeometry().center() - display.center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 off centre").arg(offset.x()).arg(offset.y())));
    }

    // Every caption a screen shows, as written on its label or button.
    void captions_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        struct Caption {
            Form form;
            const char *control;
            const char *caption;
        };
        // The texts are compared exactly, accents and quotation marks included. The menu's button
        // says "Raiz" and the label on Form6 says "Raíz", and each is expected as it is written
        // here.
        const Caption captions[] = {
            {Form::Form1, "Command1", "Salir"},
            {Form::Form1, "Command2", "Continuar"},
            {Form::Form1, "Label2", "\"Ondaval\""},
            {Form::Form1, "Label1", "Brelandia Dpto. de Tesmira \u00c1rea de F\u00edsica"},
            {Form::Form2, "Command1(0)", "Suma Recursiva"},
            {Form::Form2, "Command1(1)", "Producto Recursivo"},
            {Form::Form2, "Command1(2)", "Potencia Recursiva"},
            {Form::Form2, "Command1(3)", "Raiz Cuadrada Recursiva"},
            {Form::Form2, "Command1(4)", "Fibonacci"},
            {Form::Form2, "Command1(5)", "Torres de Hanoi"},
            {Form::Form2, "Command1(6)", "Regresar"},
            {Form::Form2, "Label1", "Programas Recursivos"},
            {Form::Form3, "Label1(0)", "Introducir N\u00famero Natural:"},
            {Form::Form3, "Label1(1)", "La Suma Recursiva es:"},
            {Form::Form3, "Command1(6)", "Regresar"},
            {Form::Form4, "Label1(0)", "Introducir N\u00famero Natural:"},
            {Form::Form4, "Label1(1)", "El Producto Recursivo es:"},
            {Form::Form4, "Command1(6)", "Regresar"},
            {Form::Form5, "Label1(0)", "Introducir N\u00famero Natural:"},
            {Form::Form5, "Label1(1)", "La Potencia Recursiva es:"},
            {Form::Form5, "Label2", "Introducir Potencia:"},
            {Form::Form5, "Command1(6)", "Regresar"},
            {Form::Form6, "Label1(0)", "Introducir N\u00famero Natural:"},
            {Form::Form6, "Label1(1)", "La Ra\u00edz Cuadrada Recursiva es:"},
            {Form::Form6, "Command1(6)", "Regresar"},
            {Form::Form7, "Label1(0)", "Introducir N\u00famero Natural:"},
            {Form::Form7, "Label1(1)", "La Serie de Fibonacci es:"},
            {Form::Form7, "Command1(6)", "Regresar"},
            {Form::Form8, "Label1(0)", "Introducir N\u00famero de discos:"},
            {Form::Form8, "Label1(1)", "El orden de movimiento de los discos es:"},
            {Form::Form8, "Command1(6)", "Regresar"},
        };
        // Names each row by form and control, as in "Form5 Label2", since Label1 and Command1
        // occur on several forms.
        for (const Caption &c : captions)
            QTest::addRow("Form%d %s", int(c.form), c.control)
                << c.form << QString::fromLatin1(c.control) << QString::fromUtf8(c.caption);
    }

    void captions()
    {
        QFETCH(Form, form);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        Program program;
        program.open(form);
        QWidget *widget = program.control(form, control.toLatin1().constData());
        QVERIFY(widget);
        // QLabel and QAbstractButton each have their own text() and no common base that offers it,
        // so the two kinds take separate branches. A control that is neither would have to be
        // added here.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(program.control<QAbstractButton>(form, control.toLatin1().constData())->text(),
                     caption);
    }

    void resizingMovesNothing()
    {
        Program program;
        program.open(Form::Form5);
        toolkit::Screen *screen = program.screen(Form::Form5);
        // Every widget on it, each focus frame too.
        QHash<QWidget *, QRect> before;
        for (QWidget *child :
             screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            before.insert(child, child->geometry());
        screen->resize(400, 300);
        screen->resize(1000, 700);
        for (QWidget *child :
             screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QCOMPARE(child->geometry(), before.value(child));
        QCOMPARE(program.control(Form::Form5, "HScroll2")->geometry(), QRect(376, 136, 137, 25));
    }

    void fontsResolveToTheMetricCompatibleFace()
    {
        Program program;
        program.open(Form::Form8);
        auto *prompt = program.control<QLabel>(Form::Form8, "Label1(0)");
        // The size has a fraction, so it is read with pointSizeF(), as pointSize() gives whole
        // points only.
        QCOMPARE(prompt->font().pointSizeF(), 13.5);
        // QFont holds the family that was asked for, and QFontInfo tells which one the system
        // really matched. Only the latter shows a substitution, so this check needs that font to
        // be installed.
        QCOMPARE(QFontInfo(prompt->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(program.control(Form::Form8, "Command1(6)")->font().pointSizeF(), 13.5);
        // Form8 is the screen that was opened, yet a button of Form1 is read, so a screen's
        // controls must still be reachable after another has taken its place.
        QCOMPARE(program.control(Form::Form1, "Command1")->font().pointSizeF(), 12.0);
    }

    // Run on a display of the size and scale that the test is given: each
    // screen whole on its work area, frame and all, at its designed size of
    // 692 x 499 where it has room for it; where it has not, laid out as a
    // whole smaller, in the same proportions, every control within it; but
    // never smaller than it is at 100 %, where it stands at the top left of
    // the work area, its title bar on the display.
    void screensFitTheDisplay_data() { captionsFitTheirBoxes_data(); }

    void screensFitTheDisplay()
    {
        QFETCH(Form, form);
        const QSize designed(692, 499);
        Program program;
        program.open(form);
        toolkit::Screen *screen = program.screen(form);
        const QScreen *display = screen->screen();
        const QRect work = display->availableGeometry();
        const double ratio = display->devicePixelRatio();
        const QRect frame = screen->frameGeometry();
        const QSize size = screen->size();
        const auto described = [&] {
            return QStringLiteral("%1x%2 at %3,%4, frame %5x%6 at %7,%8, on %9x%10 at %11")
                .arg(size.width())
                .arg(size.height())
                .arg(screen->x())
                .arg(screen->y())
                .arg(frame.width())
                .arg(frame.height())
                .arg(frame.x())
                .arg(frame.y())
                .arg(work.width())
                .arg(work.height())
                .arg(ratio);
        };
        // In the program's pixels, which are `ratio` display pixels each.
        // Before its first show the program may not know the frame a
        // window manager gives, and may keep room for a title bar of up to
        // 48 pixels: between room for that and none, either size holds.
        const QSize frameExtra = frame.size() - size;
        const QSize whole = designed + frameExtra;
        const bool hasRoom = whole.width() <= work.width() && whole.height() + 48 <= work.height();
        const bool hasNone = whole.width() > work.width() || whole.height() > work.height();
        const QSize atFullSize = (QSizeF(designed) / ratio).toSize();
        if (hasRoom)
            QVERIFY2(size == designed, qPrintable(described()));
        if (hasNone)
            QVERIFY2(size.width() < designed.width() || atFullSize == designed,
                     qPrintable(described()));
        QVERIFY2(size.width() <= designed.width(), qPrintable(described()));
        // Never below the size at 100 %, and in the same proportions, each
        // within a pixel of rounding.
        QVERIFY2(size.width() >= atFullSize.width() - 1 && size.height() >= atFullSize.height() - 1,
                 qPrintable(described()));
        QVERIFY2(std::abs(size.width() * designed.height() - size.height() * designed.width())
                     <= designed.width(),
                 qPrintable(described()));
        // Within the work area along each axis where it fits, which only a
        // screen at its size at 100 % may not; there, at the area's start.
        const bool fitsAcross = frame.width() <= work.width();
        const bool fitsDown = frame.height() <= work.height();
        QVERIFY2((fitsAcross && fitsDown) || std::abs(size.width() - atFullSize.width()) <= 1,
                 qPrintable(described()));
        QVERIFY2(fitsAcross ? frame.left() >= work.left() && frame.right() <= work.right()
                            : frame.left() == work.left(),
                 qPrintable(described()));
        QVERIFY2(fitsDown ? frame.top() >= work.top() && frame.bottom() <= work.bottom()
                          : frame.top() == work.top(),
                 qPrintable(described()));
        for (QWidget *control :
             screen->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!control->objectName().isEmpty())
                QVERIFY2(screen->rect().contains(control->geometry()),
                         qPrintable(control->objectName() + QStringLiteral(" outside ")
                                    + described()));
    }

    void captionsFitTheirBoxes_data()
    {
        QTest::addColumn<Form>("form");
        // The rows come from the program's own list, so a screen added there is measured without
        // any change here.
        for (const ScreenEntry &entry : screenList())
            QTest::addRow("Form%d", int(entry.form)) << entry.form;
    }

    void captionsFitTheirBoxes()
    {
        QFETCH(Form, form);
        Program program;
        program.open(form);
        // Counts labels and buttons together, so that the test cannot pass by finding nothing to
        // measure.
        int checked = 0;
        for (QLabel *label : program.screen(form)->findChildren<QLabel *>()) {
            const QFontMetrics metrics(label->font());
            const QRect box = label->contentsRect();
            // A wrapped label breaks only at spaces: no word may be wider
            // than the box, and all lines must stand inside it.
            for (const QString &word : label->text().split(QLatin1Char(' ')))
                QVERIFY2(metrics.horizontalAdvance(word) <= box.width(), qPrintable(label->text()));
            // Lays the text out within the box's width, breaking between words, and returns the
            // space it takes. Only the height is compared afterwards, because the loop above has
            // already shown that each word fits the width.
            const QRect needed =
                metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap,
                                     label->text());
            QVERIFY2(needed.height() <= box.height(),
                     qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                    .arg(label->text())
                                    .arg(needed.height())
                                    .arg(box.height())));
            ++checked;
        }
        for (QPushButton *button : program.screen(form)->findChildren<QPushButton *>()) {
            const QFontMetrics metrics(button->font());
            // A button's caption stays on one line, so its full width counts, with 12 pixels to
            // spare for the edges: a text 100 pixels wide needs a button of at least 112.
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 12 <= button->width(),
                     qPrintable(button->text()));
            // The same for the height, with 6 pixels to spare: a font 20 pixels high needs at
            // least 26.
            QVERIFY2(metrics.height() + 6 <= button->height(), qPrintable(button->text()));
            ++checked;
        }
        // One label and one button are enough to reach this, and a screen with fewer captions
        // fails.
        QVERIFY(checked >= 2);
    }

    void emblemFillsImage1()
    {
        Program program;
        QWidget *image = program.control(Form::Form1, "Image1");
        QCOMPARE(image->geometry(), QRect(280, 24, 136, 120));
        // The image is measured in device pixels, so on a dense display it is larger than the
        // widget's 136 x 120. The points below are taken from the image's own size for that
        // reason.
        const QImage shot = image->grab().toImage();
        // The emblem covers the box from edge to edge: navy near each side.
        QVERIFY(shot.pixelColor(shot.width() / 2, 2).blue()
                > shot.pixelColor(shot.width() / 2, 2).red());
        // Its own 162 x 142 pixels, and the sharp 324 x 284 where the screen
        // is dense (the test runs at both densities).
        const bool dense = qGuiApp->devicePixelRatio() > 1.0;
        // The larger picture is the smaller one doubled on each side. Comparing its presence with
        // dense works both ways: it must be there on a dense display and must be missing on a
        // plain one.
        const QList<QSize> sizes = emblem().availableSizes();
        QVERIFY(sizes.contains(QSize(162, 142)));
        QCOMPARE(sizes.contains(QSize(324, 284)), dense);
    }

    // A bar with the keyboard focus wears a frame along its edge, and only
    // then: inside the frame it is drawn as without the focus, and the frame
    // goes when the focus leaves (by Tab to its echo box) and comes back with it.
    void focusedBarWearsAFrame_data()
    {
        // The bar and the control that takes the focus from it are kept as QByteArray, since the
        // fixture takes plain C strings and constData() gives them without a conversion.
        QTest::addColumn<Form>("form");
        QTest::addColumn<QByteArray>("bar");
        QTest::addColumn<QByteArray>("elsewhere");
        // clang-format off
        QTest::newRow("Form3 HScroll1") << Form::Form3 << QByteArray("HScroll1") << QByteArray("Text2");
        QTest::newRow("Form4 HScroll1") << Form::Form4 << QByteArray("HScroll1") << QByteArray("Text2");
        QTest::newRow("Form5 HScroll1") << Form::Form5 << QByteArray("HScroll1") << QByteArray("Text2");
        // The second bar of Form5 has an echo box of its own, Text3, so the focus goes there and
        // not to Text2.
        QTest::newRow("Form5 HScroll2") << Form::Form5 << QByteArray("HScroll2") << QByteArray("Text3");
        QTest::newRow("Form6 HScroll1") << Form::Form6 << QByteArray("HScroll1") << QByteArray("Text2");
        QTest::newRow("Form7 HScroll1") << Form::Form7 << QByteArray("HScroll1") << QByteArray("Text2");
        QTest::newRow("Form8 HScroll1") << Form::Form8 << QByteArray("HScroll1") << QByteArray("Text2");
        // clang-format on
    }

    void focusedBarWearsAFrame()
    {
        QFETCH(Form, form);
        QFETCH(QByteArray, bar);
        QFETCH(QByteArray, elsewhere);
        Program program;
        program.open(form);
        auto *scrollBar = program.control<QScrollBar>(form, bar.constData());
        // The focus is the keyboard's only in the active window.
        program.screen(form)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(program.screen(form)));
        const QRect place = scrollBar->geometry();
        auto focusOn = [&](const char *name) {
            program.control(form, name)->setFocus(Qt::TabFocusReason);
            // qWaitFor, not QTRY_VERIFY, whose timeout newer Qt narrows to
            // int where -Wconversion sees it.
            QVERIFY(QTest::qWaitFor([&] { return program.control(form, name)->hasFocus(); }));
        };
        // The bar as the screen shows it, with what lies over it.
        const auto picture = [&] { return program.screen(form)->grab(place).toImage(); };
        focusOn(bar.constData());
        const QImage focused = picture();
        focusOn(elsewhere.constData());
        const QImage unfocused = picture();
        QCOMPARE(scrollBar->geometry(), place);

        // The frame: a band two pixels wide all round, in a colour of its own.
        const qreal ratio = focused.devicePixelRatio();
        const int band = qRound(2 * ratio);
        const QRect inside = focused.rect().adjusted(band, band, -band, -band);
        QCOMPARE(focused.copy(inside), unfocused.copy(inside));
        for (const QPoint edge :
             {QPoint(focused.width() / 2, 0), QPoint(focused.width() / 2, focused.height() - 1),
              QPoint(0, focused.height() / 2), QPoint(focused.width() - 1, focused.height() / 2)})
            QVERIFY2(focused.pixel(edge) != unfocused.pixel(edge),
                     qPrintable(QStringLiteral("no frame at %1,%2").arg(edge.x()).arg(edge.y())));

        focusOn(bar.constData());
        QCOMPARE(picture(), focused);
    }
};

// As the class with its slots stands in a source file, its moc output is included after this line,
// which the test runner needs to find them.
ONDAVAL_TEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
