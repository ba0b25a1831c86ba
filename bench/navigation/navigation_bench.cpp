// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One million changes of screen in one process, driven through the real
// screens' buttons and close boxes (title, menu, each demonstration, back),
// against the simplest flat change a Qt program can make: hide one plain
// window and show another. Batches of the two alternate; the time per change
// is the median over batches. It reports the resident-memory growth and the
// deepest stack reached at a change of screen, early and late in the run.
//
// Usage: navigation_bench [CHANGES]   (default 1000000; run it offscreen)
#include "application.h"
#include "screenlist.h"
#include "median.h"
#include "navigator.h"
#include "processmemory.h"
#include "screen.h"
#include "programlook.h"

#include <QAbstractButton>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The lowest stack address seen while a window was being shown; the stack
// grows down, so the depth is the distance from main's frame to it.
class StackWatch : public QObject {
public:
    std::uintptr_t lowest = UINTPTR_MAX;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            volatile char here = 0;
            lowest = std::min(lowest, reinterpret_cast<std::uintptr_t>(&here));
        }
        return false;
    }
};

// The button of screen `form` that opens screen `opened`.
void click(const toolkit::Navigator &navigator, Form form, Form opened)
{
    const toolkit::Controls &controls = navigator.screen(form)->controls();
    controls.get<QAbstractButton>(controls.buttonOpening(opened))->click();
}

// Four changes: title -> menu -> demonstration -> menu -> title.
void programRound(const toolkit::Navigator &navigator, int n)
{
    static const std::vector<Form> shown = demonstrations();
    const Form demonstration = shown[std::size_t(n) % shown.size()];
    click(navigator, Form::Form1, Form::Form2);
    click(navigator, Form::Form2, demonstration);
    if (n % 2)
        navigator.screen(demonstration)->close();
    else
        click(navigator, demonstration, Form::Form2);
    click(navigator, Form::Form2, Form::Form1);
    QCoreApplication::processEvents();
}

// Four changes between plain windows, the way a flat program changes screen:
// the first two stand for the title and the menu, the rest for the
// demonstrations.
void bareRound(std::vector<QWidget *> &windows, int n)
{
    const std::size_t order[] = {0, 1, 2 + std::size_t(n) % (windows.size() - 2), 1, 0};
    for (int step = 0; step < 4; ++step) {
        windows[order[step]]->hide();
        QWidget *next = windows[order[step + 1]];
        next->show();
        next->activateWindow();
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    volatile char top = 0;
    const long changes = argc > 1 ? std::max(40L, std::atol(argv[1])) : 1000000L;
    Application application(argc, argv);
    StackWatch stack;
    qApp->installEventFilter(&stack);

    toolkit::Navigator navigator(makeScreen, firstScreen);
    navigator.start();
    std::vector<QWidget *> windows;
    for (std::size_t n = 0; n < screenList().size(); ++n) {
        windows.push_back(new QWidget);
        windows.back()->setFixedSize(clientSize());
    }
    windows[0]->show();

    // Every screen made and every cache warm first.
    for (int n = 0; n < 600; ++n) {
        programRound(navigator, n);
        bareRound(windows, n);
    }
    const int batches = 10;
    const long roundsPerBatch = changes / 4 / batches;
    const long before = processStatusKiB("VmRSS");
    std::vector<double> ours, theirs;
    std::uintptr_t firstBatchLowest = 0;
    stack.lowest = UINTPTR_MAX;
    for (int batch = 0; batch < batches; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (long n = 0; n < roundsPerBatch; ++n)
            programRound(navigator, int(n % 6000));
        ours.push_back(double(timer.nsecsElapsed()) / double(roundsPerBatch * 4));
        if (batch == 0) {
            firstBatchLowest = stack.lowest;
            stack.lowest = UINTPTR_MAX;
        }
        timer.restart();
        for (long n = 0; n < roundsPerBatch; ++n)
            bareRound(windows, int(n % 6000));
        theirs.push_back(double(timer.nsecsElapsed()) / double(roundsPerBatch * 4));
    }
    const long growth = processStatusKiB("VmRSS") - before;
    const auto depth = [&](std::uintptr_t lowest) {
        return long(reinterpret_cast<std::uintptr_t>(&top) - lowest);
    };
    const long early = depth(firstBatchLowest), late = depth(stack.lowest);
    const long total = roundsPerBatch * 4 * batches;
    std::printf("navigation: %ld changes of screen, %.1f us each (a bare hide and show: %.1f us)\n",
                total, median(ours) / 1000, median(theirs) / 1000);
    std::printf("navigation: resident memory growth %ld KiB; deepest stack %ld bytes in the first "
                "tenth, %ld bytes in the rest\n",
                growth, early, late);
    std::printf(
        "figures: navigation_changes=%ld navigation_growth_kib=%ld navigation_stack_early=%ld "
        "navigation_stack_late=%ld\n",
        total, growth, early, late);
    std::printf("ratios: navigation_change_vs_bare=%.3f navigation_stack_late_vs_early=%.3f\n",
                median(ours) / median(theirs), double(late) / double(early));
    for (QWidget *window : windows)
        delete window;
    return 0;
}
