// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundedRead.h"

#include <QIODevice>

QByteArray BoundedRead::upTo(QIODevice &device, qint64 maxSize)
{
    const qint64 limit = qMax<qint64>(maxSize, 0) + 1;
    QByteArray bytes;
    // A file tells its size; a device that does not (a pipe, a file of the kernel's) grows the
    // bytes as they come.
    if (!device.isSequential()) {
        const qint64 left = device.size() - device.pos();
        if (left > 0)
            bytes.reserve(int(qMin(left, limit)));
    }
    char buffer[16384];
    while (bytes.size() < limit) {
        const qint64 got = device.read(buffer, qMin<qint64>(qint64(sizeof buffer), limit - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(buffer, int(got));
    }
    return bytes;
}
