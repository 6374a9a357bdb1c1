// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads what is left of an open device, but never more than one byte past a limit, so that a caller
// tells a file over its limit from one at it. Memory is taken by what the device holds, not by the
// limit: a small file costs its own size, whatever the limit allows.

#include <QByteArray>

class QIODevice;

class BoundedRead
{
public:
    // At most maxSize + 1 bytes from the device's position on; fewer when it ends before.
    static QByteArray upTo(QIODevice &device, qint64 maxSize);
};
