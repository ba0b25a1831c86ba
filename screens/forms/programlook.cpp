// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programlook.h"

#include "picture.h"

using toolkit::LargeForm;

QIcon programIcon()
{
    static const QIcon icon = toolkit::resourcePicture(QStringLiteral("icon"), LargeForm::Always);
    return icon;
}

QIcon emblem()
{
    static const QIcon icon =
        toolkit::resourcePicture(QStringLiteral("emblem"), LargeForm::OnDenseScreens);
    return icon;
}
