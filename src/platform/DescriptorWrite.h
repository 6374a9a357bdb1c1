// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing all of a text to an open file descriptor, past the short writes and interruptions a
// write may meet.

#include <QByteArray>

class DescriptorWrite
{
public:
    // True once every byte is written; false at the first write that failed, with errno set to why.
    static bool writeAll(int fd, const QByteArray &bytes);
};
