// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a save did not reach the disk, in the kinds a user can be told of: what a "failed" notice adds
// so that the user knows a full disk from a fault of the program. A system error without a kind of
// its own here is kept with its number (SystemError), so that the notice gives the system's words. Every save of the
// program that fails at a step of its own (ReplacedFile, SaveFileCommit, the XML store) notes the kind here, in the
// thread that saves; a Watch made before a save asks for the reason of the last failure noted in its thread since it
// was made, however deep below the caller the write ran. A failure with nothing of the file system behind it (a file
// the store refuses) notes nothing. The texts for the user are made above this layer (SaveFailureText).

#include <QString>
#include <QStringList>
#include <QtGlobal>

class SaveFailure
{
public:
    enum class Reason {
        None,              // no failure noted
        Unknown,           // a failure without words of its own for the user
        DiskFull,          // ENOSPC
        FileCountUsedUp,   // ENOSPC on a disk with room: its file system can hold no more files (no inode is free)
        QuotaUsedUp,       // EDQUOT: the user's share of the disk
        FileTooLarge,      // EFBIG: past the file size limit of the process or of the file system
        ReadOnly,          // EROFS
        NotPermitted,      // EACCES, EPERM: the user may not write there
        OwnerNotKept,      // the replaced file's owner or group could not be given to the new one
        AttributeNotKept,  // an attribute of the replaced file could not be given to the new one
        DiskError,         // EIO: the disk reported an error
        InUse,             // EBUSY, ETXTBSY: the system holds the file (a mount at its name, a running program)
        ChangedMeanwhile,  // another program changed the file since it was read (named only)
        PartlyMade,        // a save of several files left some new and some not (named only)
        // Of a save of several files:
        InTheWay,       // something stands at a name the program needs for a file of its own (named only)
        OutsideFolder,  // a file lies outside the data folder, or behind a link in it (named, with the folder)
        FolderBusy,     // another copy of the program kept the data folder busy past the wait
        // Any other system error: its number is added to this value (systemErrorOf gives it back).
        SystemError = 0x10000,
        // A failure that names its files (named()): the number of its record is added to this value.
        Named = 0x20000000,
    };

    // What a named failure says of its files: its kind (NotPermitted: the files may not be changed;
    // ChangedMeanwhile: another program changed them; PartlyMade: they hold the change, their
    // earlier versions kept under the names in keptAs, an empty one where there was none; InTheWay:
    // what stands in the way, by its path; OutsideFolder: the file, and the folder in keptAs).
    struct Files {
        Reason kind = Reason::None;
        QStringList files;
        QStringList keptAs;
    };
    // A reason that carries its files (kept for the rest of the run); filesOf gives them back.
    static Reason named(Reason kind, const QStringList &files, const QStringList &keptAs = QStringList());
    // The files a named reason carries; kind None for any other reason.
    static Files filesOf(Reason reason);

    // The kind of a failed system call's error number (None for 0).
    static Reason reasonOf(int systemError);
    // The same for a write at this path (a file or folder being made or written): a disk said to be
    // full whose file system has room left but no free entry for another file is told as such
    // (FileCountUsedUp), and as full only when it is. The nearest folder of the path that is there is asked.
    static Reason reasonOf(int systemError, const QString &writtenAt);
    // The system error a reason of no kind of its own carries; 0 for every other reason.
    static int systemErrorOf(Reason reason);

    // A write of a save failed with this errno value.
    static void note(int systemError);
    // A write at this path failed with this errno value (see reasonOf).
    static void note(int systemError, const QString &writtenAt);
    // A save failed for this reason (None notes nothing).
    static void note(Reason reason);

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
