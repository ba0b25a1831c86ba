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

namespace {

// The caption in the user's language.
QString caption(const ScreenEntry &entry)
{
    // The source string was marked under the context "ScreenList", and the lookup must name that
    // same context, or no translation is found and the Spanish source comes back. It runs when a
    // screen is made, so the translators must be installed before then.
    return QCoreApplication::translate("ScreenList", entry.caption);
}

// Each instance has the signature of ScreenEntry::make, so the table can hold it as a plain
// function pointer. Made must derive from toolkit::Screen and take the navigator and the finished
// caption in its constructor.
template <typename Made>
std::unique_ptr<toolkit::Screen> made(toolkit::Navigator &navigator, const ScreenEntry &entry)
{
    return std::make_unique<Made>(navigator, caption(entry));
}

} // namespace

// The table is built at the first call and lives until the program ends, so references to its
// entries stay valid. It holds the untranslated captions.
const std::vector<ScreenEntry> &screenList()
{
    // clang-format off
    static const std::vector<ScreenEntry> screens = {
        {.form = Form::Form1, .caption = QT_TRANSLATE_NOOP("ScreenList", "Ondaval. Quenrath."),
         .make = made<Form1>},
        {.form = Form::Form2, .caption = QT_TRANSLATE_NOOP("ScreenList", "Ondaval. Quenrath."),
         .make = made<Form2>},
        {.form = Form::Form3, .caption = QT_TRANSLATE_NOOP("ScreenList", "Suma Recursiva. Quenrath"),
         .make = made<Form3>},
        {.form = Form::Form4, .caption = QT_TRANSLATE_NOOP("ScreenList", "Producto Recursivo. Quenrath."),
         .make = made<Form4>},
        {.form = Form::Form5, .caption = QT_TRANSLATE_NOOP("ScreenList", "Potencia Recursiva. Quenrath."),
         .make = made<Form5>},
        {.form = Form::Form6, .caption = QT_TRANSLATE_NOOP("ScreenList", "Raíz Cuadrada. Quenrath."),
         .make = made<Form6>},
        {.form = Form::Form7, .caption = QT_TRANSLATE_NOOP("ScreenList", "Serie de Fibonacci. Quenrath."),
         .make = made<Form7>},
        {.form = Form::Form8, .caption = QT_TRANSLATE_NOOP("ScreenList", "Torres de Hanoi. Quenrath."),
         .make = made<Form8>},
    };
    // clang-format on
    return screens;
}

const ScreenEntry &entryOf(Form form)
{
    // The list is short and each form stands in it once, so a plain search does.
    for (const ScreenEntry &entry : screenList())
        if (entry.form == form)
            return entry;
    // Ends the program, so callers need no check for a missing entry.
    qFatal("%s is not in the list of screens", qPrintable(formName(form)));
}

std::vector<Form> demonstrations()
{
    std::vector<Form> forms;
    // The order comes from menuButtons(), not from screenList().
    for (const MenuButton &button : menuButtons())
        if (button.opens != firstScreen)
            forms.push_back(button.opens);
    return forms;
}

std::unique_ptr<toolkit::Screen> makeScreen(toolkit::ScreenId screen, toolkit::Navigator &navigator)
{
    const ScreenEntry &entry = entryOf(screen.as<Form>());
    // The entry is passed to its own maker, since a plain function pointer carries no data along.
    return entry.make(navigator, entry);
}
