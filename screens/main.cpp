// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "navigator.h"
#include "screenlist.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(makeScreen, firstScreen);
    return application.run(navigator);
}
