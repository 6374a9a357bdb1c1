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

// Moves from to to unless an entry is at to: 0, or the errno of the failure (EEXIST: taken).
int moveWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int code = errno;
    if (code != EINVAL && code != ENOSYS)
        return code;
    // A file system without a rename that never replaces: a second name for the file, made only
    // where none is, then the first name removed. Nothing is copied.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    if (::unlink(from.constData()) != 0) {
        const int unlinkCode = errno;
        ::unlink(to.constData());
        return unlinkCode;
    }
    return 0;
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
    const QString base = path
                         + (reason == Reason::TooLarge ? QStringLiteral(".too-large-") : QStringLiteral(".unreadable-"))
                         + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 0; n < kMaxNames; ++n) {
        const QString candidate = n == 0 ? base : base + QLatin1Char('-') + QString::number(n);
        const QByteArray to = QFile::encodeName(candidate);
        // Any entry, a link that leads nowhere included, takes the name.
        if (::lstat(to.constData(), &st) == 0)
            continue;
        if (errno != ENOENT) {
            why = errnoText(errno);
            return QString();
        }
        const int code = moveWithoutReplacing(from, to);
        if (code == 0)
            return candidate;
        if (code != EEXIST) {  // EEXIST: an entry came there meanwhile; the next name is tried
            why = errnoText(code);
            return QString();
        }
    }
    why = QStringLiteral("no free name beside it");
    return QString();
}

bool FileAside::putBack(const QString &asidePath, const QString &path, QString *error)
{
    const int code = moveWithoutReplacing(QFile::encodeName(asidePath), QFile::encodeName(path));
    if (code != 0 && error)
        *error = errnoText(code);
    return code == 0;
}
