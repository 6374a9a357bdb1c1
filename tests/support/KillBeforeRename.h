// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In a forked child: the process dies of SIGKILL right before its nth rename of a save (every
// rename counts, a commit record's too), as a kill, a crash or a power cut would cut the save.

#include "WriteFault.h"

#include <csignal>
#include <memory>

inline void killBeforeRename(int nth)
{
    // The rule is copied at each step it is asked at: the count lives beside it.
    const auto renames = std::make_shared<int>(0);
    WriteFault::setRule([renames, nth](WriteFault::Step step) {
        if (step == WriteFault::Step::Rename && ++*renames == nth)
            ::raise(SIGKILL);
        return 0;
    });
}
