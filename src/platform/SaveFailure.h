// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a save failed, in the few kinds a user can be told of, and a watch that keeps the first
// failed save of what one operation writes.
//
// A save that fails says so to the watches of its thread (SaveFailureWatch::note); an operation
// that wants to tell the user why it failed keeps a watch while it writes and reads the kind
// afterwards. Watches nest: each one alive on the thread hears of every failure while it lives.
// The texts for the user are made above this layer (SaveFailureText).

enum class SaveFailure {
    None,              // no save failed
    DiskFull,          // no room left (a full disk or quota, a file size limit)
    ReadOnly,          // the file system is mounted read-only
    NotPermitted,      // the user may not write there
    OwnerNotKept,      // the replaced file's owner or group could not be given to the new one
    AttributeNotKept,  // an attribute of the replaced file could not be given to the new one
    NotWritten         // any other failure
};

// The kind of a failed system call's error number.
SaveFailure saveFailureOfError(int errorNumber);

class SaveFailureWatch
{
public:
    SaveFailureWatch();
    ~SaveFailureWatch();
    SaveFailureWatch(const SaveFailureWatch &) = delete;
    SaveFailureWatch &operator=(const SaveFailureWatch &) = delete;

    // The first save that failed on this thread while the watch lived; None when none failed.
    SaveFailure first() const { return m_first; }

    // Called by a save that failed: every watch alive on the calling thread keeps the kind, unless
    // it holds one already.
    static void note(SaveFailure failure);

private:
    SaveFailure m_first = SaveFailure::None;
    SaveFailureWatch *m_outer = nullptr;
};
