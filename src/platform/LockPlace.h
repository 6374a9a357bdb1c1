// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the place of a lock file one that Qt's QLockFile can take, right before it tries. QLockFile
// creates the lock with an exclusive create; when something is in the way it reads it, dates it and
// removes it once it is stale, following symbolic links all along, and lock() waits for good until
// then. What it can never read, date or remove keeps it waiting for good, or keeps the lock from
// ever being taken: a symbolic link (one that leads nowhere or to itself can be neither read nor
// removed, and one that leads somewhere is read and opened there), a FIFO (opening it to read waits
// for a writer), a folder, a socket or a device, a plain file of another user's that this user
// cannot read and write, and one far larger than any lock. A plain file that holds no lock (QLockFile
// writes a lock's lines, a process id, the program's name and the host, in one write, so a file that
// is not empty and does not read so is none) keeps it waiting for its stale time, 30 s for the
// settings' lock. The same holds for the lock QLockFile takes while it removes a stale one
// ("<lock>.rmlock").
//
// Each of these is set aside (FileAside) and logged with the name it now has; nothing is followed,
// opened or written. A lock of this user's own is never set aside for its mode bits (one made under
// a umask that takes the owner's bits): the owner's read and write bits are given back to it. The
// place is looked at without following a link (lstat); what is gone by the time it would be set
// aside is looked at again. Only what was looked at is set aside: when another entry was moved (another
// copy set the thing aside itself and took its live lock meanwhile), it is put back, never over
// something newer at the name, and the place is looked at again.
//
// The locks the program takes are made with the owner's read and write bits whatever the umask
// (OwnerWritableFiles around the call that makes one).

#include <QList>
#include <QString>

class LockPlace
{
public:
    // Something set aside from a lock's place: where it was, where it is kept, and what it was.
    struct SetAside {
        QString path;
        QString asidePath;
        QString what;
    };

    // Looks at the lock's place and at the place of its removal lock; true when QLockFile may be
    // let at them: nothing is there, a plain file it can handle, or what was in the way has been set
    // aside (appended to setAside when given). False when something in the way could not be set
    // aside (logged): then QLockFile must not try, as it would wait for that for good.
    static bool clear(const QString &lockPath, QList<SetAside> *setAside = nullptr);

    // Everything set aside from a lock's place in this run, in order.
    static QList<SetAside> setAsideFiles();

    // A plain file longer than this is no lock QLockFile wrote (a lock holds a few short lines).
    static constexpr qint64 kMaxLockBytes = 4096;

    // Called between the look at a place and the setting aside of what is there, with the place's
    // path; for tests, which take the thing away meanwhile. Null: nothing is called.
    using BeforeSetAside = void (*)(const QString &path);
    static void setBeforeSetAside(BeforeSetAside hook);
};
