#include "screen.h"

#include "errorreport.h"

#include <QCloseEvent>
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

// A picture at its own size and at twice that size for dense screens.
QIcon picture(const QString &name)
{
    QIcon icon;
    icon.addPixmap(png(QStringLiteral(":/pictures/%1.png").arg(name)));
    icon.addPixmap(png(QStringLiteral(":/pictures/%1@2x.png").arg(name)));
    return icon;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = picture(QStringLiteral("icon"));
    return icon;
}

QIcon emblem()
{
    static const QIcon icon = picture(QStringLiteral("emblem"));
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
