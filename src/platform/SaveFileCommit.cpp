// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFileCommit.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

void cancel(QIODevice &device)
{
    if (auto *save = qobject_cast<QSaveFile *>(&device))
        save->cancelWriting();
}

}  // namespace

bool SaveFileCommit::settle(QIODevice &device, QString *error)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file)
        return true;
    // A flush cut short by the disk or the size limit leaves no text in the device's error; the
    // system's own word for it is kept.
    errno = 0;
    if (!file->flush()) {
        const int code = errno;
        if (error)
            *error = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : file->errorString();
        cancel(device);
        return false;
    }
    // Some file systems tell of a full disk only when the bytes go down to it. One that cannot
    // sync a file says so, and that is no failure of the bytes.
    const int fd = file->handle();
    if (fd >= 0 && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOSYS) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        cancel(device);
        return false;
    }
    return true;
}

bool SaveFileCommit::commit(QSaveFile &file, QString *error)
{
    if (!settle(file, error))
        return false;
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
