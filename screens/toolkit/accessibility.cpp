// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "accessibletextbox.h"
#include "screen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace toolkit {

namespace {

// Qt asks with each class name of the object in turn, from its own class up,
// and takes the first interface a factory gives.
QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("toolkit::Screen")) {
        if (auto *screen = qobject_cast<Screen *>(object))
            return new QAccessibleWidget(screen, QAccessible::Window);
    }
    if (className == QLatin1String("QLineEdit")) {
        if (auto *box = qobject_cast<QLineEdit *>(object))
            return new AccessibleTextBox(box);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(programInterface);
}

} // namespace toolkit
