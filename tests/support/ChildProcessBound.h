// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a test waits on a child process (its start, a line it writes, its end) before it calls it
// hung. A copy of the program that takes under a second on a quiet machine has taken more than 20 s
// under a sanitizer on a loaded one: the bound is minutes, which no load reaches, as the fault it
// guards is a hang. A wait ends as soon as the child has done what it waits for. It fits within
// ctest's limit of every test that waits on a child (600 s unless the test's CMakeLists.txt sets more).

namespace childProcess {

constexpr int kBoundMs = 5 * 60 * 1000;

}  // namespace childProcess
