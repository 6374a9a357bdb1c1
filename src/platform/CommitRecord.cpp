// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommitRecord.h"

#include "CommitLock.h"
#include "CutCommit.h"
#include "LogCategories.h"
#include "RecordFolder.h"
#include "ReplacedFile.h"
#include "WriteFault.h"

#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kFirstWord[] = "zelka-commit";
constexpr char kVersion[] = "2";
constexpr char kLastLine[] = "end";
// Far above any commit's record (a few files, each three names and three stamps).
constexpr qint64 kMaxRecordSize = 1024 * 1024;

QMutex stateMutex;
QString recordFolder;                  // guarded by stateMutex
QList<CommitRecord::Cut> cutsSeen;     // guarded by stateMutex
QSet<QByteArray> leftInRun;            // guarded by stateMutex
std::function<void()> onCutInThisRun;  // guarded by stateMutex

// Whether name is a file of ours beside target: in its folder, named after it with the mark and
// six letters or digits (the start of the target's name as the staging cut it).
bool isOursBeside(const QByteArray &name, const QByteArray &target, const char *mark)
{
    if (RecordFolder::folderPartOf(name) != RecordFolder::folderPartOf(target))
        return false;
    const QByteArray leaf = RecordFolder::lastOf(name);
    const QByteArray targetLeaf = RecordFolder::lastOf(target);
    const int markAt = leaf.lastIndexOf(mark);
    if (!leaf.startsWith('.') || markAt < 2 || leaf.size() != markAt + int(std::strlen(mark)) + 6)
        return false;
    const QByteArray cut = leaf.mid(1, markAt - 1);
    if (cut.size() > 200 || !targetLeaf.startsWith(cut) || (cut.size() < targetLeaf.size() && cut.size() < 190))
        return false;
    for (const char c : leaf.right(6)) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

bool isUsable(const CommitRecord::Entry &entry)
{
    const bool hasBackup = !entry.backup.isEmpty();
    return RecordFolder::isName(entry.target) && RecordFolder::isName(entry.staged)
           && (!hasBackup || RecordFolder::isName(entry.backup))
           && isOursBeside(entry.staged, entry.target, ReplacedFile::kTemporaryMark)
           && (!hasBackup || isOursBeside(entry.backup, entry.target, ReplacedFile::kBackupMark))
           && entry.stagedStamp.isValid() && entry.backupStamp.isValid() == hasBackup
           && entry.originalStamp.isValid() == hasBackup;
}

QByteArray stampText(const FileStamp &stamp)
{
    return stamp.isValid() ? stamp.toText() : QByteArray("-");
}

// The device number of the folder's file system; 0 when it cannot be read.
quint64 deviceOf(int fd)
{
    struct stat st {
    };
    return ::fstat(fd, &st) == 0 ? quint64(st.st_dev) : 0;
}

// Removes a record that cannot be trusted (not followed if a link).
void removeRefused(RecordFolder &folder)
{
    if (::unlinkat(folder.fd(), CommitRecord::kName, 0) != 0 && errno != ENOENT) {
        const int code = errno;  // read before the log line, which may set it
        qCWarning(lcPlatform).noquote() << "it could not be removed:" << ReplacedFile::errnoText(code);
    }
}

}  // namespace

void CommitRecord::setFolder(const QString &folder)
{
    QMutexLocker locker(&stateMutex);
    recordFolder = folder;
}

QByteArray CommitRecord::folderFor(const QList<QByteArray> &targets)
{
    QMutexLocker locker(&stateMutex);
    return recordFolder.isEmpty() ? RecordFolder::commonFolder(targets) : QFile::encodeName(recordFolder);
}

bool CommitRecord::isThere(RecordFolder &folder)
{
    struct stat st {
    };
    return ::fstatat(folder.fd(), kName, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool CommitRecord::write(RecordFolder &folder, const QList<Entry> &entries)
{
    QByteArray text = QByteArray(kFirstWord) + ' ' + kVersion + ' ' + QByteArray::number(deviceOf(folder.fd())) + '\n';
    for (const Entry &entry : entries)
        text += entry.target.toBase64() + ' ' + (entry.backup.isEmpty() ? QByteArray("-") : entry.backup.toBase64())
                + ' ' + entry.staged.toBase64() + ' ' + stampText(entry.stagedStamp) + ' '
                + stampText(entry.backupStamp) + ' ' + stampText(entry.originalStamp) + '\n';
    text += QByteArray(kLastLine) + '\n';
    // A name of its own beside the record's place (created exclusively: nothing planted there is
    // written through), then renamed over whatever is at the record's name.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        temporary = QByteArray(kName) + ReplacedFile::kTemporaryMark;
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        fd = ::openat(folder.fd(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const auto failed = [&](int code) {
        ::unlinkat(folder.fd(), temporary.constData(), 0);
        errno = code;
        return false;
    };
    if (!WriteFault::writeAll(fd, text) || WriteFault::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(code);
    }
    if (::close(fd) != 0)
        return failed(errno);
    if (WriteFault::renameAt(folder.fd(), temporary.constData(), folder.fd(), kName) != 0)
        return failed(errno);
    return true;
}

int CommitRecord::remove(RecordFolder &folder)
{
    if (WriteFault::removeRecord(folder.fd(), kName) == 0 || errno == ENOENT)
        return 0;
    const int code = errno;  // read before the log line, which may set it
    qCWarning(lcPlatform).noquote() << "the commit record" << folder.pathOf(kName)
                                    << "could not be removed:" << ReplacedFile::errnoText(code);
    return code;
}

CommitRecord::Found CommitRecord::read(RecordFolder &folder, QList<Entry> *entries)
{
    entries->clear();
    if (!isThere(folder))
        return Found::None;
    const auto refused = [&folder, entries](const char *why) {
        qCWarning(lcPlatform).noquote() << "a commit record that cannot be trusted is removed:" << folder.pathOf(kName)
                                        << why;
        entries->clear();
        removeRefused(folder);
        return Found::Refused;
    };
    // Only a plain file of ours: a link at the name is not followed, a FIFO not waited on.
    const int fd = ::openat(folder.fd(), kName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refused("(it cannot be opened as a file)");
    QFile file;
    struct stat st {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxRecordSize
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused("(it is no file of the program's)");
    }
    const QList<QByteArray> lines = file.read(kMaxRecordSize + 1).split('\n');
    file.close();
    // The first line, the entries, "end" and the empty text after its line end.
    if (lines.size() < 4 || lines.at(lines.size() - 2) != kLastLine || !lines.last().isEmpty())
        return refused("(it is not whole)");
    const QList<QByteArray> first = lines.first().split(' ');
    bool deviceRead = false;
    const quint64 device = first.size() == 3 ? first.at(2).toULongLong(&deviceRead) : 0;
    if (first.size() != 3 || first.at(0) != kFirstWord || first.at(1) != kVersion || !deviceRead)
        return refused("(it is not a record this version reads)");
    // A file system mounted again under another number keeps its inodes.
    const quint64 deviceNow = deviceOf(folder.fd());
    for (int i = 1; i < lines.size() - 2; ++i) {
        const QList<QByteArray> fields = lines.at(i).split(' ');
        if (fields.size() != 6)
            return refused("(a line is not whole)");
        const auto decoded = [](const QByteArray &field, QByteArray *bytes) {
            const auto result = QByteArray::fromBase64Encoding(field, QByteArray::AbortOnBase64DecodingErrors);
            *bytes = result.decoded;
            return bool(result) && !bytes->isEmpty();
        };
        const auto stamp = [device, deviceNow](const QByteArray &field) {
            return field == "-" ? FileStamp() : FileStamp::fromText(field).onDevice(device, deviceNow);
        };
        Entry entry;
        if (!decoded(fields.at(0), &entry.target) || !decoded(fields.at(2), &entry.staged)
            || (fields.at(1) != "-" && !decoded(fields.at(1), &entry.backup)))
            return refused("(a name does not read)");
        entry.stagedStamp = stamp(fields.at(3));
        entry.backupStamp = stamp(fields.at(4));
        entry.originalStamp = stamp(fields.at(5));
        if (!isUsable(entry))
            return refused("(a name leaves its folder, or is not the program's)");
        // Every folder on the way is a folder, not a link (one that is gone, or that may not be
        // entered, names nothing that can be acted on).
        if (folder.folderHolding(entry.target) < 0 && (errno == ELOOP || errno == ENOTDIR || errno == EINVAL))
            return refused("(a link or a file stands among the folders of a name)");
        entries->append(entry);
    }
    return Found::Read;
}

CommitRecord::Start CommitRecord::finishCut(const QString &folder, Cut *cut, const std::function<void()> &tidy)
{
    RecordFolder record(QFile::encodeName(folder));
    if (!record.isOpen())
        return Start::Nothing;
    // Where no process could hold the lock (nothing but a plain file is taken for it, and none can
    // be made), nor can any commit run.
    const CommitLock lock(record.fd(), CommitLock::Wait::None);
    const bool noneCouldHold = lock.state() == CommitLock::State::InTheWay
                               || (lock.state() == CommitLock::State::NoLock && !lock.anyoneCouldHold());
    if (!lock.held() && !noneCouldHold) {
        qCWarning(lcPlatform).noquote() << "the commits of" << record.path()
                                        << "are left alone: another copy of the program is saving there";
        return Start::Busy;
    }
    QList<Entry> entries;
    if (read(record, &entries) != Found::Read) {
        // Nothing a refused record names is touched; what a commit left goes with the clean-up.
        if (tidy)
            tidy();
        return Start::Nothing;
    }
    const Cut found = CutCommit::settle(record, entries, CutCommit::Mode::Decide);
    qCInfo(lcPlatform).noquote() << "a commit of" << entries.size() << "files cut short was"
                                 << (found.outcome == Cut::Outcome::Finished ? "finished"
                                     : found.outcome == Cut::Outcome::Undone ? "undone"
                                                                             : "undone in part");
    // A record that stays keeps the backups it names, which the clean-up would take.
    if (found.recordStays == 0 && tidy)
        tidy();
    if (cut)
        *cut = found;
    noteCut(found);
    return Start::Settled;
}

void CommitRecord::noteLeftInRun(const QByteArray &folder)
{
    QMutexLocker locker(&stateMutex);
    leftInRun.insert(folder);
}

void CommitRecord::finishLeftInRun()
{
    QList<QByteArray> folders;
    {
        QMutexLocker locker(&stateMutex);
        if (leftInRun.isEmpty())
            return;
        folders = leftInRun.values();
    }
    for (const QByteArray &path : qAsConst(folders)) {
        RecordFolder record(path);
        if (!record.isOpen()) {
            // Gone, and its record with it.
            QMutexLocker locker(&stateMutex);
            leftInRun.remove(path);
            continue;
        }
        const CommitLock lock(record.fd(), CommitLock::Wait::Bounded);
        if (!lock.held())
            continue;  // the commit that follows fails, and says why
        QList<Entry> entries;
        if (read(record, &entries) == Found::Read) {
            Cut found = CutCommit::settle(record, entries, CutCommit::Mode::Decide);
            found.inThisRun = true;
            noteCut(found);
            if (found.recordStays != 0)
                continue;
        }
        QMutexLocker locker(&stateMutex);
        leftInRun.remove(path);
    }
}

void CommitRecord::noteCut(const Cut &cut)
{
    // In a run, only an undo is news: a commit that finished said so, and one that could not be
    // undone fails the save that met it, which says why.
    if (cut.inThisRun && cut.outcome != Cut::Outcome::Undone)
        return;
    std::function<void()> listener;
    {
        QMutexLocker locker(&stateMutex);
        cutsSeen.append(cut);
        if (cut.inThisRun)
            listener = onCutInThisRun;
    }
    if (listener)
        listener();
}

QList<CommitRecord::Cut> CommitRecord::takeCutsFound()
{
    QMutexLocker locker(&stateMutex);
    QList<CommitRecord::Cut> taken;
    taken.swap(cutsSeen);
    return taken;
}

void CommitRecord::setListener(std::function<void()> listener)
{
    QMutexLocker locker(&stateMutex);
    onCutInThisRun = std::move(listener);
}
