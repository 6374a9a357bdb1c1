// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one lives, the files this process creates get the owner's read and write bits whatever the
// umask, so that a lock or a local socket made meanwhile is one its owner can read and write (under a
// umask of 0222 or 0277 QLockFile would make a lock its own owner may not write, and a later copy
// could not connect to the running copy's socket). The umask is the process's: its owner bits are
// cleared while the first one lives and the umask is given back when the last one goes. Held around
// the call that makes a lock or a socket, and no longer.

class OwnerWritableFiles
{
public:
    OwnerWritableFiles();
    ~OwnerWritableFiles();
    OwnerWritableFiles(const OwnerWritableFiles &) = delete;
    OwnerWritableFiles &operator=(const OwnerWritableFiles &) = delete;
};
