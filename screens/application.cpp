#include "application.h"

#include "controls.h"
#include "screen.h"

#include <QFont>
#include <QLibraryInfo>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ondaval"));
    // "MS Sans Serif" is not found on Linux; the fallback Qt picks (DejaVu
    // Sans) is too wide for the captions' boxes. Liberation Sans keeps the
    // widths the screens were laid out for.
    QFont::insertSubstitution(QString::fromLatin1(toolkit::fontFace),
                              QStringLiteral("Liberation Sans"));
    if (qtTranslator_.load(QStringLiteral("qtbase_es"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTranslator_);
    setWindowIcon(toolkit::programIcon());
    // The program ends only from the title screen; hiding a screen must
    // never end it.
    setQuitOnLastWindowClosed(false);
}

bool displayAvailable()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return true; // offscreen, wayland, ...: Qt reports for itself
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!platform && wayland && *wayland)
        return true;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}
