// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes every write that would grow a file past `limit` bytes (by default: at all) fail, for as
// long as it lives: RLIMIT_FSIZE, under which the write returns EFBIG instead of ending the process
// because the program's own entry has made it so (FileSizeLimit, called here as the entry calls
// it, and left in force as in the program). The tests run as root, where permissions do not bind;
// this is how they make a save fail. The limit holds for the whole process, so keep it around the
// one call that must fail.

#include "FileSizeLimit.h"

#include <sys/resource.h>

class NoFileGrowth
{
public:
    explicit NoFileGrowth(rlim_t limit = 0)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_previous) == 0 && FileSizeLimit::failWritesPastIt();
        rlimit limited = m_previous;
        limited.rlim_cur = limit;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~NoFileGrowth() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }
    NoFileGrowth(const NoFileGrowth &) = delete;
    NoFileGrowth &operator=(const NoFileGrowth &) = delete;

    // Whether the limit is in force.
    bool isActive() const { return m_ok; }

private:
    rlimit m_previous{};
    bool m_ok = false;
};

// Runs f with every file write limited to `bytes`, and returns what f returns.
template <class F>
auto withFileSizeLimit(rlim_t bytes, F f)
{
    NoFileGrowth limit(bytes);
    return f();
}
