// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells one state of a file on disk from another: the file's identity (device and inode),
// its size and its modification time to the nanosecond. A file replaced by a rename gets a new
// identity; a file rewritten in place gets a new time or size.

#include <cstdint>
#include <QByteArray>
#include <QString>

class FileStamp
{
public:
    FileStamp() = default;  // invalid

    // The stamp of the file at the path, following symbolic links; invalid when it does not exist.
    static FileStamp ofPath(const QString &path);
    // The stamp of an open file descriptor; invalid when it cannot be queried.
    static FileStamp ofDescriptor(int fd);
    // The stamp of the entry named in the folder open as folder, not followed if a link (a link has
    // a stamp of its own); invalid when there is none.
    static FileStamp ofEntry(int folder, const char *name);

    // The stamp as a line's word ("device:inode:size:seconds:nanoseconds"), and back: fromText gives
    // an invalid stamp for any other text.
    QByteArray toText() const;
    static FileStamp fromText(const QByteArray &text);
    uint64_t device() const { return m_device; }
    // The same stamp on the device `to` where it was on `from` (a file system mounted again under
    // another number keeps its inodes).
    FileStamp onDevice(uint64_t from, uint64_t to) const;

    bool isValid() const { return m_valid; }
    int64_t size() const { return m_size; }

    // Two invalid stamps are never equal: a missing file matches nothing.
    bool operator==(const FileStamp &other) const;
    bool operator!=(const FileStamp &other) const { return !(*this == other); }

private:
    static FileStamp fromParts(uint64_t device, uint64_t inode, int64_t size, int64_t mtimeSec, int64_t mtimeNsec);

    bool m_valid = false;
    uint64_t m_device = 0;
    uint64_t m_inode = 0;
    int64_t m_size = -1;
    int64_t m_mtimeSec = 0;
    int64_t m_mtimeNsec = 0;
};
