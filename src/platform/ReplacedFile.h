// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a whole file in place of another in one step: the bytes go into a new file that this
// call creates under a name of its own beside the target (created exclusively, so nothing planted
// there, a symbolic link for one, is ever written through), and that file is renamed over the
// target. A reader sees the old file or the new one, never half of one; on any failure the target
// is as it was and the temporary file is gone. A symbolic link at the target is replaced by the
// new file, not followed, and recorded for the user (ReplacedLinks). A replaced file keeps its owner, group and
// permission bits and every attribute the program can read, its access list included (the write fails when one of them
// cannot be kept; one the program cannot see, such as a trusted.* attribute for a user who is not
// root, is not carried); a new one gets 0666 less the process's umask. A failed write tells its
// kind for the notice that tells the user why (SaveFailure).

#include "FileStamp.h"

#include <QByteArray>
#include <QString>

class ReplacedFile
{
public:
    // True when the target now holds exactly the bytes; stamp (when given) receives the state of
    // the new file, error (when given) says why in a few words on failure.
    static bool write(const QString &target, const QByteArray &bytes, FileStamp *stamp = nullptr,
                      QString *error = nullptr);

    // A write cut short by a kill leaves its temporary file (".<name>.zelka-save-XXXXXX", a whole
    // copy) behind, beside its target; a commit of several files cut short leaves the backups it
    // keeps while it runs (".<name>.zelka-keep-XXXXXX", see ReplacedFiles); earlier versions built
    // new profile and on-board files in folders (".new-profile-XXXXXX", ".new-onboard-XXXXXX").
    // Removes those in the folder and in its subfolders down to depth levels, and the temporary
    // files beside the file each link there leads to; nothing else, and no link is followed into a
    // folder. Call it while no save runs (at start). Returns how many were removed.
    static int removeLeftovers(const QString &folder, int depth);

    // Part of the name of a file's backup while several files are moved into place (ReplacedFiles),
    // so that the clean-up at start knows it for one of ours.
    static constexpr char kBackupMark[] = ".zelka-keep-";
    // Part of every temporary file's name, so that the clean-up at start removes only files of ours.
    static constexpr char kTemporaryMark[] = ".zelka-save-";

    // The system's words for an errno value.
    static QString errnoText(int error);

private:
    friend class ReplacedFiles;
    friend class CommitRecord;

    // A whole new file beside its target, not yet in place.
    struct Staged {
        QByteArray temporary;
        QByteArray target;
        FileStamp stamp;
    };
    // Writes the bytes into a new file beside the target, as write() does, without moving it into
    // place; false (nothing left behind, the failure noted) when it cannot be written.
    static bool stage(const QString &target, const QByteArray &bytes, Staged *staged, QString *error);
    // Moves a staged file into place: 0, or the errno of the failure (the staged file is left).
    static int renameInPlace(const Staged &staged);
};
