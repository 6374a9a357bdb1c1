// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders the environment names for the user's files, made to follow the XDG base-directory
// rules before anything reads them: a relative path is not a folder of the user's but one below
// wherever the program was started, so it is ignored and the default applies (for the lists of
// folders, only the relative entries go). A value whose bytes do not survive the file-name
// decoding (not valid in the system's encoding) goes the same way: the program would name another
// folder beside it.
//
// Without a usable HOME (unset, empty, relative or undecodable) the defaults would lie below the
// root folder: HOME then names kNoHome, below which no folder can be made, so nothing is written.

#include <QStringList>

class HomeFolders
{
public:
    // What HOME is set to when it names no usable folder: a device, never a folder.
    static constexpr char kNoHome[] = "/dev/null";

    // Drops the relative and undecodable values from the process's environment; the names of those
    // dropped, each with a few words for the log. Call it first thing, before any folder is looked up.
    static QStringList ignoreRelativeFolders();

    // Why HOME names no folder of the user's.
    enum class HomeFault {
        None,              // it names one
        Unset,             // unset or empty
        NotAFullPath,      // relative
        NotSystemEncoding  // its bytes are not valid in the system's encoding
    };

    // Why HOME names no folder of the user's now; for kNoHome, why ignoreRelativeFolders() dropped
    // the value it had.
    static HomeFault homeFault();

    // True when HOME names no folder of the user's (unset, empty, not a full path, not valid in the
    // system's encoding, or kNoHome): the program's files have no home, and are not saved unless
    // XDG_DATA_HOME names a folder.
    static bool homeIsUnusable();
};
