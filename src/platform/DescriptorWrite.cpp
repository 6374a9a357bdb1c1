// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescriptorWrite.h"

#include <cerrno>
#include <unistd.h>

// Each pass writes what is still left; a short write returns fewer bytes than asked, and the next
// pass starts right after them.
bool DescriptorWrite::writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t done = ::write(fd, p, left);
        if (done < 0) {
            // An interrupted write is simply tried again; any other failure returns at once,
            // leaving errno for the caller.
            if (errno == EINTR)
                continue;
            return false;
        }
        p += done;
        left -= size_t(done);
    }
    return true;
}
