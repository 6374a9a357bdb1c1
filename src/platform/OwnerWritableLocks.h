// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one lives, the files this process creates get the owner's read and write bits whatever the
// umask, so that a lock made meanwhile is one its owner can read and write (under a umask of 0222 or
// 0277 QLockFile would make a lock its own owner may not write). The umask is the process's: its
// owner bits are cleared while the first one lives and the umask is given back when the last one
// goes. Held around the call that makes a lock, and no longer.

class OwnerWritableLocks
{
public:
    OwnerWritableLocks();
    ~OwnerWritableLocks();
    OwnerWritableLocks(const OwnerWritableLocks &) = delete;
    OwnerWritableLocks &operator=(const OwnerWritableLocks &) = delete;
};
