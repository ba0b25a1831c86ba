// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screensmodel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace model {

// Predicts what each screen shows, which control has the focus and when the program ends, as a
// student's actions are applied one by one. One constant table describes the screens: their
// buttons' targets, tab order, bar ranges, boxes and labels. The lookups search that table, and
// Model reads its moves between screens, first focus and bar limits from it. Model keeps one state
// per screen, filled in when the screen is first shown and kept when the student leaves and comes
// back. A bar that changes value recomputes the texts of the visible screen from the bars' values.
const std::vector<ScreenControls> &allScreens()
{
    // Heard for both HScroll1 and Text2, the bar and the box that shows its value, on Form3 to
    // Form7.
    static constexpr const char *natural = "Introducir Número Natural:";
    static constexpr const char *discs = "Introducir Número de discos:";
    // clang-format off
    static const std::vector<ScreenControls> screens = {
        {.form = "Form1",
         .caption = "Ondaval. Quenrath.",
         .opens = {{"Command1", ""}, {"Command2", "Form2"}},
         .closeBoxLeadsTo = "",
         .tabOrder = {"Command1", "Command2"},
         .heardAs = {{"Command1", "Salir"}, {"Command2", "Continuar"}}},
        {.form = "Form2",
         .caption = "Ondaval. Quenrath.",
         .opens = {{"Command1(0)", "Form3"}, {"Command1(1)", "Form4"}, {"Command1(2)", "Form5"},
                   {"Command1(3)", "Form6"}, {"Command1(4)", "Form7"}, {"Command1(5)", "Form8"},
                   {"Command1(6)", "Form1"}},
         .closeBoxLeadsTo = "Form1",
         .tabOrder = {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)",
                      "Command1(5)", "Command1(6)"},
         .heardAs = {{"Command1(0)", "Suma Recursiva"}, {"Command1(1)", "Producto Recursivo"},
                     {"Command1(2)", "Potencia Recursiva"}, {"Command1(3)", "Raiz Cuadrada Recursiva"},
                     {"Command1(4)", "Fibonacci"}, {"Command1(5)", "Torres de Hanoi"},
                     {"Command1(6)", "Regresar"}}},
        {.form = "Form3",
         .caption = "Suma Recursiva. Quenrath",
         .opens = {{"Command1(6)", "Form2"}},
         .closeBoxLeadsTo = "Form2",
         .tabOrder = {"HScroll1", "Text1", "Command1(6)", "Text2"},
         .bars = {{"HScroll1", 1, 100, 2}},
         .boxes = {"Text1", "Text2"},
         .heardAs = {{"HScroll1", natural}, {"Text1", "La Suma Recursiva es:"}, {"Command1(6)", "Regresar"}, {"Text2", natural}}},
        {.form = "Form4",
         .caption = "Producto Recursivo. Quenrath.",
         .opens = {{"Command1(6)", "Form2"}},
         .closeBoxLeadsTo = "Form2",
         .tabOrder = {"HScroll1", "Text1", "Command1(6)", "Text2"},
         .bars = {{"HScroll1", 1, 10, 2}},
         .boxes = {"Text1", "Text2"},
         .heardAs = {{"HScroll1", natural}, {"Text1", "El Producto Recursivo es:"}, {"Command1(6)", "Regresar"}, {"Text2", natural}}},
        {.form = "Form5",
         .caption = "Potencia Recursiva. Quenrath.",
         .opens = {{"Command1(6)", "Form2"}},
         .closeBoxLeadsTo = "Form2",
         .tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2", "Text3", "HScroll2"},
         .bars = {{"HScroll1", 1, 5, 2}, {"HScroll2", 1, 5, 1}},
         .boxes = {"Text1", "Text2", "Text3"},
         .heardAs = {{"Command1(6)", "Regresar"}, {"Text1", "La Potencia Recursiva es:"}, {"HScroll1", natural},
                     {"Text2", natural}, {"Text3", "Introducir Potencia:"}, {"HScroll2", "Introducir Potencia:"}}},
        {.form = "Form6",
         .caption = "Raíz Cuadrada. Quenrath.",
         .opens = {{"Command1(6)", "Form2"}},
         .closeBoxLeadsTo = "Form2",
         .tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2"},
         .bars = {{"HScroll1", 1, 15, 2}},
         .boxes = {"Text1", "Text2"},
         .heardAs = {{"Command1(6)", "Regresar"}, {"Text1", "La Raíz Cuadrada Recursiva es:"}, {"HScroll1", natural},
                     {"Text2", natural}}},
        {.form = "Form7",
         .caption = "Serie de Fibonacci. Quenrath.",
         .opens = {{"Command1(6)", "Form2"}},
         .closeBoxLeadsTo = "Form2",
         .tabOrder = {"Command1(6)", "Text1", "HScroll1", "Text2"},
         .bars = {{"HScroll1", 1, 20, 2}},
         .boxes = {"Text1", "Text2"},
         .heardAs = {{"Command1(6)", "Regresar"}, {"Text1", "La Serie de Fibonacci es:"}, {"HScroll1", natural}, {"Text2", natural}}},
        {.form = "Form8",
         .caption = "Torres de Hanoi. Quenrath.",
         .opens = {{"Command1(6)", "Form2"}},
         .closeBoxLeadsTo = "Form2",
         .tabOrder = {"Command1(6)", "HScroll1", "Text2", "Text1"},
         .bars = {{"HScroll1", 1, 10, 2}},
         .boxes = {"Text1", "Text2"},
         .heardAs = {{"Command1(6)", "Regresar"}, {"HScroll1", discs}, {"Text2", discs},
                     {"Text1", "El orden de movimiento de los discos es:"}}},
    };
    // clang-format on
    return screens;
}

// The reference points into the static table, so it stays valid for the whole run.
const ScreenControls &controlsOf(const ScreenName &form)
{
    for (const ScreenControls &screen : allScreens())
        if (screen.form == form)
            return screen;
    std::abort(); // the model asks only for its own screens
}

// Gives null for a control that is not a bar on that form, so a caller that cannot be sure of the
// name must check before using the result.
const BarRange *barRange(const ScreenName &form, const std::string &name)
{
    for (const BarRange &bar : controlsOf(form).bars)
        if (name == bar.name)
            return &bar;
    return nullptr;
}

bool isBox(const ScreenName &form, const std::string &name)
{
    for (const char *box : controlsOf(form).boxes)
        if (name == box)
            return true;
    return false;
}

bool isButton(const std::string &name)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "Command1(6)" passes and "Text1" does not.
    return name.rfind("Command", 0) == 0;
}

// Form8's Text1 is the box that receives the output of moves(), one line for each disc moved.
bool isMultiLine(const ScreenName &form, const std::string &name)
{
    return form == "Form8" && name == "Text1";
}

namespace {

std::string digits(long long value)
{
    return std::to_string(value);
}

// Fifteen significant digits, no trailing zeros, the locale's separator.
std::string rootText(int number, char separator)
{
    char text[64];
    // The general format drops trailing zeros: the root of 2 to fifteen digits ends in a zero and
    // comes out as 1.4142135623731, the root of 4 as 2.
    const auto end = std::to_chars(text, text + sizeof text, std::sqrt(double(number)),
                                   std::chars_format::general, 15)
                         .ptr;
    std::string shown(text, end);
    // to_chars writes a point whatever the locale, so the separator is put in afterwards.
    std::replace(shown.begin(), shown.end(), '.', separator);
    return shown;
}

// Moves the smaller discs out of the way, then the largest, then the smaller ones onto it. Two
// discs from A to C give disc 1 to B, disc 2 to C, disc 1 to C. The text has 2^n - 1 lines, 1023
// for the ten discs that Form8's bar allows, and each ends in a line break, the last included.
std::string moves(int discs, char from, char to, char spare)
{
    if (discs == 0)
        return {};
    return moves(discs - 1, from, spare, to) + "Mover disco " + digits(discs) + " desde " + from
        + " hasta " + to + "\r\n" + moves(discs - 1, spare, to, from);
}

} // namespace

Model::Model(char separator) : decimalSeparator(separator)
{
    // Indexing creates the entry, so every screen has a state, not yet made, before any action.
    for (const ScreenControls &screen : allScreens())
        screens[screen.form];
    // Form1 has no bars or boxes, so being made and having a focus is all the set-up it needs.
    screens["Form1"].made = true;
    screens["Form1"].focus = controlsOf("Form1").tabOrder.front();
}

void Model::show(const ScreenName &form)
{
    visible = form;
    ScreenState &screen = shown();
    // A screen shown again keeps its bar values, texts and focus.
    if (screen.made)
        return;
    screen.made = true;
    screen.focus = controlsOf(form).tabOrder.front();
    for (const BarRange &bar : controlsOf(form).bars)
        screen.values[bar.name] = bar.minimum;
    // The starting text has a leading space, which moveBar drops on every screen but Form8.
    for (const char *box : controlsOf(form).boxes)
        screen.texts[box] = " 1";
    // Differs from what moves() gives for one disc: there is no line break at the end until the
    // bar has moved.
    if (form == "Form8")
        screen.texts["Text1"] = "Mover disco 1 desde A hasta C";
}

// The name must be a bar of the visible screen, since the range is used without a null check.
void Model::moveBar(const std::string &name, int value)
{
    ScreenState &screen = shown();
    const BarRange &bar = *barRange(visible, name);
    value = std::clamp(value, bar.minimum, bar.maximum);
    // A move that ends where it began leaves the texts alone. On a fresh Form3, a move to 0 is
    // clamped to 1 and Text2 stays " 1", not "1".
    if (screen.values[name] == value)
        return;
    screen.values[name] = value;
    // Read after the new value is stored. On Form5 the bar moved may be HScroll2, and then this is
    // the unchanged base.
    const int n = screen.values["HScroll1"];
    auto &texts = screen.texts;
    if (visible == "Form3") {
        texts["Text2"] = digits(n);
        texts["Text1"] = digits(n * (n + 1) / 2);
    } else if (visible == "Form4") {
        long long product = 1;
        // With n = 1 the loop is skipped and the product stays 1; the bar's limit of 10 gives
        // 3628800.
        for (int k = 2; k <= n; ++k)
            product *= k;
        texts["Text2"] = digits(n);
        texts["Text1"] = digits(product);
    } else if (visible == "Form5") {
        const int exponent = screen.values["HScroll2"];
        long long power = 1;
        for (int k = 0; k < exponent; ++k)
            power *= n;
        texts["Text2"] = digits(n);
        texts["Text3"] = digits(exponent);
        texts["Text1"] = digits(power);
    } else if (visible == "Form6") {
        texts["Text2"] = digits(n);
        texts["Text1"] = rootText(n, decimalSeparator);
    } else if (visible == "Form7") {
        long long previous = 0, current = 1; // F(1) = 1, F(2) = 1
        // For n = 5 the pair goes from (0, 1) through (1, 1), (1, 2) and (2, 3) to (3, 5), and 5
        // is shown.
        for (int k = 1; k < n; ++k) {
            const long long next = previous + current;
            previous = current;
            current = next;
        }
        texts["Text2"] = digits(n);
        texts["Text1"] = digits(current);
    } else if (visible == "Form8") {
        texts["Text2"] = " " + digits(n);
        texts["Text1"] = moves(n, 'A', 'C', 'B');
    } // the title screen and the menu have no bars
}

void Model::press(const std::string &button)
{
    // The focus is set before show changes the visible screen, so the button pressed still has it
    // when the student comes back.
    shown().focus = button;
    for (const auto &[name, leadsTo] : controlsOf(visible).opens)
        if (button == name)
            *leadsTo ? show(leadsTo) : void(ended = true);
}

void Model::closeBox()
{
    // Unlike press, leaves the focus of the closed screen where it was.
    const char *leadsTo = controlsOf(visible).closeBoxLeadsTo;
    *leadsTo ? show(leadsTo) : void(ended = true);
}

void Model::tab(bool forwards)
{
    const auto &order = controlsOf(visible).tabOrder;
    const auto at = std::find(order.begin(), order.end(), shown().focus) - order.begin();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    // Going back adds count - 1 so that the index never turns negative: on Form3, from HScroll1 at
    // 0, (0 + 3) % 4 gives 3, Text2.
    const auto next = (at + (forwards ? 1 : count - 1)) % count;
    shown().focus = order[static_cast<std::size_t>(next)];
}

} // namespace model
