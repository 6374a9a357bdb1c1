// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several files written in place of others whole or not at all: every new file is first written
// beside its target (as ReplacedFile::write does it, with the old file's owner, mode and
// attributes), and only when all of them are written are they moved into place, one after the
// other. While they move, each replaced file is kept under a second name (a hard link, or a copy
// where the file system has none); when one cannot be moved into place, those moved already are
// put back, so every target holds what it held before. A failure is noted for the user's notice
// as ReplacedFile's are (SaveFailure).
//
// Before the first move, a record of what the commit replaces, with which backups and the stamps
// that tell each file the commit made (CommitRecord), is written durably; it goes once every file
// is in place, or back. A commit holds the record folder's lock (CommitLock) throughout, so no other
// copy of the program takes its record for one cut short. A kill, a crash or a power cut between
// two moves leaves the record: the next start puts every file back from its backup (or, where every
// new file is in place, finishes the commit), acting only on the files that are still the commit's
// own (CutCommit). A file that cannot be put back when a commit fails keeps the record and its
// backup, and the failure says which file holds what (SaveFailure::Reason::PartlyMade); the next
// batch of the run settles it before it reads anything (CommitRecord::finishLeftInRun).
//
// The syncs, each for what a power cut must not undo:
// - each staged file (and a copied backup): its bytes are on the disk before its name can be;
// - the record's file: it reads whole wherever its name lasts;
// - the record's folder and every file's folder, after the record is in place and before the first
//   move: the record, the backups' and the staged files' names last before any move can. A failure
//   fails the commit whole, nothing moved;
// - every file's folder after the moves, before the record goes: a "done" lasts. A failure puts every
//   file back and fails the commit whole.
// The record's removal is not synced: a record that comes back after a power cut finds every file
// the one the commit made, and the start finishes it.

#include "CommitRecord.h"
#include "FileStamp.h"
#include "ReplacedFile.h"
#include "ReplacedLinks.h"

#include <QByteArray>
#include <QList>
#include <QString>

class RecordFolder;

class ReplacedFiles
{
public:
    ReplacedFiles() = default;
    // Removes every new file not moved into place.
    ~ReplacedFiles();
    ReplacedFiles(const ReplacedFiles &) = delete;
    ReplacedFiles &operator=(const ReplacedFiles &) = delete;

    // Writes the bytes into a new file beside the target; false (error says why) when it cannot be
    // written. Nothing at any target changes before commit().
    [[nodiscard]] bool add(const QString &target, const QByteArray &bytes, QString *error = nullptr);

    // Moves every new file into place, in the order they were added. True when all are there; then
    // stamps (when given) receives the state of each new file in that order. False (error says
    // why) when one could not be: every target is then as it was, unless a file could not be put
    // back (see above).
    [[nodiscard]] bool commit(QList<FileStamp> *stamps = nullptr, QString *error = nullptr);

private:
    struct Backup {
        QByteArray path;  // empty: there was nothing at the target
    };
    // Keeps what is at the target under a second name beside it; false (errno set) when it cannot.
    static bool keep(const QByteArray &target, Backup *backup);
    void removeStaged();
    // Settles the record an earlier commit left in the folder, if any, before this one writes its
    // own; false (why says why, the failure noted) when this commit may not go on.
    bool settleEarlier(RecordFolder &folder, const QList<CommitRecord::Entry> &entries, QString *why);
    QList<ReplacedLinks::Look> lookAtTargets() const;
    // Syncs the folder of a file written alone, so that its move lasts through a power cut.
    void syncFolders() const;
    // Ends a commit whose files are all in place: names the links replaced, gives the stamps.
    bool done(const QList<ReplacedLinks::Look> &looks, QList<FileStamp> *stamps);

    QList<ReplacedFile::Staged> m_staged;
};
