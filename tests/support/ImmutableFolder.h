// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder nothing can be added to, removed from or renamed in, even by root, for as long as this
// object lives: the immutable attribute (as chattr +i sets it). ok() is false where the file
// system or the user cannot set it; the test then skips.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A file's or folder's attribute flag (FS_IMMUTABLE_FL as chattr +i sets it, FS_APPEND_FL as
// chattr +a), set or taken away; false when the file system refused.
inline bool setFileFlag(const QString &path, int flag, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | flag) : (flags & ~flag);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// A file's or folder's immutable flag, set or taken away; false when the file system refused.
inline bool setImmutable(const QString &path, bool on)
{
    return setFileFlag(path, FS_IMMUTABLE_FL, on);
}

class ImmutableFolder
{
public:
    explicit ImmutableFolder(const QString &path)
        : m_path(path)
    {
        m_ok = setImmutable(m_path, true);
    }
    ~ImmutableFolder()
    {
        if (m_ok)
            (void)setImmutable(m_path, false);  // nothing more to do if it is refused
    }
    ImmutableFolder(const ImmutableFolder &) = delete;
    ImmutableFolder &operator=(const ImmutableFolder &) = delete;

    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};
