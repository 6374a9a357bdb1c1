// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include "LockPlace.h"
#include "LogCategories.h"
#include "OwnerWritableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// XDG_RUNTIME_DIR when it names a folder of this user's that nobody else may enter; empty
// otherwise (then neither Qt's stand-in in the shared temporary folder, which may be cleaned
// away under a running copy, nor anything else there is used for the lock).
QString runtimeFolder()
{
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    struct stat st {
    };
    if (dir.isEmpty() || !dir.startsWith('/') || ::stat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0 || ::access(dir.constData(), W_OK | X_OK) != 0)
        return QString();
    return QDir::cleanPath(QFile::decodeName(dir));
}

QString cacheFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return !dir.isEmpty() && QDir().mkpath(dir) ? dir : QString();
}

// The lock's and the socket's names in the data folder.
const QString kLockFile = QStringLiteral("instance.lock");
const QString kSocketFile = QStringLiteral("instance.socket");

bool fitsSocket(const QString &path)
{
    return QFile::encodeName(path).size() <= InstanceLock::kMaxSocketPathBytes;
}

// "<parent>/zelka-<uid>", made with mode 0700 when missing; empty unless it is a real folder of
// this user's that nobody else may enter.
QString ownFolderIn(const QString &parent)
{
    const uid_t uid = ::geteuid();
    const QString path = parent + QStringLiteral("/zelka-%1").arg(uid);
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat st {
    };
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) {
        qCWarning(lcPlatform, "InstanceLock: %s is not a folder of this user's; not used", encoded.constData());
        return QString();
    }
    if ((st.st_mode & 077) != 0 && ::chmod(encoded.constData(), 0700) != 0)
        return QString();
    return path;
}

// Whether the data folder is there to take the socket (a link to a folder counts).
bool isFolder(const QString &folder)
{
    struct stat st {
    };
    return !folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Where the lock goes when the data folder cannot be made: the session's own place.
QString sessionLockPath(const QString &name)
{
    const QString file = name + QStringLiteral(".lock");
    QString dir = runtimeFolder();
    if (dir.isEmpty())
        dir = cacheFolder();
    if (dir.isEmpty())
        dir = QDir::homePath();
    return dir + QLatin1Char('/') + file;
}

}  // namespace

InstanceLock::InstanceLock(const QString &dataFolder, const QString &name)
    : m_path(lockPath(dataFolder, name))
    , m_lock(m_path)
{
    // Staleness is decided by heldByLiveProcess(), never by age.
    m_lock.setStaleLockTime(0);
}

bool InstanceLock::acquire()
{
    // What would keep Qt's lock waiting for good, or from ever being taken, is set aside first.
    if (!LockPlace::clear(m_path)) {
        qCWarning(lcPlatform, "InstanceLock: %s cannot be taken; running without the guard", qPrintable(m_path));
        return true;
    }
    if (tryLock())
        return true;
    if (m_lock.error() == QLockFile::LockFailedError) {
        if (heldByLiveProcess())
            return false;
        if (!removeStale())
            return true;
        if (tryLock())
            return true;
        if (m_lock.error() == QLockFile::LockFailedError)
            return false;  // another copy took it in between
    }
    qCWarning(lcPlatform, "InstanceLock: cannot write %s (error %d); running without the guard", qPrintable(m_path),
              int(m_lock.error()));
    return true;
}

bool InstanceLock::tryLock()
{
    // Its owner may read and write it whatever the umask: a later copy finds a lock it can handle.
    const OwnerWritableFiles ownerWritable;
    return m_lock.tryLock(0);
}

bool InstanceLock::removeStale()
{
    // Looked at once more right before Qt opens it to remove it.
    if (!LockPlace::clear(m_path)) {
        qCWarning(lcPlatform, "InstanceLock: %s cannot be taken; running without the guard", qPrintable(m_path));
        return false;
    }
    if (m_lock.removeStaleLockFile()) {
        qCWarning(lcPlatform, "InstanceLock: %s is stale (no live process of this user on this host); removed",
                  qPrintable(m_path));
        return true;
    }
    struct stat st {
    };
    if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0 && errno == ENOENT)
        return true;  // removed by another copy, or set aside just now
    qCWarning(lcPlatform, "InstanceLock: %s is stale but cannot be removed; running without the guard",
              qPrintable(m_path));
    return false;
}

bool InstanceLock::heldByLiveProcess()
{
    qint64 pid = 0;
    QString host;
    QString application;
    bool readable = m_lock.getLockInfo(&pid, &host, &application);
    if (!readable) {
        // A copy that is just taking the lock has made the file but not yet written it.
        QThread::msleep(100);
        readable = m_lock.getLockInfo(&pid, &host, &application);
    }
    if (!readable || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    struct stat st {
    };
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    return ::stat(proc.constData(), &st) == 0 && st.st_uid == ::geteuid();
}

void InstanceLock::unlock()
{
    m_lock.unlock();
}

QString InstanceLock::executableName()
{
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!target.isEmpty())
        return QFileInfo(target).fileName();
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QStringLiteral("zelka");
}

QString InstanceLock::lockPath(const QString &dataFolder, const QString &name)
{
    if (!dataFolder.isEmpty() && QDir().mkpath(dataFolder))
        return dataFolder + QLatin1Char('/') + kLockFile;
    qCWarning(lcPlatform, "InstanceLock: the data folder %s cannot be made; the lock goes to the session's folder",
              qPrintable(dataFolder));
    return sessionLockPath(name);
}

QStringList InstanceLock::serverPaths(const QString &dataFolder, const QString &name)
{
    QStringList paths;
    // Where every start on the same files looks, whatever its session.
    const QString inData = dataFolder + QLatin1Char('/') + kSocketFile;
    if (fitsSocket(inData) && isFolder(dataFolder))
        paths.append(inData);
    const QString file = QLatin1Char('/') + name + QStringLiteral(".socket");
    const QString longestOwn = QStringLiteral("/zelka-4294967295") + file;
    const QString runtime = runtimeFolder();
    if (!runtime.isEmpty() && fitsSocket(runtime + file))
        paths.append(runtime + file);
    // A folder of the user's own in the cache folder: nothing cleans it under a running copy.
    const QString cache = cacheFolder();
    const QString cached = !cache.isEmpty() && fitsSocket(cache + longestOwn) ? ownFolderIn(cache) : QString();
    if (!cached.isEmpty())
        paths.append(cached + file);
    // The temporary folder last, or the system's when that one's path is too long for a socket.
    QString temporary = QDir::tempPath();
    if (!fitsSocket(temporary + longestOwn))
        temporary = QStringLiteral("/tmp");
    const QString own = fitsSocket(temporary + longestOwn) ? ownFolderIn(temporary) : QString();
    if (!own.isEmpty() && !paths.contains(own + file))
        paths.append(own + file);
    if (paths.isEmpty())
        qCWarning(lcPlatform, "InstanceLock: no folder of this user's takes the socket %s", qPrintable(name));
    return paths;
}

bool InstanceLock::removeStaleServer(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {
    };
    if (encoded.isEmpty())
        return false;
    if (::lstat(encoded.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISSOCK(st.st_mode)) {
        // Not what a copy of the program leaves: it is not the program's to remove.
        qCWarning(lcPlatform, "InstanceLock: %s is in the socket's place (mode %o); left as it is", encoded.constData(),
                  unsigned(st.st_mode & S_IFMT));
        return false;
    }
    if (::unlink(encoded.constData()) != 0) {
        qCWarning(lcPlatform, "InstanceLock: cannot remove %s", encoded.constData());
        return false;
    }
    return true;
}
