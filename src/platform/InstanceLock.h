// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells the first running copy of the program on a data folder from later ones. The lock lies in
// the data folder itself ("instance.lock" beside UserConfig), so every start on the same files finds
// it whatever its session says: with or without a runtime folder, another cache or temporary folder
// (a terminal of another session, su, ssh). Only where the data folder cannot be made (no usable
// home) does the lock go to the session's own place, named after the executable: the per-user
// runtime folder, else the user's cache folder, else the home folder.
//
// The local socket, whose path may hold at most 107 bytes, has places in an order: the data folder
// ("instance.socket"), which every start on the same files looks at; then, named after the
// executable, the runtime folder, a folder of the user's own (mode 0700) in the user's cache folder,
// and only last the same in the temporary folder, which a cleaner may empty under a running copy.
// The first copy listens at the first place that takes it; a later copy looks in every place. So a
// later copy in another session reaches the running one unless the data folder's path is too long
// for a socket (or takes none); then it still finds the lock, and says the running copy did not answer.
//
// Only a live process of this user on this host holds the lock. A lock file left by a copy that
// died, written on another host, or that cannot be read at all is stale: it is removed and taken.
// Anything but a lock in the lock's place (a link, a FIFO, a folder, a plain file that holds no
// lock, ...) is set aside first (LockPlace), so that it neither keeps the program waiting nor stops
// every start; what was set aside is named to the user (LockPlace::setAsideFiles). The lock is made
// with its owner's read and write bits whatever the umask, and a lock of this user's is never set
// aside for its mode bits, so a later copy finds a running one under any umask.

#include <QLockFile>
#include <QString>
#include <QStringList>

class InstanceLock
{
public:
    // dataFolder: the folder of the program's files that the lock guards (the application-data
    // folder), made when missing; name: the executable's file name (see executableName()), which
    // names the lock only where that folder cannot be made.
    InstanceLock(const QString &dataFolder, const QString &name);

    // False only while a live process of this user on this host holds the lock. True when this
    // process now holds it (also after taking over a stale one) and when the lock cannot be used
    // at all (something in its place that cannot be set aside, a stale lock that cannot be removed,
    // a folder that cannot be written): then the program runs unguarded, with a warning, rather
    // than never starting.
    bool acquire();
    void unlock();

    // The file name of the running executable, with its extension; usable before any
    // application object exists (the same name QCoreApplication::applicationFilePath ends in).
    static QString executableName();
    // "<dataFolder>/instance.lock", the folder made when missing; the session's place when it cannot be.
    static QString lockPath(const QString &dataFolder, const QString &name);
    // The places of the socket, in the order the first copy tries to listen at them: those whose
    // folder is the user's own and whose path fits a socket. Empty when none is.
    static QStringList serverPaths(const QString &dataFolder, const QString &name);
    // Clears the server path of the socket a copy that died left there, before listening once more;
    // true when the place is free. Anything but a socket there is left as it is, and named in the log.
    static bool removeStaleServer(const QString &path);

    static constexpr int kMaxSocketPathBytes = 107;

private:
    // Takes the lock if it is free, made with its owner's read and write bits whatever the umask.
    bool tryLock();
    // Whether the lock file names a live process of this user on this host.
    bool heldByLiveProcess();
    // Removes a lock found stale; false (logged) when it stays.
    bool removeStale();

    QString m_path;
    QLockFile m_lock;
};
