// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a test waits on a child process (its start, a line it writes, its end) before it calls it
// hung. A copy of the program that takes under a second on a quiet machine has taken more than 20 s
// under a sanitizer on a loaded one: the bound is minutes, which no load reaches, as the fault it
// guards is a hang. A wait ends as soon as the child has done what it waits for. It fits within
// ctest's limit of every test that waits on a child (600 s unless the test's CMakeLists.txt sets more).

#include "WaitFor.h"

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>

namespace childProcess {

constexpr int kBoundMs = 5 * 60 * 1000;

// Reaps a forked child, the event loop turning meanwhile (the child may talk to this process). True
// when it ended within the bound, its wait status in status; a child still running then is killed
// and reaped, and false.
inline bool reapedWithinBound(pid_t child, int *status)
{
    const bool ended = waitFor::until([&] { return ::waitpid(child, status, WNOHANG) != 0; },
                                      [](bool reaped) { return reaped; }, kBoundMs);
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, status, 0);
    }
    return ended;
}

}  // namespace childProcess
