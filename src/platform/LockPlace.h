// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the place of a lock file one that Qt's QLockFile can take, right before it tries. QLockFile
// creates the lock with an exclusive create; when something is in the way it reads it, dates it and
// removes it once it is stale, following symbolic links all along, and lock() waits for good until
// then. What it can never read, date or remove keeps it waiting for good, or keeps the lock from
// ever being taken: a symbolic link (one that leads nowhere or to itself can be neither read nor
// removed, and one that leads somewhere is read and opened there), a FIFO (opening it to read waits
// for a writer), a folder, a socket or a device, and a plain file this user cannot read and write or
// that is far larger than any lock. The same holds for the lock QLockFile takes while it removes a
// stale one ("<lock>.rmlock").
//
// Each of these is set aside (FileAside) and logged with the name it now has; nothing is followed,
// opened or written. The place is looked at without following a link (lstat).

#include <QString>

class LockPlace
{
public:
    // Looks at the lock's place and at the place of its removal lock; true when QLockFile may be
    // let at them: nothing is there, a plain file it can handle, or what was in the way has been set
    // aside. False when something in the way could not be set aside (logged): then QLockFile must
    // not try, as it would wait for that for good.
    static bool clear(const QString &lockPath);

    // A plain file longer than this is no lock QLockFile wrote (a lock holds a few short lines).
    static constexpr qint64 kMaxLockBytes = 4096;
};
