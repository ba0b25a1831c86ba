// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The design this program does not use: every change of screen hides the
// screen being left and shows the next one modally, in a nested event loop
// that never returns while the program runs. Started with an 8 MiB stack, it
// changes screen until the stack runs out and reports the depth it reached.
//
// Usage: nestedmodal_bench            (starts itself as the child below)
//        nestedmodal_bench --child    (the nested design; dies of its stack)
#include "programlook.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "childrun.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr rlim_t stackLimit = rlim_t(8) * 1024 * 1024;
volatile std::sig_atomic_t depth = 0;

// Runs on its own stack, since the thread's stack is what has run out.
void reportDepth(int)
{
    char line[48] = "died at depth ";
    char digits[16];
    int n = 0;
    for (long value = depth; n == 0 || value > 0; value /= 10)
        digits[n++] = char('0' + value % 10);
    size_t at = std::strlen(line);
    while (n > 0)
        line[at++] = digits[--n];
    line[at++] = '\n';
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line, at);
    _exit(3);
}

std::vector<QWidget *> screens;

// Hide the screen being left, show the next modally, and handle events until
// it is hidden again, which in this design it never is.
void changeScreen(size_t from)
{
    depth = depth + 1;
    // title -> menu -> demonstration -> menu -> title -> ...
    const size_t to = (from + 1) % screens.size();
    screens[from]->hide();
    QWidget *next = screens[to];
    next->show();
    QEventLoop modal;
    // The student's next click, as the nested loop's first event.
    QTimer::singleShot(0, next, [to] { changeScreen(to); });
    modal.exec();
}

int child(int argc, char *argv[])
{
    static std::vector<char> alternate(std::size_t(64) * 1024);
    stack_t signalStack{};
    signalStack.ss_sp = alternate.data();
    signalStack.ss_size = alternate.size();
    sigaltstack(&signalStack, nullptr);
    struct sigaction action = {};
    action.sa_handler = reportDepth;
    action.sa_flags = SA_ONSTACK;
    sigaction(SIGSEGV, &action, nullptr);

    QApplication application(argc, argv);
    for (int n = 0; n < 4; ++n) {
        screens.push_back(new QWidget);
        screens.back()->setFixedSize(clientSize());
        screens.back()->setWindowModality(Qt::ApplicationModal);
    }
    screens[0]->show();
    QTimer::singleShot(0, [] { changeScreen(0); });
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    // The child's main thread gets the limit at its start.
    rlimit limit{stackLimit, stackLimit};
    setrlimit(RLIMIT_STACK, &limit);
    const ChildRun run = runChild({"/proc/self/exe", "--child"});
    const std::string &output = run.output;
    const auto at = output.find("died at depth ");
    if (!run.started || at == std::string::npos) {
        std::fprintf(stderr, "nestedmodal_bench: the child ended without running out of stack\n");
        return 1;
    }
    const long reached = std::atol(output.c_str() + at + 14);
    std::printf("nested modal shows: the stack of 8 MiB ran out after %ld changes of screen "
                "(%ld bytes a level)\n",
                reached, long(stackLimit) / std::max(1L, reached));
    std::printf("figures: nested_modal_depth_at_death=%ld\n", reached);
    return 0;
}
