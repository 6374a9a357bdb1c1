// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommitLock.h"

#include <QElapsedTimer>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Commits of this process take turns at a folder's record.
std::mutex processTurn;

// A commit takes milliseconds; one that syncs through a slow disk a few seconds.
std::atomic<int> waitBound{10000};

bool refusedForWriting(int code)
{
    return code == EACCES || code == EPERM || code == EROFS;
}

}  // namespace

int CommitLock::waitBoundMs()
{
    return waitBound.load();
}

void CommitLock::setWaitBoundMs(int ms)
{
    waitBound.store(ms);
}

CommitLock::CommitLock(int folder, Wait wait)
    : m_turn(processTurn)
{
    // Made where missing; where it may not be written (an immutable one, a read-only folder) it is
    // locked as read, which an advisory lock allows. O_NONBLOCK: a FIFO there is not waited on.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    m_fd = ::openat(folder, kName, O_RDWR | O_CREAT | flags, 0600);
    if (m_fd < 0 && refusedForWriting(errno)) {
        const int code = errno;
        m_fd = ::openat(folder, kName, O_RDONLY | flags);
        if (m_fd < 0 && errno == ENOENT) {
            m_lockFileExists = false;
            errno = code;
        }
    }
    if (m_fd < 0) {
        m_error = errno;
        m_state = m_error == ELOOP || m_error == EISDIR || m_error == ENXIO ? State::InTheWay : State::NoLock;
        return;
    }
    struct stat st {
    };
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_error = EISDIR;
        m_state = State::InTheWay;
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    QElapsedTimer waited;
    waited.start();
    int pause = 1;
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || wait == Wait::None || waited.elapsed() >= waitBound.load()) {
            m_error = errno;
            m_state = errno == EWOULDBLOCK ? State::Busy : State::NoLock;
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        // Another copy's commit: its end is not signalled across processes, so it is looked for
        // again, soon at first, then every 20 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        pause = pause < 20 ? pause * 2 : 20;
    }
}

CommitLock::~CommitLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the last descriptor of the open file releases its lock
}
