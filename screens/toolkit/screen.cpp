#include "screen.h"

#include "errorreport.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace toolkit {

namespace {

// Read by Qt's own PNG reader alone: left to guess, Qt loads every image
// plugin (and libjpeg) to ask each whether it can read the file, which costs
// start-up and memory.
QPixmap png(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

enum class LargeForm { Always, OnDenseScreens };

// A picture at its own size, and at twice that size for dense screens: always
// for the icon, which the window manager and the taskbar also show larger,
// and only where a screen is dense for the emblem. Decoding its large form
// took 2.3 ms of a 25 ms start on a display that never shows it.
QIcon picture(const QString &name, LargeForm large)
{
    QIcon icon;
    icon.addPixmap(png(QStringLiteral(":/pictures/%1.png").arg(name)));
    if (large == LargeForm::Always || qGuiApp->devicePixelRatio() > 1.0)
        icon.addPixmap(png(QStringLiteral(":/pictures/%1@2x.png").arg(name)));
    return icon;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = picture(QStringLiteral("icon"), LargeForm::Always);
    return icon;
}

QIcon emblem()
{
    static const QIcon icon = picture(QStringLiteral("emblem"), LargeForm::OnDenseScreens);
    return icon;
}

Screen::Screen(Navigator &navigator, const QString &caption,
               const std::vector<ControlRow> &table, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), navigator_(navigator), controls_(this, table, emblem())
{
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    resize(clientSize());
}

void Screen::focusFirstControl()
{
    if (!controls_.tabOrder().empty())
        controls_.tabOrder().front()->setFocus(Qt::OtherFocusReason);
}

void Screen::closeEvent(QCloseEvent *event)
{
    // The window is never destroyed by a close: Unload decides where to go.
    event->ignore();
    runHandler([this] { unload(); });
}

} // namespace toolkit
