// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsystem.h"

#include "frameextents.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <malloc.h>

namespace windowsystem {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
std::vector<HeldMessage> held;
Faults faults;
// Made ready beforehand: the loss may be noticed by another thread, which
// must only read.
QByteArray displayLostLine;

QByteArray stderrLine(const QString &text)
{
    return (faults.program + QLatin1String(": ") + text).toUtf8() + '\n';
}

[[noreturn]] void endWith(const QByteArray &line)
{
    std::fputs(line.constData(), stderr);
    std::_Exit(faultStatus);
}

// Qt's X platform reports a connection that broke under the program (the X
// server killed, the display gone) in English. Whichever notices first, Qt's
// own reader or Xlib (whose handler Qt's runs before Xlib prints two lines of
// its own and exits), the student reads one line in their own language and
// the program ends there: it writes no files, so nothing is lost by not
// tidying up, and another thread that notices the loss too says nothing more.
void endIfDisplayLost(const QString &text)
{
    if (!text.startsWith(QLatin1String("The X11 connection broke")))
        return;
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (!said.test_and_set())
        std::fputs(displayLostLine.constData(), stderr);
    std::_Exit(faultStatus);
}

// In a session whose locale is not UTF-8 (LANG=C, or no locale at all) Qt
// switches the character type to a UTF-8 locale by itself and says so in four
// lines of English meant for developers. The switch is what the program needs
// and leaves the numeric locale, and so the decimal separator, as the user
// set it: the student is not told. A failed switch is still reported.
bool isLocaleSwitchNotice(const QString &text)
{
    return text.startsWith(QLatin1String("Detected locale \""))
        && text.contains(QLatin1String("has switched to"));
}

// What Qt's platforms say when they find no display to connect to: X's when
// DISPLAY is unset or nothing answers there, Wayland's when no compositor
// does.
bool saysNoDisplay(const HeldMessage &message)
{
    return message.text.startsWith(QLatin1String("could not connect to display"))
        || message.text.startsWith(QLatin1String("Failed to create wl_display"));
}

// Qt's plugin loader names the platform plugin it could not find or could
// not load, and why, in its own category.
bool isPluginLoaderMessage(const HeldMessage &message)
{
    return message.category && qstrcmp(message.category, "qt.qpa.plugin") == 0;
}

// Qt's start failed: a platform that found no display is told as such, and
// so is a fault Qt gives no reason for, as the likelier of the two. A plugin
// that could not be found or loaded (a library of the X plugin missing, a
// platform named that is not installed) is told apart, with Qt's reason, so
// that nobody looks for it in DISPLAY.
QByteArray startFaultLine()
{
    QStringList reasons;
    for (const HeldMessage &message : held) {
        if (saysNoDisplay(message))
            return stderrLine(faults.noDisplay);
        if (isPluginLoaderMessage(message))
            reasons << message.text.simplified();
    }
    if (reasons.isEmpty())
        return stderrLine(faults.noDisplay);
    return stderrLine(faults.pluginNotLoaded.arg(reasons.join(u' ')));
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    endIfDisplayLost(text);
    if (isLocaleSwitchNotice(text))
        return;
    if (type == QtFatalMsg)
        endWith(startFaultLine());
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Every message but a lost display's is Qt's own.
void passOnUnlessDisplayLost(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    endIfDisplayLost(text);
    qtHandler(type, context, text);
}

// On a Wayland desktop Qt takes its Wayland plugin where one is installed.
// The compositor then ignores where a window asks to be (no screen could be
// centred), and Qt draws the title bar itself, with a maximize button on a
// window that has none. Through XWayland every window behaves as on X. A
// platform the user chose is left alone; without an X display Qt's own choice
// stands.
void preferX11WhereThereIsADisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

void prepare(const Faults &worded)
{
    // A hidden window gives its image back (see Screen). glibc would raise
    // its mmap threshold on the first such free and keep the next image in
    // the heap, which does not shrink; a fixed threshold keeps every
    // window-sized image in memory of its own that goes when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A write to a display connection whose server has gone would end the
    // program by SIGPIPE; ignored, the write fails and Qt reports the loss.
    std::signal(SIGPIPE, SIG_IGN);
    preferX11WhereThereIsADisplay();
    askFrameOfNewWindows();
    faults = worded;
    displayLostLine = stderrLine(faults.displayLost);
    qtHandler = qInstallMessageHandler(holdWhileStarting);
}

void started()
{
    qInstallMessageHandler(passOnUnlessDisplayLost);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qtHandler(message.type, context, message.text);
    }
    held.clear();
    held.shrink_to_fit();
}

} // namespace windowsystem
