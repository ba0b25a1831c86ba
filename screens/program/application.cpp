// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility.h"
#include "errorreport.h"
#include "navigator.h"
#include "errorwording.h"
#include "programlook.h"
#include "language.h"
#include "translations.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <malloc.h>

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

// Loaded before QApplication starts, and the two lines that the program
// writes on its own worded then: one is written while QApplication starts,
// before a translator could be installed, and the other perhaps by another
// thread, which must only read.
std::optional<Translations> translations;
QByteArray noDisplayLine;
QByteArray displayLostLine;

QByteArray stderrLine(const char *text)
{
    return "ondaval: " + translations->text("Application", text).toUtf8() + '\n';
}

// Qt's X platform reports a connection that broke under the program (the X
// server killed, the display gone) in English. Whichever notices first, Qt's
// own reader or Xlib (whose handler Qt's runs before Xlib prints two lines of
// its own and exits), the student reads one line in their own language and
// the program ends there with status 1: it writes no files, so nothing is
// lost by not tidying up, and another thread that notices the loss too says
// nothing more.
void endIfDisplayLost(const QString &text)
{
    if (!text.startsWith(QLatin1String("The X11 connection broke")))
        return;
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (!said.test_and_set())
        std::fputs(displayLostLine.constData(), stderr);
    std::_Exit(1);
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

void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    endIfDisplayLost(text);
    if (isLocaleSwitchNotice(text))
        return;
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine.constData(), stderr);
        std::_Exit(1);
    }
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
// centred), and Qt draws the title bar itself, with a maximize button on the
// title screen. Through XWayland every screen behaves as on X. A platform the
// user chose is left alone; without an X display Qt's own choice stands.
void preferX11WhereThereIsADisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int &Application::preparingStart(int &argc)
{
    // A hidden screen gives its image back (see the navigator). glibc would
    // raise its mmap threshold on the first such free and keep the next
    // image in the heap, which does not shrink; a fixed threshold keeps
    // every screen-sized image in memory of its own that goes when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // A write to a display connection whose server has gone would end the
    // program by SIGPIPE; ignored, the write fails and Qt reports the loss.
    std::signal(SIGPIPE, SIG_IGN);
    preferX11WhereThereIsADisplay();
    translations.emplace(usersLanguage(Translations::languages()));
    noDisplayLine = stderrLine(QT_TRANSLATE_NOOP(
        "Application", "no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)"));
    displayLostLine =
        stderrLine(QT_TRANSLATE_NOOP("Application", "se ha perdido la conexión con la pantalla"));
    qtHandler = qInstallMessageHandler(holdWhileStarting);
    return argc;
}

void Application::passMessagesOn()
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

Application::Application(int &argc, char **argv) : QApplication(preparingStart(argc), argv)
{
    passMessagesOn();
    setApplicationName(QStringLiteral("Ondaval"));
    translations->install();
    setWindowIcon(programIcon());
    toolkit::installAccessibleInterfaces();
    toolkit::wordErrorsWith(wordProgramError);
    // The program ends only from the title screen; hiding a screen must
    // never end it.
    setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    translations.reset();
}

int Application::run(toolkit::Navigator &navigator)
{
    // An error while the first screen is made and shown is reported like any
    // other; the program must then end here, since an exit asked for before
    // the event loop runs would be forgotten when it starts.
    if (!toolkit::runHandler([&] { navigator.start(); }))
        return toolkit::errorExitStatus;
    return exec();
}
