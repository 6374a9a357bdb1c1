// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small tmpfs of the test's own at a folder, seen by no other process (the test's own mount
// namespace) and gone with the object. Its entries for files can be used up while space is left,
// or its space while entries are left, so that a save into it fails as on a disk that can hold no
// more files or on a full one.

#include "OwnMountNamespace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallTmpfs
{
public:
    explicit SmallTmpfs(const QString &folder)
        : m_folder(folder)
    {
        if (!ownmount::kMade) {
            m_failure = QStringLiteral("the test could not have a mount namespace of its own");
            return;
        }
        if (!QDir().mkpath(folder)
            || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,nr_inodes=64,mode=0700")
                   != 0) {
            m_failure = QStringLiteral("no tmpfs at %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    // Empty when the tmpfs is there, otherwise why not.
    QString failure() const { return m_failure; }

    // Takes every free entry for a file but `spare` with empty files; the space stays free. False
    // when the file system did not run out of entries as it should.
    bool takeFileEntries(int spare = 0)
    {
        QList<QByteArray> made;
        for (;;) {
            const QByteArray name = fillerName(made.size());
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0) {
                if (errno != ENOSPC)
                    return false;
                break;
            }
            ::close(fd);
            made.append(name);
        }
        for (int i = 0; i < spare && !made.isEmpty(); ++i)
            ::unlink(made.takeLast().constData());
        struct statvfs fs {
        };
        return ::statvfs(QFile::encodeName(m_folder).constData(), &fs) == 0 && fs.f_favail == fsfilcnt_t(spare)
               && fs.f_bavail > 0;
    }

    // Fills the space with one file; entries for files stay free. False when the file system did
    // not run out of space as it should.
    bool takeSpace()
    {
        const int fd = ::open(fillerName(0).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        int error = 0;
        for (;;) {
            if (::write(fd, block.constData(), size_t(block.size())) < 0) {
                error = errno;
                break;
            }
        }
        ::close(fd);
        struct statvfs fs {
        };
        return error == ENOSPC && ::statvfs(QFile::encodeName(m_folder).constData(), &fs) == 0 && fs.f_bavail == 0
               && fs.f_favail > 0;
    }

private:
    QByteArray fillerName(int n) const { return QFile::encodeName(m_folder + QStringLiteral("/filler-%1").arg(n)); }

    QString m_folder;
    QString m_failure;
    bool m_mounted = false;
};
