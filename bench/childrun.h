// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// A program run to its end as a child process, its standard output captured
// (standard error is left to the terminal).
struct ChildRun {
    bool started = false;
    int status = 0;            // as waitpid() gives it
    long long startedAtNs = 0; // CLOCK_MONOTONIC just before the start
    std::string output;
};

// Starts arguments[0] with these arguments and this process's environment.
ChildRun runChild(const std::vector<std::string> &arguments);

long long monotonicNs();
