// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenlist.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"

#include <QCoreApplication>

#include <map>

namespace {

// The caption in the user's language.
QString caption(const ScreenEntry &entry)
{
    return QCoreApplication::translate("ScreenList", entry.caption);
}

template <typename Made>
std::unique_ptr<toolkit::Screen> made(toolkit::Navigator &navigator, const ScreenEntry &entry)
{
    return std::make_unique<Made>(navigator, caption(entry));
}

// The screen that each of the menu's buttons opens, by the button's index.
std::map<int, Form> menuOpens()
{
    std::map<int, Form> opens;
    for (const ScreenEntry &screen : screenList())
        if (screen.menuButton >= 0)
            opens.emplace(screen.menuButton, screen.form);
    return opens;
}

std::unique_ptr<toolkit::Screen> menu(toolkit::Navigator &navigator, const ScreenEntry &entry)
{
    return std::make_unique<Form2>(navigator, caption(entry), menuOpens());
}

} // namespace

const std::vector<ScreenEntry> &screenList()
{
    // clang-format off
    static const std::vector<ScreenEntry> screens = {
        {.form = Form::Form1, .caption = QT_TRANSLATE_NOOP("ScreenList", "Ondaval. Quenrath."),
         .menuButton = -1, .make = made<Form1>},
        {.form = Form::Form2, .caption = QT_TRANSLATE_NOOP("ScreenList", "Ondaval. Quenrath."),
         .menuButton = -1, .make = menu},
        {.form = Form::Form3, .caption = QT_TRANSLATE_NOOP("ScreenList", "Suma Recursiva. Quenrath"),
         .menuButton = 0, .make = made<Form3>},
        {.form = Form::Form4, .caption = QT_TRANSLATE_NOOP("ScreenList", "Producto Recursivo. Quenrath."),
         .menuButton = 1, .make = made<Form4>},
        {.form = Form::Form5, .caption = QT_TRANSLATE_NOOP("ScreenList", "Potencia Recursiva. Quenrath."),
         .menuButton = 2, .make = made<Form5>},
        {.form = Form::Form6, .caption = QT_TRANSLATE_NOOP("ScreenList", "Raíz Cuadrada. Quenrath."),
         .menuButton = 3, .make = made<Form6>},
        {.form = Form::Form7, .caption = QT_TRANSLATE_NOOP("ScreenList", "Serie de Fibonacci. Quenrath."),
         .menuButton = 4, .make = made<Form7>},
        {.form = Form::Form8, .caption = QT_TRANSLATE_NOOP("ScreenList", "Torres de Hanoi. Quenrath."),
         .menuButton = 5, .make = made<Form8>},
    };
    // clang-format on
    return screens;
}

const ScreenEntry &entryOf(Form form)
{
    for (const ScreenEntry &entry : screenList())
        if (entry.form == form)
            return entry;
    qFatal("Form%d is not in the list of screens", static_cast<int>(form));
}

std::vector<Form> demonstrations()
{
    std::vector<Form> forms;
    for (const auto &[button, form] : menuOpens())
        forms.push_back(form);
    return forms;
}

std::unique_ptr<toolkit::Screen> makeScreen(toolkit::ScreenId screen, toolkit::Navigator &navigator)
{
    const ScreenEntry &entry = entryOf(screen.as<Form>());
    return entry.make(navigator, entry);
}
