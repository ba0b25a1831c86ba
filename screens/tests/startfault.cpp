// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start with a fault injected: making the title screen fails.
// The end-to-end fault test runs it to see the error box shown and the
// program end with status 1, as after an error in any handler.
#include "application.h"
#include "navigator.h"
#include "screen.h"
#include "screenlist.h"

#include <stdexcept>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(
        [](toolkit::ScreenId, toolkit::Navigator &) -> std::unique_ptr<toolkit::Screen> {
            throw std::runtime_error("fallo provocado al crear la pantalla de título");
        },
        firstScreen);
    return application.run(navigator);
}
