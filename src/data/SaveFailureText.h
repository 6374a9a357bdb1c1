// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a "failed" notice of a save adds to say why (SaveFailure): "Set config failed" becomes
// "Set config failed: the disk is full." The notice's own words stay as they are; where no reason
// is known, they stand alone.

#include "SaveFailure.h"

#include <QCoreApplication>
#include <QString>

class SaveFailureText
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailureText)

public:
    // The reason in the user's words ("the disk is full"), without a full stop; a system error of no
    // kind of its own in the system's words; empty when none is known.
    static QString reason(SaveFailure::Reason reason);

    // The notice's text with the reason after it; the text alone when no reason is known.
    static QString withReason(const QString &failed, SaveFailure::Reason reason);
    // The notice's text with another reason (in a few words, without a full stop) after it; the
    // text alone for an empty reason.
    static QString withReason(const QString &failed, const QString &reason);

    // Which file holds what after a save of several files was made only in part: each file holds
    // the change, and its earlier version is kept under the name beside it in keptAs (empty: it did
    // not exist before).
    static QString partsHeld(const QStringList &files, const QStringList &keptAs);
};
