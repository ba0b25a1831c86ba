// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenlist.h"
#include "form8.h"
#include "hanoi.h"
#include "multilinetextbox.h"
#include "navigator.h"
#include "ratioreporter.h"
#include "textboxmovetext.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

// The Change of the Towers of Hanoi screen for 10 discs against the least any
// way of showing that list costs: one setPlainText of the final 31714
// characters into the same box. The per-line widget replace, Hanoi reading
// and replacing the box itself, is measured for comparison.
namespace {

toolkit::Navigator *navigator = nullptr;

Form8 &hanoiScreen()
{
    if (!navigator->screen(Form::Form8))
        navigator->show(Form::Form8);
    return *static_cast<Form8 *>(navigator->screen(Form::Form8));
}

toolkit::MultiLineTextBox &moveBox()
{
    return *hanoiScreen().controls().get<toolkit::MultiLineTextBox>(QStringLiteral("Text1"));
}

std::string finalText()
{
    calc::StringMoveText text;
    calc::Hanoi(10, "A", "C", "B", text);
    return text.text();
}

void BM_HanoiScreenChange(benchmark::State &state)
{
    Form8 &screen = hanoiScreen();
    auto *bar = screen.controls().get<QScrollBar>(QStringLiteral("HScroll1"));
    bar->setValue(10);
    for (auto _ : state)
        screen.change();
}
BENCHMARK(BM_HanoiScreenChange)->Unit(benchmark::kMillisecond);

void BM_OneSetPlainText(benchmark::State &state)
{
    toolkit::MultiLineTextBox &box = moveBox();
    const QString text = QString::fromStdString(finalText());
    for (auto _ : state)
        box.setText(text);
}
BENCHMARK(BM_OneSetPlainText)->Unit(benchmark::kMillisecond);

void BM_PerLineWidgetReplace(benchmark::State &state)
{
    toolkit::MultiLineTextBox &box = moveBox();
    for (auto _ : state) {
        box.setText(QString());
        TextBoxMoveText moveText(box);
        calc::Hanoi(10, "A", "C", "B", moveText);
    }
}
BENCHMARK(BM_PerLineWidgetReplace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    toolkit::Navigator screens(makeScreen, firstScreen);
    navigator = &screens;
    return runWithRatios(argc, argv,
                         {{"hanoi10_change_vs_one_set_plain_text", "BM_HanoiScreenChange",
                           "BM_OneSetPlainText"},
                          {"hanoi10_per_line_widget_vs_one_set_plain_text",
                           "BM_PerLineWidgetReplace/iterations:3", "BM_OneSetPlainText"}});
}
