// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two of the program's screens built the plain way (see plainscreen.h), for
// the change-of-screen benchmark: the probe hides one and shows the other, as
// the program goes between the menu and a demonstration. Each window asks for
// the keyboard whenever it is shown, as any program must where no window
// manager gives it. The screens are read from the files named by
// ONDAVAL_CHANGE_LAYOUTS, separated by colons; the first is shown.
#include "plainscreen.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace {

class ActivatedWindow : public QWidget {
protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        activateWindow();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::vector<std::unique_ptr<QWidget>> screens;
    for (const QString &layout : qEnvironmentVariable("ONDAVAL_CHANGE_LAYOUTS").split(u':')) {
        screens.push_back(plainScreen(layout, std::make_unique<ActivatedWindow>()));
        if (!screens.back())
            return 2;
    }
    screens.front()->show();
    return application.exec();
}
