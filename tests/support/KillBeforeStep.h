// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In a forked child: the process dies of SIGKILL right before its nth step of a save, of any kind
// (every write, sync, rename, hard link, folder sync, put-back and removal of a commit's record
// counts: WriteFault's watch), as a kill, a crash or a power cut would cut the save.

#include "WriteFault.h"

#include <csignal>
#include <memory>

inline void killBeforeStep(int nth)
{
    // The watch is copied at each step it is told of: the count lives beside it.
    const auto steps = std::make_shared<int>(0);
    WriteFault::setWatch([steps, nth](WriteFault::Step) {
        if (++*steps == nth)
            ::raise(SIGKILL);
    });
}
