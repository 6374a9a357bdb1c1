// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test process in a mount namespace of its own, made before main() while it has one thread:
// what it mounts is seen by no other process (its own children aside) and goes with it, however
// it ends.

#include <sched.h>
#include <sys/mount.h>

namespace ownmount {

inline bool make()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Whether the process has its namespace.
inline const bool kMade = make();

}  // namespace ownmount
