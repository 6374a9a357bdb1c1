// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a hostile hand or a crash leaves at the place of a lock file that Qt's QLockFile would wait on
// for good, and a deadline for the code that meets it: the code runs on a thread of its own, and
// when it has not returned in time, what is in its way is taken away so that it ends, and the case
// fails within seconds instead of hanging the test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace lockplace {

// The kinds of entry planted by plant(); each row names one.
inline QStringList kinds()
{
    return {QStringLiteral("dangling link"), QStringLiteral("link to itself"), QStringLiteral("link to a fresh file"),
            QStringLiteral("FIFO"),          QStringLiteral("folder"),         QStringLiteral("socket"),
            QStringLiteral("garbage")};
}

// The file a "link to a fresh file" leads to: a file of the user's just written (so QLockFile would
// date it as a lock taken just now), which must stay as it is.
inline QString linkTarget(const QString &path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/the-users-own-file");
}
inline const QByteArray kTargetBytes = "the user's own words\n";
// Whether that file still holds what it held.
inline bool linkTargetWhole(const QString &path)
{
    QFile target(linkTarget(path));
    return target.open(QIODevice::ReadOnly) && target.readAll() == kTargetBytes;
}

// Puts an entry of the kind at the path; false when it could not be made.
inline bool plant(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("dangling link"))
        return ::symlink("nowhere/at/all", name.constData()) == 0;
    if (kind == QLatin1String("link to itself"))
        return ::symlink(QFile::encodeName(QFileInfo(path).fileName()).constData(), name.constData()) == 0;
    if (kind == QLatin1String("link to a fresh file")) {
        QFile target(linkTarget(path));
        return target.open(QIODevice::WriteOnly) && target.write(kTargetBytes) == kTargetBytes.size()
               && ::symlink(QFile::encodeName(target.fileName()).constData(), name.constData()) == 0;
    }
    if (kind == QLatin1String("FIFO"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == QLatin1String("garbage")) {
        // A few bytes written just now that read as no lock: QLockFile would wait for its stale time.
        QFile file(path);
        const QByteArray bytes = "\x01\x02garbage\n\xff";
        return file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size();
    }
    if (kind == QLatin1String("folder"))
        return ::mkdir(name.constData(), 0700) == 0;
    if (kind == QLatin1String("socket")) {
        // Bound at a short name in the folder (a socket's path has room for 107 bytes), then moved.
        const QByteArray shortName = QFile::encodeName(QFileInfo(path).absolutePath() + QStringLiteral("/s"));
        const QString working = QDir::currentPath();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        address.sun_path[0] = 's';
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && QDir::setCurrent(QFileInfo(path).absolutePath())
                           && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        QDir::setCurrent(working);
        if (fd >= 0)
            ::close(fd);
        return bound && ::rename(shortName.constData(), name.constData()) == 0;
    }
    return false;
}

// A lock QLockFile finds stale at once: it names a process that does not exist, on this host.
inline bool plantStaleLock(const QString &path)
{
    QFile file(path);
    const QByteArray text = "2147483600\nzelka\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The file type (S_IFMT bits) of each entry the program set aside for the path ("<name>.unreadable-*").
inline QList<unsigned> setAsideKinds(const QString &path)
{
    const QFileInfo info(path);
    QList<unsigned> found;
    const QStringList names = QDir(info.absolutePath())
                                  .entryList({info.fileName() + QStringLiteral(".unreadable-*")},
                                             QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        struct stat st {
        };
        if (::lstat(QFile::encodeName(info.absolutePath() + QLatin1Char('/') + name).constData(), &st) == 0)
            found.append(unsigned(st.st_mode & S_IFMT));
    }
    return found;
}

inline unsigned fileType(const QString &kind)
{
    if (kind.contains(QLatin1String("link")))
        return S_IFLNK;
    if (kind == QLatin1String("FIFO"))
        return S_IFIFO;
    if (kind == QLatin1String("folder"))
        return S_IFDIR;
    return kind == QLatin1String("socket") ? S_IFSOCK : S_IFREG;
}

// Takes away whatever is at the path (a reader waiting on a FIFO there is let go first).
inline void takeAway(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    if (::lstat(name.constData(), &st) != 0)
        return;
    if (S_ISFIFO(st.st_mode)) {
        // Opening it to write succeeds only while a reader waits on it; that reader then reads nothing.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ::unlink(name.constData());
        if (fd >= 0)
            ::close(fd);
        return;
    }
    if (S_ISDIR(st.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(name.constData());
}

// Runs f on a thread of its own; true when it returned within the deadline. When it has not, the
// paths are taken away, so that f ends and the thread can be joined, and false is returned.
inline bool returnsWithin(std::chrono::milliseconds deadline, const std::function<void()> &f,
                          const QStringList &inTheWay)
{
    std::promise<void> done;
    std::future<void> returned = done.get_future();
    std::thread thread([&] {
        f();
        done.set_value();
    });
    const bool inTime = returned.wait_for(deadline) == std::future_status::ready;
    while (returned.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const QString &path : inTheWay)
            takeAway(path);
    }
    thread.join();
    return inTime;
}

}  // namespace lockplace
