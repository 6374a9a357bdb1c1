// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommitRecord.h"

#include "LogCategories.h"
#include "ReplacedFile.h"
#include "WriteFault.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kFirstLine[] = "zelka-commit 1";
constexpr char kLastLine[] = "end";
// Far above any commit's record (a few files, each three paths).
constexpr qint64 kMaxRecordSize = 1024 * 1024;

QMutex stateMutex;
QString recordFolder;               // guarded by stateMutex
QList<CommitRecord::Cut> cutsSeen;  // guarded by stateMutex

bool exists(const QByteArray &path)
{
    struct stat st {
    };
    return ::lstat(path.constData(), &st) == 0;
}

QByteArray nameOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

// Whether path is a file of ours beside target: in its folder, named after it with the mark.
bool isOursBeside(const QByteArray &path, const QByteArray &target, const char *mark)
{
    if (CommitRecord::folderOf(path) != CommitRecord::folderOf(target))
        return false;
    const QByteArray prefix = "." + nameOf(target).left(200) + mark;
    const QByteArray name = nameOf(path);
    return name.startsWith(prefix) && name.size() == prefix.size() + 6;
}

bool isUsable(const CommitRecord::Entry &entry)
{
    return entry.target.startsWith('/') && !entry.target.contains('\0') && !entry.staged.contains('\0')
           && !entry.backup.contains('\0') && isOursBeside(entry.staged, entry.target, ReplacedFile::kTemporaryMark)
           && (entry.backup.isEmpty() || isOursBeside(entry.backup, entry.target, ReplacedFile::kBackupMark));
}

}  // namespace

void CommitRecord::setFolder(const QString &folder)
{
    QMutexLocker locker(&stateMutex);
    recordFolder = folder;
}

QByteArray CommitRecord::pathFor(const QByteArray &target)
{
    QMutexLocker locker(&stateMutex);
    const QByteArray folder = recordFolder.isEmpty() ? folderOf(target) : QFile::encodeName(recordFolder);
    return folder + '/' + kName;
}

QByteArray CommitRecord::folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

void CommitRecord::syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // A file system that cannot sync a folder (EINVAL) keeps its names as it can.
    if (::fsync(fd) != 0 && errno != EINVAL)
        qCWarning(lcPlatform).noquote() << "the folder" << folder << "could not be synced:" << errno;
    ::close(fd);
}

bool CommitRecord::write(const QByteArray &path, const QList<Entry> &entries)
{
    QByteArray text = QByteArray(kFirstLine) + '\n';
    for (const Entry &entry : entries)
        text += entry.target.toBase64() + ' ' + (entry.backup.isEmpty() ? QByteArray("-") : entry.backup.toBase64())
                + ' ' + entry.staged.toBase64() + '\n';
    text += QByteArray(kLastLine) + '\n';
    // A name of its own beside the record's place (created exclusively: nothing planted there is
    // written through), then renamed over whatever is at the record's name.
    QByteArray temporary = path + ReplacedFile::kTemporaryMark + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto fail = [&] {
        const int code = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        errno = code;
        return false;
    };
    if (!WriteFault::writeAll(fd, text) || WriteFault::fsync(fd) != 0)
        return fail();
    if (::close(fd) != 0 || WriteFault::rename(temporary.constData(), path.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        errno = code;
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

bool CommitRecord::remove(const QByteArray &path)
{
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return false;
    syncFolder(folderOf(path));
    return true;
}

bool CommitRecord::read(const QByteArray &path, QList<Entry> *entries)
{
    entries->clear();
    // Only a plain file of ours: a link at the name is not followed, a FIFO not waited on.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxRecordSize
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QList<QByteArray> lines = file.read(kMaxRecordSize + 1).split('\n');
    // The first line, the entries, "end" and the empty text after its line end.
    if (lines.size() < 4 || lines.first() != kFirstLine || lines.at(lines.size() - 2) != kLastLine
        || !lines.last().isEmpty())
        return false;
    for (int i = 1; i < lines.size() - 2; ++i) {
        const QList<QByteArray> fields = lines.at(i).split(' ');
        if (fields.size() != 3)
            return false;
        const auto decoded = [](const QByteArray &field, QByteArray *bytes) {
            const auto result = QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
            *bytes = result.decoded;
            return bool(result) && !bytes->isEmpty();
        };
        Entry entry;
        if (!decoded(fields.at(0), &entry.target) || !decoded(fields.at(2), &entry.staged)
            || (fields.at(1) != "-" && !decoded(fields.at(1), &entry.backup)) || !isUsable(entry))
            return false;
        entries->append(entry);
    }
    return true;
}

bool CommitRecord::finishCut(const QString &folder, Cut *cut)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + kName;
    if (!exists(path))
        return false;
    QList<Entry> entries;
    if (!read(path, &entries)) {
        // Nothing it names can be trusted; what a commit left goes with the start's clean-up.
        qCWarning(lcPlatform).noquote() << "a commit record that cannot be read is removed:" << path;
        if (::unlink(path.constData()) != 0)
            qCWarning(lcPlatform).noquote() << "it could not be removed:" << ReplacedFile::errnoText(errno);
        return false;
    }
    Cut found;
    // Every new file in place: no staged file left, and every backup there (a file put back has
    // lost its backup to its target).
    bool inPlace = true;
    for (const Entry &entry : qAsConst(entries)) {
        if (exists(entry.staged) || (entry.backup.isEmpty() ? !exists(entry.target) : !exists(entry.backup)))
            inPlace = false;
    }
    QSet<QByteArray> folders;
    if (inPlace) {
        found.outcome = Cut::Outcome::Finished;
        for (const Entry &entry : qAsConst(entries)) {
            folders.insert(folderOf(entry.target));
            if (!entry.backup.isEmpty())
                ::unlink(entry.backup.constData());
        }
    } else {
        for (int i = entries.size() - 1; i >= 0; --i) {
            const Entry &entry = entries.at(i);
            folders.insert(folderOf(entry.target));
            if (exists(entry.staged)) {
                // Never moved: the target holds what it held.
                ::unlink(entry.staged.constData());
                if (!entry.backup.isEmpty())
                    ::unlink(entry.backup.constData());
                continue;
            }
            bool back = true;
            if (entry.backup.isEmpty()) {
                back = !exists(entry.target) || WriteFault::putBack(nullptr, entry.target.constData()) == 0;
            } else if (exists(entry.backup)) {
                back = WriteFault::putBack(entry.backup.constData(), entry.target.constData()) == 0;
                // A backup that is the target's own link stays after the rename.
                if (back)
                    ::unlink(entry.backup.constData());
            }
            if (!back) {
                qCWarning(lcPlatform).noquote() << "a file of a commit cut short could not be put back:" << entry.target
                                                << ReplacedFile::errnoText(errno);
                found.outcome = Cut::Outcome::PartlyUndone;
                found.files.prepend(QFile::decodeName(entry.target));
                found.keptAs.prepend(QFile::decodeName(entry.backup));
            }
        }
    }
    for (const QByteArray &changed : qAsConst(folders))
        syncFolder(changed);
    if (found.outcome != Cut::Outcome::PartlyUndone && !remove(path))
        qCWarning(lcPlatform).noquote() << "the commit record could not be removed:" << path
                                        << ReplacedFile::errnoText(errno);
    qCInfo(lcPlatform).noquote() << "a commit of" << entries.size() << "files cut short was"
                                 << (found.outcome == Cut::Outcome::Finished ? "finished"
                                     : found.outcome == Cut::Outcome::Undone ? "undone"
                                                                             : "undone in part");
    if (cut)
        *cut = found;
    QMutexLocker locker(&stateMutex);
    cutsSeen.append(found);
    return true;
}

QList<CommitRecord::Cut> CommitRecord::takeCutsFound()
{
    QMutexLocker locker(&stateMutex);
    QList<CommitRecord::Cut> taken;
    taken.swap(cutsSeen);
    return taken;
}
