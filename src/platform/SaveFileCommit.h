// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a save through a QSaveFile: its bytes must be in its temporary file before that is
// renamed over the old one. QSaveFile keeps written bytes in a buffer and hands them to the file
// only when it is flushed; a flush that fails there (a full disk, a size limit) does not stop its
// commit from renaming the cut temporary file in, and the old file is lost. Every save through a
// QSaveFile ends here instead: a failed flush cancels the save, so the old file stays whole and
// the caller hears of it. A file the program writes whole in one go is written through
// ReplacedFile instead, which never follows a link at the name. Every failure with a system error behind it is noted
// for the notice that tells the user (SaveFailure).

#include <QString>

class QByteArray;
class QIODevice;

class SaveFileCommit
{
public:
    // Writes the bytes into the device's file at once, past its buffer, so that a write the disk
    // refuses is known by the system's own error. False (error, when given, says why in a few
    // words) when a byte did not get there; a QSaveFile's writing is then cancelled. A device that
    // is no file takes the bytes through QIODevice::write.
    static bool write(QIODevice &device, const QByteArray &bytes, QString *error = nullptr);

    // Pushes what was written to the device down into its file: flushed, and synced to the disk
    // where the file system can. False (error, when given, says why in a few words) when a byte did
    // not get there; a QSaveFile's writing is then cancelled, so that no commit renames it in. A
    // device that is no file has nothing to push and passes.
    static bool settle(QIODevice &device, QString *error = nullptr);

    // Whether the commit of a QSaveFile would replace what is at its own name. QSaveFile resolves a
    // symbolic link at the name when it opens, and its commit then replaces the file the link leads
    // to: false when a link stands at the name now, or stood there when it was opened (its new file
    // is made beside another file), or when that cannot be told. A device that is no QSaveFile passes.
    static bool replacesItsName(const QIODevice &device);
};
