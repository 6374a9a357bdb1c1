// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file size limit a process may be started under (RLIMIT_FSIZE, "ulimit -f"). A write that would
// grow a file past it makes the kernel send SIGXFSZ, which ends the process unless it is handled.
// Handled, the write fails with EFBIG instead, as a write to a full disk fails, and every save of the
// program already meets that: the old file stays whole and the save says it failed.

class FileSizeLimit
{
public:
    // From now on a write past the limit fails and the process goes on. Both programs' entries call
    // it first. The signal is caught by a handler that does nothing, not ignored, so programs started
    // from this one get the signal's default again. False when the handler could not be installed.
    static bool failWritesPastIt();
};
