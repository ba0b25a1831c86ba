// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare program has no screens to tour: the probe shows its windows in turn.
#include "probetour.h"

QStringList tourScreens()
{
    return {};
}

QStringList changeScreens()
{
    return {};
}

QAbstractButton *buttonOpening(const QString &)
{
    return nullptr;
}
