// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFileCommit.h"

#include "DescriptorWrite.h"
#include "SaveFailure.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void cancel(QIODevice &device)
{
    if (auto *save = qobject_cast<QSaveFile *>(&device))
        save->cancelWriting();
}

// A failure of the file: noted with the system's error where one is known (errno is cleared
// before each call of Qt whose failure it may tell). A flush cut short by the disk or the size
// limit leaves no text in the device's error: the system's own word for it is kept.
bool fail(QIODevice &device, int code, QString *error)
{
    if (error)
        *error = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : device.errorString();
    SaveFailure::note(code);
    cancel(device);
    return false;
}

}  // namespace

bool SaveFileCommit::write(QIODevice &device, const QByteArray &bytes, QString *error)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0) {
        errno = 0;
        if (device.write(bytes) != bytes.size())
            return fail(device, errno, error);
        return true;
    }
    // Whatever waits in the buffer goes first, so that the bytes stay in order.
    errno = 0;
    if (!file->flush())
        return fail(device, errno, error);
    if (!DescriptorWrite::writeAll(file->handle(), bytes)) {
        const int code = errno;
        return fail(device, code, error);
    }
    return true;
}

bool SaveFileCommit::settle(QIODevice &device, QString *error)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file)
        return true;
    errno = 0;
    if (!file->flush())
        return fail(device, errno, error);
    // Some file systems tell of a full disk only when the bytes go down to it. One that cannot
    // sync a file says so, and that is no failure of the bytes.
    const int fd = file->handle();
    if (fd >= 0 && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOSYS) {
        const int code = errno;
        return fail(device, code, error);
    }
    return true;
}

bool SaveFileCommit::replacesItsName(const QIODevice &device)
{
    const auto *save = qobject_cast<const QSaveFile *>(&device);
    if (!save)
        return true;
    const QFileInfo name(save->fileName());
    struct stat st {
    };
    if (::lstat(QFile::encodeName(name.absoluteFilePath()).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return false;
    // The new file is made beside the file the commit replaces: "<name>.XXXXXX", or an unnamed one
    // ("#<inode> (deleted)") in its folder.
    const int fd = save->handle();
    if (fd < 0)
        return false;
    char buffer[PATH_MAX + 32];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(proc.constData(), buffer, sizeof buffer - 1);
    if (length <= 0)
        return false;
    QByteArray made(buffer, int(length));
    if (made.endsWith(" (deleted)"))
        made.chop(10);
    const int slash = made.lastIndexOf('/');
    const QByteArray madeIn = made.left(slash);
    const QByteArray madeName = made.mid(slash + 1);
    if (madeIn != QFile::encodeName(QFileInfo(name.absolutePath()).canonicalFilePath()))
        return false;
    const QByteArray prefix = QFile::encodeName(name.fileName()) + '.';
    return madeName.startsWith('#') || (madeName.startsWith(prefix) && madeName.size() == prefix.size() + 6);
}
