// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reader at a FIFO planted where the program writes: with one open, a write into the FIFO goes
// through without waiting, and what was written shows in what the reader drains.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

class FifoReader
{
public:
    // An empty path opens nothing: drain() then says nothing came.
    explicit FifoReader(const QString &path)
    {
        if (!path.isEmpty())
            m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~FifoReader() { close(); }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;

    bool isOpen() const { return m_fd >= 0; }

    // What was written into the FIFO (up to a line or two's worth); the reader is closed after.
    QByteArray drain()
    {
        QByteArray got;
        if (m_fd >= 0) {
            char buffer[256];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                got = QByteArray(buffer, int(n));
        }
        close();
        return got;
    }

private:
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int m_fd = -1;
};
