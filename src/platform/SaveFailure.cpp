// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailure.h"

#include <cerrno>

namespace {

// The innermost watch alive on this thread.
thread_local SaveFailureWatch *t_innermost = nullptr;

}  // namespace

SaveFailure saveFailureOfError(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveFailure::DiskFull;
    case EROFS:
        return SaveFailure::ReadOnly;
    case EACCES:
    case EPERM:
        return SaveFailure::NotPermitted;
    default:
        return SaveFailure::NotWritten;
    }
}

SaveFailureWatch::SaveFailureWatch()
    : m_outer(t_innermost)
{
    t_innermost = this;
}

SaveFailureWatch::~SaveFailureWatch()
{
    // Watches end in the order they began (they live on the stack of one thread).
    t_innermost = m_outer;
}

void SaveFailureWatch::note(SaveFailure failure)
{
    if (failure == SaveFailure::None)
        return;
    for (SaveFailureWatch *watch = t_innermost; watch; watch = watch->m_outer) {
        if (watch->m_first == SaveFailure::None)
            watch->m_first = failure;
    }
}
