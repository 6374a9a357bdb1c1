// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileStamp.h"

#include <QFile>
#include <QList>

#include <fcntl.h>
#include <sys/stat.h>

// The one place a stamp becomes valid: ofPath, ofDescriptor, ofEntry and fromText all end here on
// success, and onDevice keeps the validity it copies.
FileStamp FileStamp::fromParts(uint64_t device, uint64_t inode, int64_t size, int64_t mtimeSec, int64_t mtimeNsec)
{
    FileStamp stamp;
    stamp.m_valid = true;
    stamp.m_device = device;
    stamp.m_inode = inode;
    stamp.m_size = size;
    stamp.m_mtimeSec = mtimeSec;
    stamp.m_mtimeNsec = mtimeNsec;
    return stamp;
}

FileStamp FileStamp::ofPath(const QString &path)
{
    struct stat st {
    };
    const QByteArray encoded = QFile::encodeName(path);
    // stat follows a symbolic link, so a link is stamped as its target, and a link whose target is
    // missing gives an invalid stamp.
    if (encoded.isEmpty() || ::stat(encoded.constData(), &st) != 0)
        return FileStamp();
    return fromParts(st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    struct stat st {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return FileStamp();
    return fromParts(st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

bool FileStamp::operator==(const FileStamp &other) const
{
    // Both stamps must be valid and every field equal; a rewrite that keeps the size and the
    // modification time to the nanosecond still compares equal.
    return m_valid && other.m_valid && m_device == other.m_device && m_inode == other.m_inode && m_size == other.m_size
           && m_mtimeSec == other.m_mtimeSec && m_mtimeNsec == other.m_mtimeNsec;
}

FileStamp FileStamp::ofEntry(int folder, const char *name)
{
    struct stat st {
    };
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return FileStamp();
    return fromParts(st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}

QByteArray FileStamp::toText() const
{
    if (!m_valid)
        return QByteArray();
    // For example, device 2049, inode 12, size 300, seconds 10 and nanoseconds 5 give
    // "2049:12:300:10:5", which fromText reads back to the same stamp.
    return QByteArray::number(qulonglong(m_device)) + ':' + QByteArray::number(qulonglong(m_inode)) + ':'
           + QByteArray::number(qlonglong(m_size)) + ':' + QByteArray::number(qlonglong(m_mtimeSec)) + ':'
           + QByteArray::number(qlonglong(m_mtimeNsec));
}

FileStamp FileStamp::fromText(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 5)
        return FileStamp();
    bool ok[5] = {};
    // Digits only (the seconds may be before 1970): no plus, no blank, nothing a conversion skips.
    for (int i = 0; i < parts.size(); ++i) {
        // Only the seconds may start with a minus; it is left off just for this digit check, and
        // the whole part is converted below.
        const QByteArray digits = i == 3 && parts.at(i).startsWith('-') ? parts.at(i).mid(1) : parts.at(i);
        // A lone "-" is empty here and refused; twenty digits cap the length, and a value still
        // too large for its type fails the conversion below.
        if (digits.isEmpty() || digits.size() > 20)
            return FileStamp();
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return FileStamp();
        }
    }
    const qulonglong device = parts.at(0).toULongLong(&ok[0]);
    const qulonglong inode = parts.at(1).toULongLong(&ok[1]);
    const qlonglong size = parts.at(2).toLongLong(&ok[2]);
    const qlonglong seconds = parts.at(3).toLongLong(&ok[3]);
    const qlonglong nanoseconds = parts.at(4).toLongLong(&ok[4]);
    for (const bool each : ok) {
        if (!each)
            return FileStamp();
    }
    // Only the upper bound needs checking, since digits alone can never be negative: 1000000000 is
    // refused, 999999999 kept.
    if (nanoseconds >= 1000000000)
        return FileStamp();
    return fromParts(device, inode, size, seconds, nanoseconds);
}

FileStamp FileStamp::onDevice(uint64_t from, uint64_t to) const
{
    FileStamp moved = *this;
    // Only a valid stamp on from changes: device 40 with from 40 and to 41 becomes 41, while any
    // other device stays as it was.
    if (m_valid && m_device == from)
        moved.m_device = to;
    return moved;
}
