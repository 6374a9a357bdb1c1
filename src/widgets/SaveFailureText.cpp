// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailureText.h"

// Turns a SaveFailure into a short translated reason and appends it to an operation's notice after
// a colon; withReason with a SaveFailure goes through reason, so None's empty reason leaves the
// notice unchanged.
QString SaveFailureText::reason(SaveFailure failure)
{
    switch (failure) {
    case SaveFailure::None:
        return {};
    case SaveFailure::DiskFull:
        return tr("the disk is full");
    case SaveFailure::ReadOnly:
        return tr("the disk is read-only");
    case SaveFailure::NotPermitted:
        return tr("the program may not write there");
    case SaveFailure::OwnerNotKept:
        return tr("the file's owner could not be kept");
    case SaveFailure::AttributeNotKept:
        return tr("an attribute of the file could not be kept");
    case SaveFailure::NotWritten:
        break;
    }
    // NotWritten breaks out to here, as does any value the switch does not name, so both get this
    // generic wording.
    return tr("the file could not be written");
}

QString SaveFailureText::withReason(const QString &notice, SaveFailure failure)
{
    return withReason(notice, reason(failure));
}

QString SaveFailureText::withReason(const QString &notice, const QString &reason)
{
    if (reason.isEmpty())
        return notice;
    //: An operation's notice (%1) and why it failed (%2).
    return tr("%1: %2").arg(notice, reason);
}
