// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFailure.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>

#include <cerrno>
#include <sys/statvfs.h>

namespace {

// The failures noted in this thread: how many, and the last one's reason.
struct Noted {
    quint64 count = 0;
    SaveFailure::Reason last = SaveFailure::Reason::None;
};

thread_local Noted noted;

// Whether the file system at the path (or at the nearest folder above it that is there) has room
// left but no free entry for another file: it counts its files and has none left, while blocks are free.
bool fileCountUsedUp(const QString &writtenAt)
{
    const int callersError = errno;
    const auto answer = [callersError](bool usedUp) {
        errno = callersError;
        return usedUp;
    };
    QString place = QDir::cleanPath(QDir(writtenAt).absolutePath());
    for (;;) {
        const int slash = place.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return answer(false);
        place = slash == 0 ? QStringLiteral("/") : place.left(slash);
        struct statvfs fs {
        };
        if (::statvfs(QFile::encodeName(place).constData(), &fs) == 0)
            return answer(fs.f_files > 0 && fs.f_favail == 0 && fs.f_bavail > 0);
        if ((errno != ENOENT && errno != ENOTDIR) || place == QLatin1String("/"))
            return answer(false);
    }
}

// The files of every named failure of the run, by number (a failure is rare: the list stays short).
QMutex namedMutex;
QList<SaveFailure::Files> namedFailures;  // guarded by namedMutex

}  // namespace

SaveFailure::Reason SaveFailure::reasonOf(int systemError)
{
    switch (systemError) {
    case 0:
        return Reason::None;
    case ENOSPC:
        return Reason::DiskFull;
    case EDQUOT:
        return Reason::QuotaUsedUp;
    case EFBIG:
        return Reason::FileTooLarge;
    case EROFS:
        return Reason::ReadOnly;
    case EACCES:
    case EPERM:
        return Reason::NotPermitted;
    case EIO:
        return Reason::DiskError;
    case EBUSY:
    case ETXTBSY:
        return Reason::InUse;
    default:
        return systemError > 0 && systemError < int(Reason::SystemError)
                   ? Reason(int(Reason::SystemError) + systemError)
                   : Reason::Unknown;
    }
}

SaveFailure::Reason SaveFailure::reasonOf(int systemError, const QString &writtenAt)
{
    const Reason reason = reasonOf(systemError);
    return reason == Reason::DiskFull && !writtenAt.isEmpty() && fileCountUsedUp(writtenAt) ? Reason::FileCountUsedUp
                                                                                            : reason;
}

int SaveFailure::systemErrorOf(Reason reason)
{
    const int value = int(reason);
    return value > int(Reason::SystemError) && value < int(Reason::Named) ? value - int(Reason::SystemError) : 0;
}

SaveFailure::Reason SaveFailure::named(Reason kind, const QStringList &files, const QStringList &keptAs)
{
    QMutexLocker locker(&namedMutex);
    namedFailures.append(Files{kind, files, keptAs});
    return Reason(int(Reason::Named) + namedFailures.size() - 1);
}

SaveFailure::Files SaveFailure::filesOf(Reason reason)
{
    const int number = int(reason) - int(Reason::Named);
    QMutexLocker locker(&namedMutex);
    return number >= 0 && number < namedFailures.size() ? namedFailures.at(number) : Files();
}

void SaveFailure::note(int systemError)
{
    // A failure noted without a system error still failed.
    note(systemError == 0 ? Reason::Unknown : reasonOf(systemError));
}

void SaveFailure::note(int systemError, const QString &writtenAt)
{
    note(systemError == 0 ? Reason::Unknown : reasonOf(systemError, writtenAt));
}

void SaveFailure::note(Reason reason)
{
    if (reason == Reason::None)
        return;
    ++noted.count;
    noted.last = reason;
}

SaveFailure::Watch::Watch()
    : m_mark(noted.count)
{
}

SaveFailure::Reason SaveFailure::Watch::reason() const
{
    return noted.count == m_mark ? Reason::None : noted.last;
}
