// SPDX-License-Identifier: GPL-3.0-or-later
#include "CutCommit.h"

#include "FileAside.h"
#include "LogCategories.h"
#include "RecordFolder.h"
#include "ReplacedFile.h"
#include "WriteFault.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class State { Moved, NotMoved, Back, Other };

struct Look {
    int folder = -1;  // the folder that holds the file; -1: it is gone
    QByteArray target;
    QByteArray staged;
    QByteArray backup;
    State state = State::Other;
};

bool isThere(int folder, const QByteArray &name)
{
    struct stat st {
    };
    return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// A file or a link (the backup of a link is the link itself), not a folder.
bool isFileOrLink(int folder, const QByteArray &name)
{
    struct stat st {
    };
    return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
           && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
}

Look lookAt(RecordFolder &folder, const CommitRecord::Entry &entry)
{
    Look look;
    look.folder = folder.folderHolding(entry.target);
    look.target = RecordFolder::lastOf(entry.target);
    look.staged = RecordFolder::lastOf(entry.staged);
    look.backup = RecordFolder::lastOf(entry.backup);
    const bool hadFile = entry.originalStamp.isValid();
    if (look.folder < 0) {
        // Its folder is gone: a new file went with it; a file that was there cannot be put back.
        look.state = hadFile ? State::Other : State::Back;
        return look;
    }
    const FileStamp at = FileStamp::ofEntry(look.folder, look.target.constData());
    if (at == entry.stagedStamp)
        look.state = State::Moved;
    else if (FileStamp::ofEntry(look.folder, look.staged.constData()) == entry.stagedStamp)
        look.state = State::NotMoved;
    else if (hadFile ? at == entry.originalStamp || at == entry.backupStamp
                     : !isThere(look.folder, look.target.constData()))
        look.state = State::Back;
    else
        look.state = State::Other;
    return look;
}

// Syncs the folders; 0, or the errno of the first that failed (a file system that cannot sync a
// folder, EINVAL, keeps its names as it can).
int syncFolders(const QSet<int> &folders, RecordFolder &record)
{
    int failure = 0;
    for (const int fd : folders) {
        if (WriteFault::syncFolder(fd) != 0 && errno != EINVAL) {
            const int code = errno;
            qCWarning(lcPlatform).noquote()
                << "a folder of" << record.path() << "could not be synced:" << ReplacedFile::errnoText(code);
            if (failure == 0)
                failure = code;
        }
    }
    return failure;
}

// Removes the named file of the folder where it is still the one stamped.
void removeIfStill(int folder, const QByteArray &name, const FileStamp &stamp)
{
    if (folder >= 0 && !name.isEmpty() && FileStamp::ofEntry(folder, name.constData()) == stamp)
        ::unlinkat(folder, name.constData(), 0);
}

}  // namespace

CommitRecord::Cut CutCommit::settle(RecordFolder &folder, const QList<CommitRecord::Entry> &entries, Mode mode)
{
    CommitRecord::Cut cut;
    QList<Look> looks;
    bool anyMoved = false;
    bool notAllMoved = false;
    for (const CommitRecord::Entry &entry : entries) {
        looks.append(lookAt(folder, entry));
        anyMoved = anyMoved || looks.last().state == State::Moved;
        notAllMoved = notAllMoved || looks.last().state == State::NotMoved || looks.last().state == State::Back;
    }
    const auto shown = [&folder](const QByteArray &name) { return QFile::decodeName(folder.pathOf(name)); };

    if (mode == Mode::Decide && anyMoved && !notAllMoved) {
        // Every new file went into place (some may have changed since): the commit is finished once
        // its moves last; the record goes before the backups, so that one that stays has them.
        cut.outcome = CommitRecord::Cut::Outcome::Finished;
        QSet<int> folders;
        for (int i = 0; i < entries.size(); ++i) {
            cut.files.append(shown(entries.at(i).target));
            if (looks.at(i).state == State::Moved)
                folders.insert(looks.at(i).folder);
        }
        cut.recordStays = syncFolders(folders, folder);
        if (cut.recordStays == 0)
            cut.recordStays = CommitRecord::remove(folder);
        if (cut.recordStays == 0) {
            for (int i = 0; i < entries.size(); ++i)
                removeIfStill(looks.at(i).folder, looks.at(i).backup, entries.at(i).backupStamp);
        }
        return cut;
    }

    // Undone, latest first.
    QSet<int> changedFolders;
    int failure = 0;
    for (int i = entries.size() - 1; i >= 0; --i) {
        const CommitRecord::Entry &entry = entries.at(i);
        const Look &look = looks.at(i);
        const QString path = shown(entry.target);
        switch (look.state) {
        case State::Moved: {
            const bool backupIsOurs = !entry.backup.isEmpty()
                                      && FileStamp::ofEntry(look.folder, look.backup.constData()) == entry.backupStamp;
            if (!entry.backup.isEmpty() && !backupIsOurs) {
                // Its earlier version is gone, or is not the one made: never put in.
                qCWarning(lcPlatform).noquote() << "the backup of" << path << "is gone; the file keeps the change";
                cut.left.prepend(path);
                cut.leftKeptAs.prepend(QString());
                break;
            }
            const int back = backupIsOurs
                                 ? WriteFault::putBack(look.folder, look.backup.constData(), look.target.constData())
                                 : WriteFault::putBack(look.folder, nullptr, look.target.constData());
            if (back == 0) {
                changedFolders.insert(look.folder);
                cut.files.prepend(path);
                cut.changed.prepend(path);
                break;
            }
            const int code = errno;
            qCWarning(lcPlatform).noquote()
                << "a file of a commit cut short could not be put back:" << path << ReplacedFile::errnoText(code);
            if (failure == 0)
                failure = code;
            cut.held.prepend(path);
            cut.keptAs.prepend(entry.backup.isEmpty() ? QString() : shown(entry.backup));
            break;
        }
        case State::NotMoved:
        case State::Back:
            cut.files.prepend(path);
            break;
        case State::Other: {
            // The user's now: left, with the earlier version, where one is there, under a name of its own.
            QString keptAs;
            if (look.folder >= 0 && !entry.backup.isEmpty() && isFileOrLink(look.folder, look.backup)) {
                QString why;
                const QByteArray aside =
                    FileAside::moveAsideAt(look.folder, look.backup, look.target, FileAside::Reason::Earlier, &why);
                if (aside.isEmpty()) {
                    qCWarning(lcPlatform).noquote()
                        << "the earlier version of" << path << "could not be kept beside it:" << why;
                    if (failure == 0)
                        failure = EIO;
                    cut.held.prepend(path);
                    cut.keptAs.prepend(shown(entry.backup));
                    break;
                }
                changedFolders.insert(look.folder);
                keptAs = shown(RecordFolder::folderPartOf(entry.target).isEmpty()
                                   ? aside
                                   : RecordFolder::folderPartOf(entry.target) + '/' + aside);
            }
            qCWarning(lcPlatform).noquote()
                << "a file of a commit cut short was changed after it and is left as it is:" << path
                << (keptAs.isEmpty() ? QString() : "; kept: " + keptAs);
            cut.left.prepend(path);
            cut.leftKeptAs.prepend(keptAs);
            break;
        }
        }
    }
    cut.outcome = cut.held.isEmpty() ? CommitRecord::Cut::Outcome::Undone : CommitRecord::Cut::Outcome::PartlyUndone;
    // What was put back lasts before the record that guards it goes.
    cut.recordStays = failure;
    if (const int synced = syncFolders(changedFolders, folder); cut.recordStays == 0)
        cut.recordStays = synced;
    if (cut.recordStays == 0)
        cut.recordStays = CommitRecord::remove(folder);
    if (cut.recordStays != 0)
        return cut;
    for (int i = 0; i < entries.size(); ++i) {
        const Look &look = looks.at(i);
        if (look.state == State::NotMoved)
            removeIfStill(look.folder, look.staged, entries.at(i).stagedStamp);
        if (look.state == State::NotMoved || look.state == State::Back)
            removeIfStill(look.folder, look.backup, entries.at(i).backupStamp);
    }
    return cut;
}
