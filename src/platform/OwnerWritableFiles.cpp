// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnerWritableFiles.h"

#include <mutex>

#include <sys/stat.h>

namespace {

std::mutex s_mutex;
int s_holders = 0;   // guarded by s_mutex
mode_t s_umask = 0;  // the umask before the first holder, guarded by s_mutex

}  // namespace

OwnerWritableFiles::OwnerWritableFiles()
{
    const std::lock_guard<std::mutex> locker(s_mutex);
    if (s_holders++ == 0) {
        s_umask = ::umask(0);
        ::umask(s_umask & ~mode_t(S_IRUSR | S_IWUSR));
    }
}

OwnerWritableFiles::~OwnerWritableFiles()
{
    const std::lock_guard<std::mutex> locker(s_mutex);
    if (--s_holders == 0)
        ::umask(s_umask);
}
