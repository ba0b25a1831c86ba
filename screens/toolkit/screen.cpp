#include "screen.h"

#include "errorreport.h"

#include <QCloseEvent>
#include <QIcon>

namespace toolkit {

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/pictures/icon.png"));
    return icon;
}

QIcon emblem()
{
    static const QIcon picture(QStringLiteral(":/pictures/emblem.png"));
    return picture;
}

Screen::Screen(Navigator &navigator, const QString &caption,
               const std::vector<ControlSpec> &table, Qt::WindowFlags flags)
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
