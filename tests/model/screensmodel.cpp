// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screensmodel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace model {

const ScreenControls &controlsOf(int form)
{
    static const std::array<ScreenControls, 9> screens = {{
        {},
        {.caption = "Ondaval. Quenrath.", .tabOrder = {"Command1", "Command2"}},
        {.caption = "Ondaval. Quenrath.",
         .tabOrder = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                      "Command1(5)", "Command1(6)"}},
        {.caption = "Suma Recursiva. Quenrath",
         .tabOrder = {"HScroll1", "Text1", "Command1(6)", "Text2"},
         .bars = {{"HScroll1", 1, 100, 2}},
         .boxes = {"Text1", "Text2"}},
        {.caption = "Producto Recursivo. Quenrath.",
         .tabOrder = {"HScroll1", "Text1", "Command1(6)", "Text2"},
         .bars = {{"HScroll1", 1, 10, 2}},
         .boxes = {"Text1", "Text2"}},
        {.caption = "Potencia Recursiva. Quenrath.",
         .tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2", "Text3", "HScroll2"},
         .bars = {{"HScroll1", 1, 5, 2}, {"HScroll2", 1, 5, 1}},
         .boxes = {"Text1", "Text2", "Text3"}},
        {.caption = "Raíz Cuadrada. Quenrath.",
         .tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2"},
         .bars = {{"HScroll1", 1, 15, 2}},
         .boxes = {"Text1", "Text2"}},
        {.caption = "Serie de Fibonacci. Quenrath.",
         .tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2"},
         .bars = {{"HScroll1", 1, 20, 2}},
         .boxes = {"Text1", "Text2"}},
        {.caption = "Torres de Hanoi. Quenrath.",
         .tabOrder = {"Command1(6)", "HScroll1", "Text2", "Text1"},
         .bars = {{"HScroll1", 1, 10, 2}},
         .boxes = {"Text1", "Text2"}},
    }};
    return screens[static_cast<std::size_t>(form)];
}

const BarRange *barRange(int form, const std::string &name)
{
    for (const BarRange &bar : controlsOf(form).bars)
        if (name == bar.name)
            return &bar;
    return nullptr;
}

bool isBox(int form, const std::string &name)
{
    for (const char *box : controlsOf(form).boxes)
        if (name == box)
            return true;
    return false;
}

bool isButton(const std::string &name) { return name.rfind("Command", 0) == 0; }

bool isMultiLine(int form, const std::string &name) { return form == 8 && name == "Text1"; }

namespace {

std::string digits(long long value) { return std::to_string(value); }

// Fifteen significant digits, no trailing zeros, the locale's separator.
std::string rootText(int number, char separator)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, std::sqrt(double(number)),
                                   std::chars_format::general, 15).ptr;
    std::string shown(text, end);
    std::replace(shown.begin(), shown.end(), '.', separator);
    return shown;
}

std::string moves(int discs, char from, char to, char spare)
{
    if (discs == 0)
        return {};
    return moves(discs - 1, from, spare, to) + "Mover disco " + digits(discs) + " desde "
        + from + " hasta " + to + "\r\n" + moves(discs - 1, spare, to, from);
}

} // namespace

Model::Model(char separator) : decimalSeparator(separator)
{
    screens[1].made = true;
    screens[1].focus = controlsOf(1).tabOrder.front();
}

void Model::show(int form)
{
    visible = form;
    ScreenState &screen = shown();
    if (screen.made)
        return;
    screen.made = true;
    screen.focus = controlsOf(form).tabOrder.front();
    for (const BarRange &bar : controlsOf(form).bars)
        screen.values[bar.name] = bar.minimum;
    for (const char *box : controlsOf(form).boxes)
        screen.texts[box] = " 1";
    if (form == 8)
        screen.texts["Text1"] = "Mover disco 1 desde A hasta C";
}

void Model::moveBar(const std::string &name, int value)
{
    ScreenState &screen = shown();
    const BarRange &bar = *barRange(visible, name);
    value = std::clamp(value, bar.minimum, bar.maximum);
    if (screen.values[name] == value)
        return;
    screen.values[name] = value;
    const int n = screen.values["HScroll1"];
    auto &texts = screen.texts;
    switch (visible) {
    case 3:
        texts["Text2"] = digits(n);
        texts["Text1"] = digits(n * (n + 1) / 2);
        break;
    case 4: {
        long long product = 1;
        for (int k = 2; k <= n; ++k)
            product *= k;
        texts["Text2"] = digits(n);
        texts["Text1"] = digits(product);
        break;
    }
    case 5: {
        const int exponent = screen.values["HScroll2"];
        long long power = 1;
        for (int k = 0; k < exponent; ++k)
            power *= n;
        texts["Text2"] = digits(n);
        texts["Text3"] = digits(exponent);
        texts["Text1"] = digits(power);
        break;
    }
    case 6:
        texts["Text2"] = digits(n);
        texts["Text1"] = rootText(n, decimalSeparator);
        break;
    case 7: {
        long long previous = 0, current = 1; // F(1) = 1, F(2) = 1
        for (int k = 1; k < n; ++k) {
            const long long next = previous + current;
            previous = current;
            current = next;
        }
        texts["Text2"] = digits(n);
        texts["Text1"] = digits(current);
        break;
    }
    case 8:
        texts["Text2"] = " " + digits(n);
        texts["Text1"] = moves(n, 'A', 'C', 'B');
        break;
    }
}

void Model::press(const std::string &button)
{
    shown().focus = button;
    if (visible == 1)
        button == "Command1" ? void(ended = true) : show(2);
    else if (visible == 2)
        show(button == "Command1(6)" ? 1 : 3 + (button[9] - '0'));
    else
        show(2);
}

void Model::closeBox()
{
    if (visible == 1)
        ended = true;
    else
        show(visible == 2 ? 1 : 2);
}

void Model::tab(bool forwards)
{
    const auto &order = controlsOf(visible).tabOrder;
    const auto at = std::find(order.begin(), order.end(), shown().focus) - order.begin();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto next = (at + (forwards ? 1 : count - 1)) % count;
    shown().focus = order[static_cast<std::size_t>(next)];
}

} // namespace model
