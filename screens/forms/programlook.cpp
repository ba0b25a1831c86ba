// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programlook.h"

#include "picture.h"

using toolkit::TwiceSizePicture;

QIcon programIcon()
{
    // Made at the first call, not when the program is loaded; later calls return copies that share
    // the same picture data.
    static const QIcon icon =
        toolkit::pngPicture(QStringLiteral(":/pictures/icon.png"), TwiceSizePicture::Always);
    return icon;
}

QIcon emblem()
{
    // Read once, like the icon, and only if some screen asks for it.
    static const QIcon icon = toolkit::pngPicture(QStringLiteral(":/pictures/emblem.png"),
                                                  TwiceSizePicture::OnDenseScreens);
    return icon;
}
