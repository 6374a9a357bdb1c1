// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacedFiles.h"

#include "CommitRecord.h"
#include "DescriptorWrite.h"
#include "LogCategories.h"
#include "ReplacedLinks.h"
#include "SaveFailure.h"
#include "WriteFault.h"

#include <QFile>
#include <QSet>

#include <mutex>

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

// A copy of a plain file's bytes under a free name of the pattern's kind, for a file system without
// hard links, with the file's owner, group and mode where the file system keeps them; false with
// errno set when it cannot be made (nothing is left behind).
bool copyTo(const QByteArray &target, const struct stat &of, QByteArray *pattern)
{
    const int source = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (source < 0)
        return false;
    QFile reader;
    if (!reader.open(source, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(source);
        errno = EIO;
        return false;
    }
    const QByteArray bytes = reader.readAll();
    if (reader.error() != QFileDevice::NoError) {
        errno = EIO;
        return false;
    }
    const int fd = WriteFault::makeTemporary(pattern->data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The owner before the mode (a change of owner clears the set-id bits); a file system that
    // keeps neither (vfat) refuses both, and the copy is kept all the same.
    (void)::fchown(fd, of.st_uid, of.st_gid);
    (void)::fchmod(fd, of.st_mode & 07777);
    if (!DescriptorWrite::writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        ::unlink(pattern->constData());
        errno = code;
        return false;
    }
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(pattern->constData());
        errno = code;
        return false;
    }
    return true;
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
        const int fd = WriteFault::makeTemporary(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(pattern.constData());
        // A hard link keeps the very file (a link at the target stays a link) and costs no room.
        if (WriteFault::link(target.constData(), pattern.constData()) == 0) {
            backup->path = pattern;
            return true;
        }
        const int code = errno;
        if (code == EEXIST)
            continue;  // taken meanwhile: another name
        // A file system without hard links (vfat and exFAT answer EPERM) or a file with too many
        // has its bytes copied. An immutable or append-only file can be neither linked nor
        // replaced, and any other failure (a folder that takes no new name, a disk error) is the
        // commit's: it fails here, before anything moved.
        const bool noLinks = code == EPERM || code == EMLINK || code == ENOTSUP || code == EOPNOTSUPP;
        if (!noLinks || !S_ISREG(st.st_mode) || isFrozen(target)) {
            errno = code;
            return false;
        }
        // A fresh name: the pattern above holds the name taken and given back.
        QByteArray copyName = backupName(target, ReplacedFile::kBackupMark);
        if (!copyTo(target, st, &copyName))
            return false;
        backup->path = copyName;
        return true;
    }
    errno = EEXIST;
    return false;
}

namespace {

// Commits of this process take turns at the record's name.
std::mutex commitMutex;

}  // namespace

void ReplacedFiles::syncFolders() const
{
    QSet<QByteArray> folders;
    for (const ReplacedFile::Staged &staged : m_staged)
        folders.insert(CommitRecord::folderOf(staged.target));
    for (const QByteArray &folder : qAsConst(folders))
        CommitRecord::syncFolder(folder);
}

bool ReplacedFiles::commit(QList<FileStamp> *stamps, QString *error)
{
    QString ignored;
    QString &why = error ? *error : ignored;
    why.clear();
    if (stamps)
        stamps->clear();
    const auto failedWith = [&](int code, const QByteArray &target, SaveFailure::Reason reason) {
        why = QStringLiteral("%1: %2").arg(QFile::decodeName(target), ReplacedFile::errnoText(code));
        SaveFailure::note(reason);
        return false;
    };
    const auto failedBy = [&](int code, const QByteArray &target) {
        return failedWith(code, target, SaveFailure::reasonOf(code));
    };

    // One file needs no backups and no record: a rename that fails leaves its target as it was.
    if (m_staged.size() <= 1) {
        const QList<ReplacedLinks::Look> looks = lookAtTargets();
        if (!m_staged.isEmpty()) {
            if (const int failure = ReplacedFile::renameInPlace(m_staged.first())) {
                const QByteArray target = m_staged.first().target;
                removeStaged();
                return failedBy(failure, target);
            }
            syncFolders();
        }
        return done(looks, stamps);
    }

    std::lock_guard<std::mutex> turn(commitMutex);
    const QByteArray record = CommitRecord::pathFor(m_staged.first().target);
    // A commit cut short earlier (one whose undo failed in this run) is undone first: its record
    // names the backups that hold its files' earlier versions.
    CommitRecord::Cut earlier;
    if (CommitRecord::finishCut(QFile::decodeName(CommitRecord::folderOf(record)), &earlier)
        && earlier.outcome == CommitRecord::Cut::Outcome::PartlyUndone) {
        removeStaged();
        why = QStringLiteral("an earlier save cut short could not be undone");
        SaveFailure::note(SaveFailure::named(SaveFailure::Reason::PartlyMade, earlier.files, earlier.keptAs));
        return false;
    }

    QList<Backup> backups;
    const auto removeBackups = [&backups](int from) {
        for (int i = from; i < backups.size(); ++i) {
            if (!backups.at(i).path.isEmpty())
                ::unlink(backups.at(i).path.constData());
        }
    };
    for (const ReplacedFile::Staged &staged : qAsConst(m_staged)) {
        Backup backup;
        if (!keep(staged.target, &backup)) {
            const int code = errno;
            const QByteArray target = staged.target;  // the list goes below
            // Told before the files made for the commit go, which frees the entries they took.
            const SaveFailure::Reason reason = SaveFailure::reasonOf(code, QFile::decodeName(target));
            removeBackups(0);
            removeStaged();
            // A file that may not be changed is named: the user knows which of the files to mend.
            if (reason == SaveFailure::Reason::NotPermitted)
                return failedWith(code, target,
                                  SaveFailure::named(SaveFailure::Reason::NotPermitted, {QFile::decodeName(target)}));
            return failedWith(code, target, reason);
        }
        backups.append(backup);
    }

    // Before the first move: what the commit replaces, and with which backups, lasting.
    QList<CommitRecord::Entry> entries;
    for (int i = 0; i < m_staged.size(); ++i)
        entries.append({m_staged.at(i).target, backups.at(i).path, m_staged.at(i).temporary});
    if (!CommitRecord::write(record, entries)) {
        const int code = errno;
        const SaveFailure::Reason reason = SaveFailure::reasonOf(code, QFile::decodeName(record));
        removeBackups(0);
        removeStaged();
        return failedWith(code, record, reason);
    }

    // What stands at each name before its file goes there: a link replaced is named to the user
    // once every file is in place.
    const QList<ReplacedLinks::Look> looks = lookAtTargets();
    int moved = 0;
    int failure = 0;
    for (; moved < m_staged.size(); ++moved) {
        if ((failure = ReplacedFile::renameInPlace(m_staged.at(moved))) != 0)
            break;
    }
    if (failure != 0) {
        const QByteArray target = m_staged.at(moved).target;
        // Put back what was moved already, latest first.
        QStringList held;
        QStringList keptAs;
        for (int i = moved - 1; i >= 0; --i) {
            const QByteArray &placed = m_staged.at(i).target;
            const Backup &backup = backups.at(i);
            const bool back = backup.path.isEmpty()
                                  ? WriteFault::putBack(nullptr, placed.constData()) == 0
                                  : WriteFault::putBack(backup.path.constData(), placed.constData()) == 0;
            if (!back) {
                qCWarning(lcPlatform).noquote()
                    << "a file written with others could not be put back:" << placed << ReplacedFile::errnoText(errno);
                held.prepend(QFile::decodeName(placed));
                keptAs.prepend(QFile::decodeName(backup.path));
            }
        }
        syncFolders();
        if (!held.isEmpty()) {
            // The record stays with every backup and staged file it names: the next start (or
            // the next commit) puts the rest back.
            m_staged.clear();
            why = QStringLiteral("%1: %2; the files were put back in part")
                      .arg(QFile::decodeName(target), ReplacedFile::errnoText(failure));
            SaveFailure::note(SaveFailure::named(SaveFailure::Reason::PartlyMade, held, keptAs));
            return false;
        }
        if (!CommitRecord::remove(record))
            qCWarning(lcPlatform).noquote()
                << "the commit record could not be removed:" << record << ReplacedFile::errnoText(errno);
        removeBackups(moved);
        m_staged.erase(m_staged.begin(), m_staged.begin() + moved);
        removeStaged();
        return failedBy(failure, target);
    }
    // Every file in place, and lasting, before the record goes: a power cut until then finds the
    // record and every new file in place, and the start finishes the commit.
    syncFolders();
    // A record that stays needs its backups: the next start (or commit) finds every new file in
    // place and every backup there, and finishes the commit by removing them.
    if (CommitRecord::remove(record))
        removeBackups(0);
    else
        qCWarning(lcPlatform).noquote() << "the commit record could not be removed:" << record
                                        << ReplacedFile::errnoText(errno);
    return done(looks, stamps);
}

QList<ReplacedLinks::Look> ReplacedFiles::lookAtTargets() const
{
    QList<ReplacedLinks::Look> looks;
    for (const ReplacedFile::Staged &staged : qAsConst(m_staged))
        looks.append(ReplacedLinks::Look(staged.target));
    return looks;
}

bool ReplacedFiles::done(const QList<ReplacedLinks::Look> &looks, QList<FileStamp> *stamps)
{
    for (const ReplacedLinks::Look &look : looks)
        look.noteReplaced();
    if (stamps) {
        for (const ReplacedFile::Staged &staged : qAsConst(m_staged))
            stamps->append(staged.stamp);
    }
    m_staged.clear();
    return true;
}
