// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility.h"
#include "desktopcolourscheme.h"
#include "errorreport.h"
#include "errorwording.h"
#include "language.h"
#include "navigator.h"
#include "programlook.h"
#include "windowsystem.h"

namespace {

// The lines the program writes on its own, worded before Qt starts: one of
// them is written while it starts, before a translator could be installed.
windowsystem::Faults faultLines(const Translations &translations)
{
    const auto worded = [&](const char *source) {
        return translations.text("Application", source);
    };
    return {
        .program = QStringLiteral("ondaval"),
        .noDisplay = worded(QT_TRANSLATE_NOOP(
            "Application", "no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)")),
        //: Qt's platform plugin could not be found or loaded; %1 is Qt's own
        //: reason, in English.
        .pluginNotLoaded =
            worded(QT_TRANSLATE_NOOP("Application",
                                     "no se puede cargar el complemento de plataforma de Qt: %1")),
        .displayLost =
            worded(QT_TRANSLATE_NOOP("Application", "se ha perdido la conexión con la pantalla")),
    };
}

} // namespace

Application::Application(int &argc, char **argv)
{
    translations_.emplace(usersLanguage(Translations::languages()));
    windowsystem::prepare(faultLines(*translations_));
    qt_.emplace(argc, argv);
    windowsystem::started();
    // Before the first screen is made, so that a dark choice is seen as soon
    // as the portal answers.
    toolkit::followDesktopColourScheme(&*qt_);

    QApplication::setApplicationName(QStringLiteral("Ondaval"));
    // The desktop entry that starts the program: Qt hands it to the window
    // system (_KDE_NET_WM_DESKTOP_FILE and _GTK_APPLICATION_ID on X, the app
    // id on Wayland), so that a panel or a dock shows the running program
    // as the launcher it was started from.
    QGuiApplication::setDesktopFileName(QStringLiteral(ONDAVAL_APP_ID));
    translations_->install();
    QApplication::setWindowIcon(programIcon());
    toolkit::installAccessibleInterfaces();
    toolkit::wordErrorsWith(wordProgramError);
    // The program ends only from the title screen; hiding a screen must
    // never end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

int Application::run(toolkit::Navigator &navigator)
{
    // An error while the first screen is made and shown is reported like any
    // other; the program must then end here, since an exit asked for before
    // the event loop runs would be forgotten when it starts.
    if (!toolkit::runHandler([&] { navigator.start(); }))
        return toolkit::errorExitStatus;
    return QApplication::exec();
}
