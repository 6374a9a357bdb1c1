// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's notice of files, as a row reads its own file on it. A window names at its start
// every file set aside or link replaced so far in the process (one process is one run of the
// program), so in a test the notices of the rows before come first; and the notice shows only as
// many as it has the room and the time to be read for, counting the others, which follow once it
// has gone. A row that looks for its own notice lets the showings before it run their course.

#include "CbNotice.h"

#include <QSequentialAnimationGroup>
#include <QString>
#include <QStringList>

#include <algorithm>

// True when the notice shows a text that holds each of `parts`, once the showings before it have run
// their course (their time passed by hand); false when no text given to the notice holds them all.
inline bool fileNoticeShows(CbNotice *notice, const QStringList &parts)
{
    const auto holdsAll = [&parts](const QString &text) {
        return std::all_of(parts.cbegin(), parts.cend(), [&text](const QString &part) { return text.contains(part); });
    };
    for (int showing = 0; showing < 1000 && !notice->isHidden(); ++showing) {
        const QStringList texts = notice->lastingTexts();
        const auto leftOut = texts.cend() - notice->textsLeftOut().size();
        if (std::any_of(texts.cbegin(), leftOut, holdsAll))
            return true;
        if (std::none_of(leftOut, texts.cend(), holdsAll))
            return false;
        auto *animation = notice->findChild<QSequentialAnimationGroup *>();
        if (!animation)
            return false;
        animation->pause();
        animation->setCurrentTime(animation->duration());
    }
    return false;
}
