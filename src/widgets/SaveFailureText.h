// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's words for why a save failed, put after an operation's own notice: "Import profile
// failed" becomes "Import profile failed: the disk is full".

#include "SaveFailure.h"

#include <QCoreApplication>
#include <QString>

class SaveFailureText
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailureText)

public:
    // Why, in a few words without a full stop; empty for None.
    static QString reason(SaveFailure failure);
    // The notice with the reason after it; the notice as it is for None.
    static QString withReason(const QString &notice, SaveFailure failure);
    // The notice with another reason (in a few words, without a full stop) after it; the notice as
    // it is for an empty reason.
    static QString withReason(const QString &notice, const QString &reason);
};
