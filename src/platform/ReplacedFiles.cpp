// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacedFiles.h"

#include "DescriptorWrite.h"
#include "LogCategories.h"
#include "ReplacedLinks.h"
#include "SaveFailure.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A free name beside the target for its backup (".<name>.zelka-keep-XXXXXX"); the file made to
// hold the name is removed again, so that link() can take it.
QByteArray backupName(const QByteArray &target, const char *mark)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray name = slash < 0 ? target : target.mid(slash + 1);
    return folder + "/." + name.left(200) + mark + "XXXXXX";
}

// A copy of a plain file's bytes under the pattern's name, for a file system without hard links.
bool copyTo(const QByteArray &target, QByteArray *pattern)
{
    QFile source(QFile::decodeName(target));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        errno = EIO;
        return false;
    }
    const int fd = ::mkostemp(pattern->data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!DescriptorWrite::writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        ::unlink(pattern->constData());
        errno = code;
        return false;
    }
    return ::close(fd) == 0;
}

// Whether the file may not be changed or replaced, whoever asks (chattr +i or +a).
bool isFrozen(const QByteArray &target)
{
    const int fd = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool frozen = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(fd);
    return frozen;
}

}  // namespace

ReplacedFiles::~ReplacedFiles()
{
    removeStaged();
}

void ReplacedFiles::removeStaged()
{
    for (const ReplacedFile::Staged &staged : qAsConst(m_staged))
        ::unlink(staged.temporary.constData());
    m_staged.clear();
}

bool ReplacedFiles::add(const QString &target, const QByteArray &bytes, QString *error)
{
    QString ignored;
    ReplacedFile::Staged staged;
    if (!ReplacedFile::stage(target, bytes, &staged, error ? error : &ignored)) {
        // Whole or nothing: what was written for the others goes too.
        removeStaged();
        return false;
    }
    m_staged.append(staged);
    return true;
}

bool ReplacedFiles::keep(const QByteArray &target, Backup *backup)
{
    backup->path.clear();
    struct stat st {
    };
    if (::lstat(target.constData(), &st) != 0)
        return errno == ENOENT;  // nothing to keep: putting it back means removing the new file
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray pattern = backupName(target, ReplacedFile::kBackupMark);
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(pattern.constData());
        // A hard link keeps the very file (a link at the target stays a link) and costs no room.
        if (::linkat(AT_FDCWD, target.constData(), AT_FDCWD, pattern.constData(), 0) == 0) {
            backup->path = pattern;
            return true;
        }
        const int code = errno;
        if (code == EEXIST)
            continue;  // taken meanwhile: another name
        // An immutable or append-only file can be neither linked nor replaced: the commit fails
        // here, before anything moved. So does a folder that takes no new name.
        if (!S_ISREG(st.st_mode) || isFrozen(target) || code == EACCES || code == ENOSPC || code == EDQUOT
            || code == EROFS) {
            errno = code;
            return false;
        }
        // A file system without hard links (EPERM there) or a file with too many: a copy of the bytes.
        if (copyTo(target, &pattern)) {
            backup->path = pattern;
            return true;
        }
        return false;
    }
    errno = EEXIST;
    return false;
}

bool ReplacedFiles::commit(QList<FileStamp> *stamps, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    why.clear();
    if (stamps)
        stamps->clear();
    const auto failedBy = [&](int code, const QByteArray &target) {
        why = QStringLiteral("%1: %2").arg(QFile::decodeName(target), ReplacedFile::errnoText(code));
        SaveFailure::note(code);
        return false;
    };

    // One file needs no backups: a rename that fails leaves its target as it was.
    QList<Backup> backups;
    if (m_staged.size() > 1) {
        for (const ReplacedFile::Staged &staged : qAsConst(m_staged)) {
            Backup backup;
            if (!keep(staged.target, &backup)) {
                const int code = errno;
                for (const Backup &kept : qAsConst(backups)) {
                    if (!kept.path.isEmpty())
                        ::unlink(kept.path.constData());
                }
                removeStaged();
                return failedBy(code, staged.target);
            }
            backups.append(backup);
        }
    }

    // What stands at each name before its file goes there: a link replaced is named to the user
    // once every file is in place.
    QList<ReplacedLinks::Look> looks;
    for (const ReplacedFile::Staged &staged : qAsConst(m_staged))
        looks.append(ReplacedLinks::Look(staged.target));
    int moved = 0;
    int failure = 0;
    for (; moved < m_staged.size(); ++moved) {
        if ((failure = ReplacedFile::renameInPlace(m_staged.at(moved))) != 0)
            break;
    }
    if (failure != 0) {
        const QByteArray target = m_staged.at(moved).target;
        // Put back what was moved already, latest first.
        for (int i = moved - 1; i >= 0; --i) {
            const QByteArray &placed = m_staged.at(i).target;
            const Backup &backup = backups.at(i);
            const bool back = backup.path.isEmpty() ? ::unlink(placed.constData()) == 0
                                                    : ::rename(backup.path.constData(), placed.constData()) == 0;
            if (!back)
                qCWarning(lcPlatform).noquote()
                    << "a file written with others could not be put back:" << placed << ReplacedFile::errnoText(errno);
        }
        for (int i = moved; i < backups.size(); ++i) {
            if (!backups.at(i).path.isEmpty())
                ::unlink(backups.at(i).path.constData());
        }
        m_staged.erase(m_staged.begin(), m_staged.begin() + moved);
        removeStaged();
        return failedBy(failure, target);
    }
    for (const Backup &backup : qAsConst(backups)) {
        if (!backup.path.isEmpty())
            ::unlink(backup.path.constData());
    }
    for (const ReplacedLinks::Look &look : qAsConst(looks))
        look.noteReplaced();
    if (stamps) {
        for (const ReplacedFile::Staged &staged : qAsConst(m_staged))
            stamps->append(staged.stamp);
    }
    m_staged.clear();
    return true;
}
