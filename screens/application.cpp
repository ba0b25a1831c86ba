#include "application.h"

#include "controls.h"
#include "screen.h"

#include <QFont>
#include <QLibraryInfo>

#include <cstdio>
#include <cstdlib>
#include <vector>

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

void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("ondaval: no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)\n",
                   stderr);
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

int &Application::holdingMessages(int &argc)
{
    qtHandler = qInstallMessageHandler(holdWhileStarting);
    return argc;
}

void Application::passMessagesOn()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qtHandler(message.type, context, message.text);
    }
    held.clear();
    held.shrink_to_fit();
}

Application::Application(int &argc, char **argv)
    : QApplication(holdingMessages(argc), argv)
{
    passMessagesOn();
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
