// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailureText.h"

#include <cstring>

QString SaveFailureText::reason(SaveFailure::Reason reason)
{
    switch (reason) {
    case SaveFailure::Reason::None:
    case SaveFailure::Reason::Unknown:
        break;
    case SaveFailure::Reason::DiskFull:
        return tr("the disk is full");
    case SaveFailure::Reason::QuotaUsedUp:
        return tr("your share of the disk is used up");
    case SaveFailure::Reason::FileTooLarge:
        return tr("the file would be larger than the system allows");
    case SaveFailure::Reason::ReadOnly:
        return tr("the disk can only be read");
    case SaveFailure::Reason::NotPermitted:
        return tr("the program may not write there");
    case SaveFailure::Reason::OwnerNotKept:
        return tr("the file's owner could not be kept");
    case SaveFailure::Reason::AttributeNotKept:
        return tr("an attribute of the file could not be kept");
    case SaveFailure::Reason::DiskError:
        return tr("the disk reported an error");
    case SaveFailure::Reason::InUse:
        return tr("the file is in use by the system");
    case SaveFailure::Reason::SystemError:
        break;
    }
    // Any other error of the system, in its own words.
    if (const int code = SaveFailure::systemErrorOf(reason))
        return QString::fromLocal8Bit(std::strerror(code));
    return QString();
}

QString SaveFailureText::withReason(const QString &failed, SaveFailure::Reason reason)
{
    return withReason(failed, SaveFailureText::reason(reason));
}

QString SaveFailureText::withReason(const QString &failed, const QString &reason)
{
    if (reason.isEmpty())
        return failed;
    //: %1 is a notice that something failed ("Set config failed"), %2 why ("the disk is full").
    return tr("%1: %2.").arg(failed, reason);
}
