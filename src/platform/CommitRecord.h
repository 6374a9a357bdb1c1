// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of a commit of several files while it runs (ReplacedFiles), so that one cut short by a
// kill, a crash or a power cut is finished or undone at the next start (finishCut) instead of
// staying half made, and acts on nothing but the files that commit made.
//
// Where: one file of a fixed name, ".zelka-commit", in the record folder: the folder the program
// names at its start (its data folder, which holds every file of the store; setFolder), or, where
// none is named, the closest folder that holds all of a commit's files. Every file of a commit lies
// below it, reached without a link (a commit whose files do not fails whole, OutsideFolder). A
// commit holds the folder's lock (CommitLock) from before it looks at any record until its own is
// gone.
//
// What: a first line "zelka-commit 2 <device>" (the device number of the record folder's file
// system when it was written), then one line per file in the commit's order, six words separated
// by one blank: the file's name, its backup's name ("-" where the file did not exist) and the name
// of its new file staged beside it, each relative to the record folder (RecordFolder::isName) as
// base64 of the name's bytes; then the staged file's stamp, the backup's stamp and the stamp of what
// stood at the file's name before ("-" for both where it did not exist), as FileStamp::toText
// gives them (device, inode, size and modification time). A last line "end". Bytes of a name never
// need escaping, and a record cut anywhere lacks "end" and is known for one.
//
// How: written whole under a name of its own beside its place, synced, renamed into place (a link
// at its name is replaced, never followed), and made lasting with the folders of the backups it
// names before the first of the commit's files moves; removed once every file is in place and
// every folder synced, or once every file moved is back, and only then are the backups removed.
//
// At start (finishCut, before anything else writes the store), and before a batch of the store
// reads anything after a commit of this run left its record (finishLeftInRun): no record, nothing
// to do. A record whose lock another process holds is left alone. A record that is no plain file,
// that does not read whole, or any of whose names leaves the folder (an absolute name, "..", a link
// among its folders) or is not the program's (a backup or staged name without its mark beside its
// file) names nothing that can be trusted: it is removed, whole, and nothing it names is touched.
// Otherwise each file is judged by the stamps (CutCommit): it is the program's only where it is
// that very file, and the commit is finished or undone as CutCommit describes.

#include "FileStamp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class RecordFolder;

class CommitRecord
{
public:
    struct Entry {
        QByteArray target;  // names relative to the record folder
        QByteArray backup;  // empty: there was nothing at the target
        QByteArray staged;
        FileStamp stagedStamp;    // the new file, which the target is once it moved
        FileStamp backupStamp;    // the backup (the replaced file itself, where a hard link); invalid: none
        FileStamp originalStamp;  // what stood at the target before; invalid: nothing
    };

    // The folder of the record of every later commit; empty: the closest folder of each commit's files.
    static void setFolder(const QString &folder);
    // The record folder of a commit of these files.
    static QByteArray folderFor(const QList<QByteArray> &targets);

    // Writes the record durably (its file synced, its name in place; the folder is synced by the
    // commit with the backups' folders); false with errno set when it could not be.
    static bool write(RecordFolder &folder, const QList<Entry> &entries);
    enum class Found {
        None,     // no record
        Refused,  // a record that names nothing that can be trusted: removed (where it could be)
        Read
    };
    // Reads the record in the folder; a refused one is removed.
    static Found read(RecordFolder &folder, QList<Entry> *entries);
    // Removes the record of the folder, with a log line where it cannot; 0 (also where none is
    // there), or the errno value of the failure.
    static int remove(RecordFolder &folder);
    // Whether anything stands at the record's name.
    static bool isThere(RecordFolder &folder);

    // What became of a commit cut short.
    struct Cut {
        enum class Outcome { Undone, Finished, PartlyUndone };
        Outcome outcome = Outcome::Undone;
        // Found by a batch of this run (a record a failed commit of this run left), not at start.
        bool inThisRun = false;
        // The commit's files as the outcome left them: as before it (Undone), completed (Finished).
        QStringList files;
        // Of those, the ones changed now (a backup put back, a new file removed).
        QStringList changed;
        // Files not the commit's own any more (changed or replaced after the cut, or their earlier
        // version gone): left as they were found; where each one's earlier version is kept now
        // (empty: nowhere).
        QStringList left;
        QStringList leftKeptAs;
        // PartlyUndone: the files that hold the change, and where each one's earlier version is
        // kept (empty: there was none).
        QStringList held;
        QStringList keptAs;
        // Why the record stays (an errno value); 0 once it is gone.
        int recordStays = 0;
    };
    enum class Start {
        Nothing,  // no record
        Settled,  // a record was there: cut says what became of it
        Busy      // another process holds the folder's lock: its commit runs, and nothing was done
    };
    // Finishes or undoes the commit whose record is in the folder, if any (see above), then, while
    // no commit can begin there, runs tidy (the start's clean-up of leftovers) unless the record had
    // to stay. A cut settled is kept for takeCutsFound().
    static Start finishCut(const QString &folder, Cut *cut = nullptr, const std::function<void()> &tidy = {});
    // A commit of this run left its record in the folder (a file could not be put back, the record
    // could not be removed): the next batch settles it first (finishLeftInRun).
    static void noteLeftInRun(const QByteArray &folder);
    // Settles a record a commit of this run left, if any: called before a batch reads anything.
    static void finishLeftInRun();
    // Keeps a cut for takeCutsFound() and tells the listener of one found in this run.
    static void noteCut(const Cut &cut);

    // The commits cut short found since the last call (to be said to the user once).
    static QList<Cut> takeCutsFound();
    // Called after a cut was found in this run, in the thread of its batch: the listener only passes
    // word on (a queued call). One listener; an empty one removes it.
    static void setListener(std::function<void()> listener);

    static constexpr char kName[] = ".zelka-commit";
};
