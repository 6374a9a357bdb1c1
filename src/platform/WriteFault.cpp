// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteFault.h"

#include "DescriptorWrite.h"

#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

struct Fault {
    int callsBefore = -1;  // calls of the step still to run before it fails; -1: none set
    int error = 0;
};

QMutex faultMutex;
Fault faults[3];
WriteFault::Rule rule;

// Whether this call of the step fails; errno is then set to the fault's error.
bool fails(WriteFault::Step step)
{
    QMutexLocker locker(&faultMutex);
    Fault &fault = faults[int(step)];
    if (fault.callsBefore > 0) {
        --fault.callsBefore;
    } else if (fault.callsBefore == 0) {
        errno = fault.error;
        return true;
    }
    const WriteFault::Rule asked = step == WriteFault::Step::Sync ? WriteFault::Rule() : rule;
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
    faults[int(step)] = Fault{nth > 1 ? nth - 1 : 0, error};
}

void WriteFault::setRule(Rule newRule)
{
    QMutexLocker locker(&faultMutex);
    rule = std::move(newRule);
}

void WriteFault::clear()
{
    QMutexLocker locker(&faultMutex);
    for (Fault &fault : faults)
        fault = Fault();
}

bool WriteFault::writeAll(int fd, const QByteArray &bytes)
{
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
