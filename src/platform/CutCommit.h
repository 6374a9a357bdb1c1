// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settles a commit of several files whose record is in its folder (CommitRecord): one cut short (a
// kill, a crash, a power cut), one whose undo failed earlier, or one that failed just now.
//
// Each file is judged by the stamps the record keeps, never by a name alone:
// - moved: the file is the staged file (same device, inode, size and time);
// - not moved: the staged name still holds the staged file;
// - back: the file is what stood there before (or the backup put back), or, new, is not there;
// - otherwise it is not the commit's any more: the user changed or replaced it after the cut (or it
//   is a copy of the folder's: a copy has inodes of its own). It is left as it is, and its backup,
//   where one is there, is kept beside it under a name of its own that the user is told
//   ("<name>.earlier-<time>", FileAside).
// A commit is finished where no file is left not moved or back and one at least moved (the cut came
// after the last move): the files' folders are synced, the record removed, then the backups. It is
// undone otherwise (or when the caller asks for it, a commit that failed): latest first, a moved
// file gets its backup back, where the backup is still the one made (a backup gone or replaced is
// never put in; the file is then left as it is), or, new, is removed; the folders are synced, the
// record removed, then the staged files and backups left. A file that cannot be put back keeps the
// record, its backup and every staged file for a later try, and is named (PartlyUndone). The
// record goes only after every change it guards is lasting; a record that comes back after a power
// cut is settled again to the same end.

#include "CommitRecord.h"

#include <QList>

class RecordFolder;

class CutCommit
{
public:
    enum class Mode {
        Decide,  // finish or undo, as the files are
        Undo     // undo: the commit failed
    };
    static CommitRecord::Cut settle(RecordFolder &folder, const QList<CommitRecord::Entry> &entries, Mode mode);
};
