// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockPlace.h"

#include "FileAside.h"
#include "LogCategories.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at the path in a way QLockFile cannot handle, in a few words for the log; empty when
// nothing is there or QLockFile may meet what is (also when the path cannot be looked at: then
// QLockFile cannot create the lock either, and says so without waiting).
QString obstacle(const QByteArray &path)
{
    struct stat st {
    };
    if (::lstat(path.constData(), &st) != 0)
        return QString();
    switch (st.st_mode & S_IFMT) {
    case S_IFREG:
        if (st.st_size > LockPlace::kMaxLockBytes)
            return QStringLiteral("a plain file of %1 bytes, larger than any lock").arg(qint64(st.st_size));
        // QLockFile reads a lock in its way, and opens it to write when it removes it as stale.
        if (::access(path.constData(), R_OK | W_OK) != 0)
            return QStringLiteral("a plain file this user cannot read and write");
        return QString();
    case S_IFLNK: {
        char target[512];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        return length < 0
                   ? QStringLiteral("a symbolic link")
                   : QStringLiteral("a symbolic link to %1").arg(QFile::decodeName(QByteArray(target, int(length))));
    }
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFIFO:
        return QStringLiteral("a FIFO");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    default:
        return QStringLiteral("a device");
    }
}

// Sets aside what stands at the path when QLockFile cannot handle it; false when it stays there.
bool clearOne(const QString &path)
{
    const QString what = obstacle(QFile::encodeName(path));
    if (what.isEmpty())
        return true;
    QString error;
    const QString aside = FileAside::moveAside(path, &error);
    if (aside.isEmpty()) {
        qCWarning(lcPlatform).noquote() << "lock file" << path << "is" << what << "and could not be set aside ("
                                        << error << "); the lock is not taken";
        return false;
    }
    qCWarning(lcPlatform).noquote() << "lock file" << path << "was" << what << "; it was set aside as" << aside;
    return true;
}

}  // namespace

bool LockPlace::clear(const QString &lockPath)
{
    // Both are looked at every time: the removal lock is met only once a stale lock is found.
    const bool lock = clearOne(lockPath);
    return clearOne(lockPath + QStringLiteral(".rmlock")) && lock;
}
