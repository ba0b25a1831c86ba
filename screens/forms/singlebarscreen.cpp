// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singlebarscreen.h"

#include "numbertext.h"

// Subclasses supply only result(); their tables must hold HScroll1, Text1 and Text2, which are
// looked up by name.
void SingleBarScreen::change()
{
    const calc::Int16 number = scrollValue(QStringLiteral("HScroll1"));
    const std::string resultText = result(number);
    setText(QStringLiteral("Text2"), calc::PlainNumberText(number));
    setText(QStringLiteral("Text1"), resultText);
}
