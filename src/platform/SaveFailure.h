// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a save did not reach the disk, as the system said it: what a "failed" notice adds so that
// the user knows a full disk from a fault of the program. Every save of the program that fails at
// a write of its own (ReplacedFile, SaveFileCommit) notes the system's error here, in the thread
// that saves; a Watch made before a save asks for the reason of the last failure noted in its
// thread since it was made, however deep below the caller the write ran. A failure with no write
// of ours behind it (a file the store refuses, a folder Qt could not open) notes nothing.

#include <QtGlobal>

class SaveFailure
{
public:
    enum class Reason {
        None,          // no failure noted
        Unknown,       // a system error without words of its own for the user
        DiskFull,      // ENOSPC
        QuotaUsedUp,   // EDQUOT: the user's share of the disk
        FileTooLarge,  // EFBIG: past the file size limit of the process or of the file system
        ReadOnly,      // EROFS
    };

    static Reason reasonOf(int systemError);

    // A write of a save failed with this errno value.
    static void note(int systemError);

    class Watch
    {
    public:
        Watch();
        // The reason of the last failure noted in this thread since the watch was made; None when
        // there was none.
        Reason reason() const;

    private:
        quint64 m_mark;
    };
};
