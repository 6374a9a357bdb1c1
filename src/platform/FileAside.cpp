// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAside.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried before giving up: a folder that holds this many set-aside copies of one file from
// one second has something else wrong with it.
constexpr int kMaxNames = 100;

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Moves from to to (both in the folder, or paths for AT_FDCWD) unless an entry is at to: 0, or the
// errno of the failure (EEXIST: taken).
int moveWithoutReplacing(int folder, const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int code = errno;
    if (code != EINVAL && code != ENOSYS)
        return code;
    // A file system without a rename that never replaces: a second name for the file, made only
    // where none is, then the first name removed. Nothing is copied.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return errno;
    if (::unlinkat(folder, from.constData(), 0) != 0) {
        const int unlinkCode = errno;
        ::unlinkat(folder, to.constData(), 0);
        return unlinkCode;
    }
    return 0;
}

QByteArray markOf(FileAside::Reason reason)
{
    switch (reason) {
    case FileAside::Reason::Unreadable:
        break;
    case FileAside::Reason::TooLarge:
        return QByteArrayLiteral(".too-large-");
    case FileAside::Reason::Earlier:
        return QByteArrayLiteral(".earlier-");
    }
    return QByteArrayLiteral(".unreadable-");
}

// Moves from aside under base + the reason's mark + the time: the name it took, or empty (why says why).
QByteArray moveAsideAs(int folder, const QByteArray &from, const QByteArray &base, FileAside::Reason reason,
                       QString *why)
{
    const QByteArray stamped =
        base + markOf(reason) + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    struct stat st {
    };
    for (int n = 0; n < kMaxNames; ++n) {
        const QByteArray to = n == 0 ? stamped : stamped + '-' + QByteArray::number(n);
        // Any entry, a link that leads nowhere included, takes the name.
        if (::fstatat(folder, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (errno != ENOENT) {
            *why = errnoText(errno);
            return QByteArray();
        }
        const int code = moveWithoutReplacing(folder, from, to);
        if (code == 0)
            return to;
        if (code != EEXIST) {  // EEXIST: an entry came there meanwhile; the next name is tried
            *why = errnoText(code);
            return QByteArray();
        }
    }
    *why = QStringLiteral("no free name beside it");
    return QByteArray();
}

}  // namespace

QString FileAside::moveAside(const QString &path, QString *error, Reason reason)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    why.clear();
    const QByteArray from = QFile::encodeName(path);
    struct stat st {
    };
    if (from.isEmpty() || ::lstat(from.constData(), &st) != 0) {
        why = from.isEmpty() ? QStringLiteral("no file name") : errnoText(errno);
        return QString();
    }
    return QFile::decodeName(moveAsideAs(AT_FDCWD, from, from, reason, &why));
}

QByteArray FileAside::moveAsideAt(int folder, const QByteArray &name, const QByteArray &asName, Reason reason,
                                  QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    why.clear();
    if (name.isEmpty() || asName.isEmpty() || name.contains('/') || asName.contains('/')) {
        why = QStringLiteral("no file name");
        return QByteArray();
    }
    return moveAsideAs(folder, name, asName, reason, &why);
}

bool FileAside::putBack(const QString &asidePath, const QString &path, QString *error)
{
    const int code = moveWithoutReplacing(AT_FDCWD, QFile::encodeName(asidePath), QFile::encodeName(path));
    if (code != 0 && error)
        *error = errnoText(code);
    return code == 0;
}
