// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReplacedFiles.h"

#include "CommitLock.h"
#include "CommitRecord.h"
#include "CutCommit.h"
#include "DescriptorWrite.h"
#include "LogCategories.h"
#include "RecordFolder.h"
#include "ReplacedFile.h"
#include "ReplacedLinks.h"
#include "SaveFailure.h"
#include "WriteFault.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdlib>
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

void ReplacedFiles::syncFolders() const
{
    QSet<QByteArray> folders;
    for (const ReplacedFile::Staged &staged : m_staged) {
        const int slash = staged.target.lastIndexOf('/');
        folders.insert(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : staged.target.left(slash));
    }
    for (const QByteArray &folder : qAsConst(folders)) {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A file system that cannot sync a folder (EINVAL) keeps its names as it can.
        if (::fsync(fd) != 0 && errno != EINVAL) {
            const int code = errno;  // read before the log line, which may set it
            qCWarning(lcPlatform).noquote()
                << "the folder" << folder << "could not be synced:" << ReplacedFile::errnoText(code);
        }
        ::close(fd);
    }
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

// Syncs each folder once; 0, or the errno of the first that failed (a file system that cannot sync
// a folder, EINVAL, keeps its names as it can). The log says which and why.
int syncEach(const QList<int> &folders, const QByteArray &recordFolder)
{
    QSet<int> done;
    for (const int fd : folders) {
        if (done.contains(fd))
            continue;
        done.insert(fd);
        if (WriteFault::syncFolder(fd) != 0 && errno != EINVAL) {
            const int code = errno;
            qCWarning(lcPlatform).noquote()
                << "a folder of a commit in" << recordFolder << "could not be synced:" << ReplacedFile::errnoText(code);
            return code;
        }
    }
    return 0;
}

}  // namespace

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
    // A reason is read before the files made for the commit go: they may be what filled the disk's
    // entries for files, which their removal frees.
    const auto reasonAt = [](int code, const QByteArray &target) {
        return SaveFailure::reasonOf(code, QFile::decodeName(target));
    };
    const auto failedBy = [&](int code, const QByteArray &target) {
        return failedWith(code, target, reasonAt(code, target));
    };

    // One file needs no backups and no record: a rename that fails leaves its target as it was.
    if (m_staged.size() <= 1) {
        const QList<ReplacedLinks::Look> looks = lookAtTargets();
        if (!m_staged.isEmpty()) {
            if (const int failure = ReplacedFile::renameInPlace(m_staged.first())) {
                const QByteArray target = m_staged.first().target;
                const SaveFailure::Reason reason = reasonAt(failure, target);
                removeStaged();
                return failedWith(failure, target, reason);
            }
            syncFolders();
        }
        return done(looks, stamps);
    }

    // The record's folder, and every file's name in it, reached without a link.
    QList<QByteArray> targets;
    for (const ReplacedFile::Staged &staged : qAsConst(m_staged))
        targets.append(staged.target);
    RecordFolder folder(CommitRecord::folderFor(targets));
    if (!folder.isOpen()) {
        const int code = errno;
        removeStaged();
        return failedBy(code, folder.path());
    }
    QList<CommitRecord::Entry> entries;
    QList<int> fileFolders;
    for (const ReplacedFile::Staged &staged : qAsConst(m_staged)) {
        CommitRecord::Entry entry;
        entry.target = RecordFolder::nameBelow(folder.path(), staged.target);
        const int holder = entry.target.isEmpty() ? -1 : folder.folderHolding(entry.target);
        if (holder < 0) {
            const QByteArray target = staged.target;
            qCWarning(lcPlatform).noquote() << "a file of a commit lies outside" << folder.path()
                                            << "or behind a link in it; nothing is written:" << target;
            removeStaged();
            return failedWith(EXDEV, target,
                              SaveFailure::named(SaveFailure::Reason::OutsideFolder, {QFile::decodeName(target)},
                                                 {QFile::decodeName(folder.path())}));
        }
        const QByteArray beside = RecordFolder::folderPartOf(entry.target);
        const QByteArray stagedName = staged.temporary.mid(staged.temporary.lastIndexOf('/') + 1);
        entry.staged = beside.isEmpty() ? stagedName : beside + '/' + stagedName;
        entry.stagedStamp = staged.stamp;
        entries.append(entry);
        fileFolders.append(holder);
    }

    // One commit at a time in the folder, across the program's copies: from before any record is
    // looked at until this one's is gone.
    const CommitLock lock(folder.fd(), CommitLock::Wait::Bounded);
    if (!lock.held()) {
        const QByteArray lockPath = folder.pathOf(CommitLock::kName);
        const SaveFailure::Reason reason = reasonAt(lock.error(), lockPath);
        removeStaged();
        if (lock.state() == CommitLock::State::Busy) {
            qCWarning(lcPlatform).noquote() << "another copy of the program kept" << folder.path() << "busy for"
                                            << CommitLock::waitBoundMs() << "ms; nothing is written";
            return failedWith(lock.error(), lockPath, SaveFailure::Reason::FolderBusy);
        }
        qCWarning(lcPlatform).noquote() << "the lock" << lockPath
                                        << "cannot be taken:" << ReplacedFile::errnoText(lock.error());
        if (lock.state() == CommitLock::State::InTheWay)
            return failedWith(lock.error(), lockPath,
                              SaveFailure::named(SaveFailure::Reason::InTheWay, {QFile::decodeName(lockPath)}));
        return failedWith(lock.error(), lockPath, reason);
    }
    if (!settleEarlier(folder, entries, &why))
        return false;

    // Backups, and what stood at each name before.
    const QByteArray record = folder.pathOf(CommitRecord::kName);
    const auto removeBackups = [&entries, &fileFolders] {
        for (int i = 0; i < entries.size(); ++i) {
            if (!entries.at(i).backup.isEmpty())
                ::unlinkat(fileFolders.at(i), RecordFolder::lastOf(entries.at(i).backup).constData(), 0);
        }
    };
    for (int i = 0; i < m_staged.size(); ++i) {
        const QByteArray target = m_staged.at(i).target;
        CommitRecord::Entry &entry = entries[i];
        const FileStamp original =
            FileStamp::ofEntry(fileFolders.at(i), RecordFolder::lastOf(entry.target).constData());
        Backup backup;
        if (!keep(target, &backup)) {
            const int code = errno;
            const SaveFailure::Reason reason = reasonAt(code, target);
            removeBackups();
            removeStaged();
            // A file that may not be changed is named: the user knows which of the files to mend.
            if (reason == SaveFailure::Reason::NotPermitted)
                return failedWith(code, target,
                                  SaveFailure::named(SaveFailure::Reason::NotPermitted, {QFile::decodeName(target)}));
            return failedWith(code, target, reason);
        }
        if (backup.path.isEmpty())
            continue;
        const QByteArray backupName = backup.path.mid(backup.path.lastIndexOf('/') + 1);
        const QByteArray beside = RecordFolder::folderPartOf(entry.target);
        entry.backup = beside.isEmpty() ? backupName : beside + '/' + backupName;
        entry.backupStamp = FileStamp::ofEntry(fileFolders.at(i), backupName.constData());
        entry.originalStamp = original.isValid() ? original : entry.backupStamp;
    }

    // Before the first move: what the commit replaces, with which backups, and the backups' and
    // staged files' names, lasting.
    if (!CommitRecord::write(folder, entries)) {
        const int code = errno;
        const SaveFailure::Reason reason = reasonAt(code, record);
        removeBackups();
        removeStaged();
        return failedWith(code, record, reason);
    }
    QList<int> beforeMoves = fileFolders;
    beforeMoves.prepend(folder.fd());
    if (const int code = syncEach(beforeMoves, folder.path())) {
        // Nothing moved: the record goes first, so that one that stays finds its files as named.
        if (CommitRecord::remove(folder) != 0) {
            CommitRecord::noteLeftInRun(folder.path());
            m_staged.clear();
        } else {
            removeBackups();
            removeStaged();
        }
        return failedBy(code, folder.path());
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
    QByteArray failedAt = moved < m_staged.size() ? m_staged.at(moved).target : folder.path();
    // Every file in place, and lasting, before the record goes: a power cut until then finds the
    // record and every new file in place, and the start finishes the commit.
    if (failure == 0)
        failure = syncEach(fileFolders, folder.path());
    if (failure != 0) {
        const SaveFailure::Reason reason = reasonAt(failure, failedAt);
        // Every file moved goes back, as a start would put it back.
        const CommitRecord::Cut undone = CutCommit::settle(folder, entries, CutCommit::Mode::Undo);
        m_staged.clear();  // what is left of them, the record names
        if (undone.recordStays != 0)
            CommitRecord::noteLeftInRun(folder.path());
        if (!undone.held.isEmpty()) {
            // The record stays with every backup and staged file it names: the next batch (or the
            // next start) puts the rest back.
            why = QStringLiteral("%1: %2; the files were put back in part")
                      .arg(QFile::decodeName(failedAt), ReplacedFile::errnoText(failure));
            SaveFailure::note(SaveFailure::named(SaveFailure::Reason::PartlyMade, undone.held, undone.keptAs));
            return false;
        }
        return failedWith(failure, failedAt, reason);
    }
    // The record goes before the backups: one that stays needs them, and the next batch (or start)
    // finds every new file in place and finishes the commit. Its removal is not synced: a record
    // that comes back after a power cut finds every file the staged one, and is finished.
    if (CommitRecord::remove(folder) != 0) {
        CommitRecord::noteLeftInRun(folder.path());
    } else {
        removeBackups();
    }
    return done(looks, stamps);
}

bool ReplacedFiles::settleEarlier(RecordFolder &folder, const QList<CommitRecord::Entry> &entries, QString *why)
{
    QList<CommitRecord::Entry> earlier;
    const CommitRecord::Found found = CommitRecord::read(folder, &earlier);
    if (found == CommitRecord::Found::Read) {
        // A commit cut short earlier (one of another copy that ended midway, or one whose undo failed
        // in this run): its record names the backups that hold its files' earlier versions.
        CommitRecord::Cut cut = CutCommit::settle(folder, earlier, CutCommit::Mode::Decide);
        cut.inThisRun = true;
        CommitRecord::noteCut(cut);
        if (cut.outcome == CommitRecord::Cut::Outcome::PartlyUndone) {
            removeStaged();
            *why = QStringLiteral("an earlier save cut short could not be undone");
            SaveFailure::note(SaveFailure::named(SaveFailure::Reason::PartlyMade, cut.held, cut.keptAs));
            return false;
        }
        // This commit's files were read before that one was undone: written now, they would undo
        // the undo. The user saves again, on what the files hold now.
        QStringList touched;
        for (const CommitRecord::Entry &entry : entries) {
            const QString path = QFile::decodeName(folder.pathOf(entry.target));
            if (cut.changed.contains(path) || cut.left.contains(path))
                touched.append(path);
        }
        if (!touched.isEmpty()) {
            removeStaged();
            *why = QStringLiteral("an earlier save cut short was undone first");
            SaveFailure::note(SaveFailure::named(SaveFailure::Reason::ChangedMeanwhile, touched));
            return false;
        }
    }
    // Anything at the record's name now (a folder, a file that may not be removed) stands in the way.
    if (CommitRecord::isThere(folder)) {
        const QByteArray record = folder.pathOf(CommitRecord::kName);
        qCWarning(lcPlatform).noquote() << "something that is not a record of the program's stands at" << record
                                        << "and cannot be removed; nothing is written";
        removeStaged();
        *why = QStringLiteral("%1 is in the way").arg(QFile::decodeName(record));
        SaveFailure::note(SaveFailure::named(SaveFailure::Reason::InTheWay, {QFile::decodeName(record)}));
        return false;
    }
    return true;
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
