// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders the environment names for the user's files, made to follow the XDG base-directory
// rules before anything reads them: a relative path is not a folder of the user's but one below
// wherever the program was started, so it is ignored and the default applies (for the lists of
// folders, only the relative entries go). A relative HOME goes the same way.

#include <QStringList>

class HomeFolders
{
public:
    // Drops the relative values from the process's environment; the names of those dropped, each
    // with a few words for the log. Call it first thing, before any folder is looked up.
    static QStringList ignoreRelativeFolders();

    // True when HOME is unset, empty or not a full path: the program's files have no home of the
    // user's, and saving them may fail.
    static bool homeIsUnusable();
};
