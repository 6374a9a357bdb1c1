// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteFault.h"

#include "DescriptorWrite.h"

#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// callsBefore counts down once per call of its step. Once it reaches 0, that call and every later
// one fail, until set or clear replaces it.
struct Fault {
    int callsBefore = -1;  // calls of the step still to run before it fails; -1: none set
    int error = 0;
};

// Assumes Mode is the last enumerator: a step added after it would index past the end of faults.
constexpr int kSteps = int(WriteFault::Step::Mode) + 1;

// Guards faults, rule and watch alike.
QMutex faultMutex;
Fault faults[kSteps];
WriteFault::Rule rule;
WriteFault::Watch watch;

// Whether this call of the step fails; errno is then set to the fault's error.
bool fails(WriteFault::Step step)
{
    QMutexLocker locker(&faultMutex);
    const WriteFault::Watch told = watch;
    if (told) {
        // The watch is copied under the lock and then called unlocked, so a watch may itself call
        // set, setRule or setWatch without deadlocking.
        locker.unlock();
        told(step);
        locker.relock();
    }
    Fault &fault = faults[int(step)];
    // For example, set(step, 3, EIO) stores 2. The first two calls bring it to 0 and run; the
    // third call and every later one fail with EIO.
    if (fault.callsBefore > 0) {
        --fault.callsBefore;
    } else if (fault.callsBefore == 0) {
        errno = fault.error;
        return true;
    }
    // The rule is consulted only for writes and renames, and only after the fixed fault has let
    // the call through. It is copied so that it runs unlocked.
    const bool asks = step == WriteFault::Step::Write || step == WriteFault::Step::Rename;
    const WriteFault::Rule asked = asks ? rule : WriteFault::Rule();
    locker.unlock();
    if (const int error = asked ? asked(step) : 0) {
        errno = error;
        return true;
    }
    return false;
}

}  // namespace

void WriteFault::set(Step step, int nth, int error)
{
    QMutexLocker locker(&faultMutex);
    // Any nth of 1 or less, 0 and negatives included, stores 0, so the very next call fails.
    faults[int(step)] = Fault{nth > 1 ? nth - 1 : 0, error};
}

void WriteFault::setRule(Rule newRule)
{
    QMutexLocker locker(&faultMutex);
    rule = std::move(newRule);
}

void WriteFault::setWatch(Watch newWatch)
{
    QMutexLocker locker(&faultMutex);
    watch = std::move(newWatch);
}

void WriteFault::clear()
{
    QMutexLocker locker(&faultMutex);
    for (Fault &fault : faults)
        fault = Fault();
}

bool WriteFault::writeAll(int fd, const QByteArray &bytes)
{
    // Short-circuits: a failed step never reaches DescriptorWrite.
    return !fails(Step::Write) && DescriptorWrite::writeAll(fd, bytes);
}

int WriteFault::fsync(int fd)
{
    return fails(Step::Sync) ? -1 : ::fsync(fd);
}

int WriteFault::rename(const char *from, const char *to)
{
    return fails(Step::Rename) ? -1 : std::rename(from, to);
}

int WriteFault::renameAt(int fromFolder, const char *from, int toFolder, const char *to)
{
    return fails(Step::Rename) ? -1 : ::renameat(fromFolder, from, toFolder, to);
}

int WriteFault::link(const char *from, const char *to)
{
    // Both paths are resolved against the current folder, and with flags 0 a symbolic link at from
    // is linked itself, not followed.
    return fails(Step::Link) ? -1 : ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int WriteFault::makeTemporary(char *pattern, int flags)
{
    // When the fault fires, mkostemp is not called and the Xs in pattern stay as they were.
    return fails(Step::TemporaryName) ? -1 : ::mkostemp(pattern, flags);
}

int WriteFault::putBack(int folder, const char *from, const char *to)
{
    if (fails(Step::PutBack))
        return -1;
    return from ? ::renameat(folder, from, folder, to) : ::unlinkat(folder, to, 0);
}

int WriteFault::syncFolder(int fd)
{
    return fails(Step::FolderSync) ? -1 : ::fsync(fd);
}

int WriteFault::removeRecord(int folder, const char *name)
{
    return fails(Step::RecordRemoval) ? -1 : ::unlinkat(folder, name, 0);
}

int WriteFault::setMode(int fd, mode_t mode)
{
    return fails(Step::Mode) ? -1 : ::fchmod(fd, mode);
}
