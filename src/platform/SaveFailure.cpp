// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailure.h"

#include <cerrno>

namespace {

// The failures noted in this thread: how many, and the last one's system error.
struct Noted {
    quint64 count = 0;
    int lastError = 0;
};

thread_local Noted noted;

}  // namespace

SaveFailure::Reason SaveFailure::reasonOf(int systemError)
{
    switch (systemError) {
    case 0:
        return Reason::None;
    case ENOSPC:
        return Reason::DiskFull;
    case EDQUOT:
        return Reason::QuotaUsedUp;
    case EFBIG:
        return Reason::FileTooLarge;
    case EROFS:
        return Reason::ReadOnly;
    default:
        return Reason::Unknown;
    }
}

void SaveFailure::note(int systemError)
{
    ++noted.count;
    noted.lastError = systemError;
}

SaveFailure::Watch::Watch()
    : m_mark(noted.count)
{
}

SaveFailure::Reason SaveFailure::Watch::reason() const
{
    if (noted.count == m_mark)
        return Reason::None;
    // A failure noted without a system error still failed.
    return noted.lastError == 0 ? Reason::Unknown : reasonOf(noted.lastError);
}
