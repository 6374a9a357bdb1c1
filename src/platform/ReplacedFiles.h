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
// Before the first move, a record of what the commit replaces and with which backups is written
// durably (CommitRecord); it goes once every file is in place, or back. A kill, a crash or a power
// cut between two moves leaves the record: the next start puts every file back from its backup (or,
// where every new file is in place, finishes the commit). A file that cannot be put back when a
// commit fails keeps the record and its backup, and the failure says which file holds what
// (SaveFailure::Reason::PartlyMade). The folders are synced after the moves and after the record
// goes, so that a power cut keeps either all of a commit's moves or none that the start cannot undo.

#include "FileStamp.h"
#include "ReplacedFile.h"
#include "ReplacedLinks.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
    QList<ReplacedLinks::Look> lookAtTargets() const;
    // Syncs the folder of every file, so that the moves in it last through a power cut.
    void syncFolders() const;
    // Ends a commit whose files are all in place: names the links replaced, gives the stamps.
    bool done(const QList<ReplacedLinks::Look> &looks, QList<FileStamp> *stamps);

    QList<ReplacedFile::Staged> m_staged;
};
