// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's name or path as a sentence of the program names it to the user. The name is the
// user's (or whoever made the file), the sentence the program's: nothing of the name may turn,
// hide or push away the program's words. Control characters, line and paragraph separators and the
// bidirectional marks, embeddings, overrides and isolates each show as U+FFFD ("a<U+202E>b" would
// show the rest of the sentence reversed); a name longer than kMostCharacters keeps its start and
// its end, with an ellipsis in its middle where the rest was, cut between whole characters; and
// the whole is set apart as text of its own that reads left to right (between U+2066 and U+2069),
// so that a path reads whole inside a right-to-left sentence and its punctuation stays its own.

#include <QString>

class NoticeFileName
{
public:
    // The most characters (as the user sees them) a name shows, the ellipsis included.
    static constexpr int kMostCharacters = 160;

    static QString of(const QString &nameOrPath);
};
