// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childrun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

// Runs a program with its standard output sent into a pipe, and reads that pipe to its end before
// collecting the exit status. An empty argument list, a failed pipe or a failed spawn comes back
// with started still false.
extern char **environ;

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

ChildRun runChild(const std::vector<std::string> &arguments)
{
    ChildRun run;
    int out[2];
    if (arguments.empty() || pipe(out) != 0)
        return run;
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    run.startedAtNs = monotonicNs();
    run.started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never see the end of the output.
    close(out[1]);
    if (run.started) {
        char buffer[256];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
            run.output.append(buffer, static_cast<size_t>(n));
        // Reaped only after the reading: a child blocked on a full pipe would never exit.
        waitpid(pid, &run.status, 0);
    }
    close(out[0]);
    return run;
}
