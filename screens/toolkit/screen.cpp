// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen.h"

#include "errorreport.h"
#include "picture.h"

#include <QCloseEvent>
#include <QIcon>

namespace toolkit {

Screen::Screen(Navigator &navigator, const QString &caption,
               const std::vector<ControlRow> &table, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), navigator_(navigator), controls_(this, table, emblem())
{
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    resize(clientSize());
}

void Screen::focusFirstControl()
{
    if (!controls_.tabOrder().empty())
        controls_.tabOrder().front()->setFocus(Qt::OtherFocusReason);
}

void Screen::closeEvent(QCloseEvent *event)
{
    // The window is never destroyed by a close: Unload decides where to go.
    event->ignore();
    runHandler([this] { unload(); });
}

} // namespace toolkit
