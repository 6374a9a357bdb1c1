// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of a commit of several files while it runs (ReplacedFiles), so that one cut short by a
// kill, a crash or a power cut is undone at the next start (finishCut) instead of staying half made.
//
// Where: one file of a fixed name, ".zelka-commit", in the record folder the program names at its
// start (its data folder, which holds every file of the store; setFolder), or, where none is named,
// in the folder of the commit's first file. Commits of one process take turns at it (ReplacedFiles
// holds a lock from the record's writing to its removal); one copy of the program runs at a time.
//
// What: a first line "zelka-commit 1", then one line per file in the commit's order: the file's
// path, its backup's path ("-" where the file did not exist) and the path of its new file staged
// beside it, each as base64 of the path's bytes, separated by one blank; a last line "end". Bytes
// of a name never need escaping, and a record cut anywhere lacks "end" and is known for one.
//
// How: written whole under a name of its own beside its place, synced, renamed into place (a link
// at its name is replaced, never followed) and the folder synced, before the first of the commit's
// files moves; removed (and its folder synced) once every file is in place and every folder synced,
// or once every file moved is back. So at any moment the record, when it is there, names every
// file of a commit that may be neither before nor after, and the backups that hold "before".
//
// At start (finishCut, before anything else writes the store): no record, nothing to do. A record
// that is no plain file, or that does not read whole, names nothing that can be trusted: it is
// removed, and the leftovers go with the clean-up. Otherwise, where every new file is in place (no
// staged file left, every backup there), the commit is finished: its backups are removed. Otherwise
// every file is put back: a file moved into place gets its backup back (or, new, is removed), a
// staged file not moved is removed with its backup. Then every folder is synced and the record
// removed. A file that cannot be put back keeps the record and the backups a later start needs,
// and the start says which file holds what. An entry whose backup or staged file is not ours (not
// beside its file, without our mark) is never acted on.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CommitRecord
{
public:
    struct Entry {
        QByteArray target;
        QByteArray backup;  // empty: there was nothing at the target
        QByteArray staged;
    };

    // The folder of the record of every later commit; empty: beside each commit's first file.
    static void setFolder(const QString &folder);
    // The record's path for a commit whose first file is target.
    static QByteArray pathFor(const QByteArray &target);

    // Writes the record durably at path; false with errno set when it could not be.
    static bool write(const QByteArray &path, const QList<Entry> &entries);
    // Removes the record and syncs its folder; false with errno set when it could not be removed.
    static bool remove(const QByteArray &path);

    // Syncs a folder, so that renames and removals in it last through a power cut.
    static void syncFolder(const QByteArray &folder);
    static QByteArray folderOf(const QByteArray &path);

    // What a start found of a commit cut short.
    struct Cut {
        enum class Outcome { Undone, Finished, PartlyUndone };
        Outcome outcome = Outcome::Undone;
        // PartlyUndone: the files that hold the change, and where each one's earlier version is
        // kept (empty: there was none).
        QStringList files;
        QStringList keptAs;
    };
    // Finishes or undoes the commit whose record is in the folder, if any (see above); true when
    // there was one, then cut says what became of it, and the cut is kept for takeCutsFound().
    static bool finishCut(const QString &folder, Cut *cut = nullptr);
    // The commits cut short found since the last call (to be said to the user once).
    static QList<Cut> takeCutsFound();

    static constexpr char kName[] = ".zelka-commit";

private:
    static bool read(const QByteArray &path, QList<Entry> *entries);
};
