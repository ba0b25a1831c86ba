// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formfactory.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"

using toolkit::Form;

// Each call makes a new screen, which the caller owns through the returned pointer; nothing is
// cached here.
std::unique_ptr<toolkit::Screen> createForm(Form form, toolkit::Navigator &navigator)
{
    // There is no default case, so a compiler that warns of unhandled enumerators can point out a
    // form added without its line here.
    switch (form) {
    case Form::Form1: return std::make_unique<Form1>(navigator);
    case Form::Form2: return std::make_unique<Form2>(navigator);
    case Form::Form3: return std::make_unique<Form3>(navigator);
    case Form::Form4: return std::make_unique<Form4>(navigator);
    case Form::Form5: return std::make_unique<Form5>(navigator);
    case Form::Form6: return std::make_unique<Form6>(navigator);
    case Form::Form7: return std::make_unique<Form7>(navigator);
    case Form::Form8: return std::make_unique<Form8>(navigator);
    }
    // Reached only by a value that matches no case, such as a stray number cast to Form.
    return nullptr;
}
