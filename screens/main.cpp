// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "formfactory.h"
#include "navigator.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(createForm);
    return application.run(navigator);
}
