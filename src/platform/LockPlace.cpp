// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockPlace.h"

#include "FileAside.h"
#include "LogCategories.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex s_mutex;
QList<LockPlace::SetAside> s_setAside;  // guarded by s_mutex
std::atomic<LockPlace::BeforeSetAside> s_beforeSetAside{nullptr};

// How often a place is looked at again when what stood there went before it could be set aside.
constexpr int kLooks = 16;

// Whether the bytes read as a lock QLockFile wrote: a line with a process id (a whole number above
// 0), then at least the lines of the program's name and of the host.
bool readsAsLock(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    // split() gives one more part than there are line ends: the text after the last one.
    if (lines.size() < 4 || lines.first().isEmpty())
        return false;
    for (const char c : lines.first()) {
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    return lines.first().toLongLong(&ok) > 0 && ok;
}

// A plain file's bytes, read without following a link and without waiting; false when it cannot
// be opened or read.
bool readPlainFile(const QByteArray &path, QByteArray *bytes)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {
    };
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bytes->clear();
    char buffer[LockPlace::kMaxLockBytes + 1];
    while (ok && bytes->size() <= LockPlace::kMaxLockBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes->append(buffer, int(got));
    }
    ::close(fd);
    return ok;
}

// What stands at the path in a way QLockFile cannot handle, in a few words for the log; empty when
// nothing is there or QLockFile may meet what is (also when the path cannot be looked at: then
// QLockFile cannot create the lock either, and says so without waiting). st receives what was
// looked at.
QString obstacle(const QByteArray &path, struct stat &st)
{
    if (::lstat(path.constData(), &st) != 0)
        return QString();
    switch (st.st_mode & S_IFMT) {
    case S_IFREG: {
        if (st.st_size > LockPlace::kMaxLockBytes)
            return QStringLiteral("a plain file of %1 bytes, larger than any lock").arg(qint64(st.st_size));
        if (st.st_uid == ::geteuid()) {
            // This user's own (a lock made under a umask that takes the owner's bits, a live one
            // among them): QLockFile reads it, and opens it to write when it removes it as stale.
            const mode_t owner = S_IRUSR | S_IWUSR;
            if ((st.st_mode & owner) != owner
                && ::fchmodat(AT_FDCWD, path.constData(), (st.st_mode & 07777) | owner, AT_SYMLINK_NOFOLLOW) != 0)
                qCWarning(lcPlatform).noquote() << "lock file" << QFile::decodeName(path)
                                                << "is this user's but cannot be given its owner's read and write";
        } else if (::access(path.constData(), R_OK | W_OK) != 0) {
            return QStringLiteral("a plain file of another user's that this user cannot read and write");
        }
        // Empty: a lock being made, whose lines come in one write.
        QByteArray bytes;
        if (st.st_size > 0 && readPlainFile(path, &bytes) && !bytes.isEmpty() && !readsAsLock(bytes))
            return QStringLiteral("a plain file of %1 bytes that holds no lock").arg(bytes.size());
        return QString();
    }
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

void record(const LockPlace::SetAside &file, QList<LockPlace::SetAside> *setAside)
{
    if (setAside)
        setAside->append(file);
    const std::lock_guard<std::mutex> locker(s_mutex);
    s_setAside.append(file);
}

// Sets aside what stands at the path when QLockFile cannot handle it; false when it stays.
bool clearOne(const QString &path, QList<LockPlace::SetAside> *setAside)
{
    const QByteArray encoded = QFile::encodeName(path);
    QString what;
    QString error;
    for (int look = 0; look < kLooks; ++look) {
        struct stat seen {
        };
        what = obstacle(encoded, seen);
        if (what.isEmpty())
            return true;
        if (const LockPlace::BeforeSetAside hook = s_beforeSetAside.load())
            hook(path);
        const QString aside = FileAside::moveAside(path, &error);
        if (!aside.isEmpty()) {
            // Only what was looked at is set aside: another copy may have set it aside itself and
            // taken its live lock at the name meanwhile, which goes back to its place.
            // (Gone from its new name already, it is nobody's lock to put back.)
            struct stat moved {
            };
            const bool sameEntry = ::lstat(QFile::encodeName(aside).constData(), &moved) != 0
                                   || (moved.st_dev == seen.st_dev && moved.st_ino == seen.st_ino);
            if (!sameEntry) {
                QString backError;
                if (FileAside::putBack(aside, path, &backError)) {
                    qCInfo(lcPlatform).noquote() << "lock file" << path << "changed after it was looked at;"
                                                 << "what came there was left in its place";
                    continue;
                }
                // Something newer stands at the name: what came in between is kept beside it.
                qCWarning(lcPlatform).noquote() << "lock file" << path << "changed after it was looked at, and"
                                                << "what came there cannot be put back (" << backError << ")";
                record({path, aside, QStringLiteral("what came to its place after it was looked at")}, setAside);
                continue;
            }
            qCWarning(lcPlatform).noquote() << "lock file" << path << "was" << what << "; it was set aside as" << aside;
            record({path, aside, what}, setAside);
            return true;
        }
        // Gone meanwhile (taken away, or set aside by another copy): looked at again.
        struct stat st {
        };
        if (::lstat(encoded.constData(), &st) == 0 || errno != ENOENT)
            break;
    }
    qCWarning(lcPlatform).noquote() << "lock file" << path << "is" << what << "and could not be set aside (" << error
                                    << "); the lock is not taken";
    return false;
}

}  // namespace

bool LockPlace::clear(const QString &lockPath, QList<SetAside> *setAside)
{
    // Both are looked at every time: the removal lock is met only once a stale lock is found.
    const bool lock = clearOne(lockPath, setAside);
    return clearOne(lockPath + QStringLiteral(".rmlock"), setAside) && lock;
}

QList<LockPlace::SetAside> LockPlace::setAsideFiles()
{
    const std::lock_guard<std::mutex> locker(s_mutex);
    return s_setAside;
}

void LockPlace::setBeforeSetAside(BeforeSetAside hook)
{
    s_beforeSetAside.store(hook);
}
