// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One commit of several files at a time in a record folder (ReplacedFiles, CommitRecord), across the
// threads of this process (a mutex) and across every copy of the program that works in the folder:
// an advisory lock (flock) on a small file of its own in the folder, ".zelka-commit.lock". The lock
// ends with the process that holds it, however it ends, so a commit killed midway leaves its record
// free for the next start. A commit holds it from before it looks at any record until its own
// record is gone; a start takes it without waiting, and leaves a record alone whose lock another
// process holds (that commit is not cut short: it runs). The file is never removed (a lock file
// removed while another process waits on it would let two hold "the" lock); it is opened without
// following a link and only a plain file is taken for it.

#include <mutex>

class CommitLock
{
public:
    enum class Wait {
        None,    // a start's: the lock now, or not at all
        Bounded  // a commit's: another process's commit ends within the bound (waitBoundMs)
    };
    // Takes this process's turn, then the lock of the folder open as folder.
    CommitLock(int folder, Wait wait);
    // Releases both.
    ~CommitLock();
    CommitLock(const CommitLock &) = delete;
    CommitLock &operator=(const CommitLock &) = delete;

    enum class State {
        Held,
        Busy,      // another process holds it (past the bound, for a commit)
        InTheWay,  // something that is no plain file stands at the lock's name
        NoLock,    // the lock file cannot be opened or made (error() says why)
    };
    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // The errno value of the failure (EWOULDBLOCK when busy).
    int error() const { return m_error; }
    // Whether a process could hold the lock at all: false when no lock file is there and none can
    // be made (a read-only folder), so that a start may go on without it.
    bool anyoneCouldHold() const { return m_lockFileExists; }

    static constexpr char kName[] = ".zelka-commit.lock";
    // How long a commit waits for another process's commit, in milliseconds (tests shorten it).
    static int waitBoundMs();
    static void setWaitBoundMs(int ms);

private:
    std::unique_lock<std::mutex> m_turn;
    int m_fd = -1;
    State m_state = State::NoLock;
    int m_error = 0;
    bool m_lockFileExists = true;
};
