// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three ways a user's save meets a disk that will not take it, made around one action of a
// test: a file size limit ("ulimit -f"), a full file system and the files made unwritable
// ("chattr +i", which binds root too). Three more, which a table asks for by name: the disk
// reporting an I/O error at a save's sync or at its rename (the program's own seam, WriteFault), and
// the files in use by the system (each bound onto itself by a bind mount, where a rename meets EBUSY). The program's
// folders (its data, its settings, the home) live on a small tmpfs the test mounts at its start, so that one can be
// filled; the files of that tmpfs are what a failed action must leave byte for byte as they were.

#include "ImmutableFolder.h"
#include "IsolatedName.h"
#include "NoFileGrowth.h"
#include "OwnMountNamespace.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "WriteFault.h"

#include "WaitFor.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace writeroads {

enum class Road { SizeLimit, DiskFull, Unwritable, IoErrorAtSync, IoErrorAtRename, InUse };

inline const char *roadName(Road road)
{
    switch (road) {
    case Road::SizeLimit:
        return "size limit";
    case Road::DiskFull:
        return "full disk";
    case Road::Unwritable:
        return "unwritable";
    case Road::IoErrorAtSync:
        return "I/O error at the sync";
    case Road::IoErrorAtRename:
        return "I/O error at the rename";
    case Road::InUse:
        return "in use by the system";
    }
    return "";
}

inline const Road kRoads[] = {Road::SizeLimit, Road::DiskFull, Road::Unwritable};

// Why the program says the save failed on this road, in the words a user reads (English). Written
// out here, not taken from the program: a reason whose words went missing must fail the tables.
inline QString reasonWords(Road road)
{
    switch (road) {
    case Road::SizeLimit:
        return QStringLiteral("the file would be larger than the system allows");
    case Road::DiskFull:
        return QStringLiteral("the disk is full");
    case Road::Unwritable:
        return QStringLiteral("the program may not write there");
    case Road::IoErrorAtSync:
    case Road::IoErrorAtRename:
        return QStringLiteral("the disk reported an error");
    case Road::InUse:
        return QStringLiteral("the file is in use by the system");
    }
    return QString();
}

// The notice of a failed action: its own words, then why.
inline QString failedNotice(const QString &failed, Road road)
{
    return failed + QStringLiteral(": ") + reasonWords(road) + QLatin1Char('.');
}

// The name of the file that fills the disk, and of the folder of the program's log (written on
// every road the log itself does not fail on): neither is the user's, nor is the commit lock.
inline const QString kFiller = QStringLiteral("zz-filler");
inline const QString kLogFolder = QStringLiteral("LogCollect");

// The lock of the commits of several files, an empty file the program keeps in its data folder.
inline const QString kCommitLock = QStringLiteral(".zelka-commit.lock");

inline bool isOwnFile(const QString &relative)
{
    return relative == kFiller || relative.split(QLatin1Char('/')).contains(kLogFolder)
           || QFileInfo(relative).fileName() == kCommitLock;
}

// The tmpfs the test mounts is seen by no other process and goes with it, however it ends.
inline const bool kOwnMountNamespace = ownmount::kMade;

// The program's folders on a tmpfs of their own for as long as it lives: HOME and the XDG data and
// configuration folders point into it. Made before the program's first look at them (the data
// manager reads them once).
class FoldersOnTmpfs
{
public:
    explicit FoldersOnTmpfs(const QString &mountPoint, const QByteArray &size = "24m")
        : m_root(mountPoint)
    {
        QDir().mkpath(m_root);
        if (!kOwnMountNamespace) {
            m_failure = QStringLiteral("the test could not have a mount namespace of its own");
            return;
        }
        const QByteArray options = "size=" + size + ",mode=0700";
        if (::mount("tmpfs", QFile::encodeName(m_root).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_failure = QStringLiteral("a tmpfs could not be mounted at %1: %2")
                            .arg(m_root, QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        m_mounted = true;
        for (const char *dir : {"home", "data", "config"}) {
            if (!QDir().mkpath(folder(QLatin1String(dir)))) {
                m_failure = QStringLiteral("the folder %1 could not be made").arg(folder(QLatin1String(dir)));
                return;
            }
        }
        qputenv("HOME", QFile::encodeName(folder(QStringLiteral("home"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder(QStringLiteral("config"))));
    }
    ~FoldersOnTmpfs()
    {
        // The program keeps its log open there: the file system goes once the last file is closed.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
    }
    FoldersOnTmpfs(const FoldersOnTmpfs &) = delete;
    FoldersOnTmpfs &operator=(const FoldersOnTmpfs &) = delete;

    // Empty when the folders are on the tmpfs; otherwise why not.
    QString failure() const { return m_failure; }
    QString root() const { return m_root; }
    QString folder(const QString &name) const { return m_root + QLatin1Char('/') + name; }

private:
    QString m_root;
    QString m_failure;
    bool m_mounted = false;
};

// Every file under the root (of the user's: the filler and the log left out), by its path under
// it, with its bytes; a folder maps to "<folder>".
inline QMap<QString, QByteArray> filesUnder(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        if (isOwnFile(relative))
            continue;
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            files.insert(relative, QByteArrayLiteral("<folder>"));
            continue;
        }
        QFile file(path);
        files.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>"));
    }
    return files;
}

// What differs between two views of the files, one line per path; empty when nothing does.
inline QString differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            lines << QStringLiteral("gone: ") + it.key();
        else if (after.value(it.key()) != it.value())
            lines << QStringLiteral("changed: %1 (%2 bytes, was %3)")
                         .arg(it.key())
                         .arg(after.value(it.key()).size())
                         .arg(it.value().size());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            lines << QStringLiteral("new: ") + it.key();
    }
    return lines.join(QStringLiteral("; "));
}

// One road in force for as long as it lives, over the files under the root; everything it did is
// undone when it goes, also when the test stops at a failed check.
class Fault
{
public:
    Fault(Road road, const QString &root)
        : m_road(road)
        , m_root(root)
    {
    }
    ~Fault() { end(); }
    Fault(const Fault &) = delete;
    Fault &operator=(const Fault &) = delete;

    // Puts the road in force; empty when it is, otherwise why not.
    QString begin()
    {
        switch (m_road) {
        case Road::SizeLimit:
            m_limit = std::make_unique<NoFileGrowth>();
            return m_limit->isActive() ? QString() : QStringLiteral("the file size limit could not be set");
        case Road::DiskFull:
            return fill();
        case Road::Unwritable:
            return freeze();
        case Road::IoErrorAtSync:
            WriteFault::set(WriteFault::Step::Sync, 1, EIO);
            m_seamSet = true;
            return {};
        case Road::IoErrorAtRename:
            WriteFault::set(WriteFault::Step::Rename, 1, EIO);
            m_seamSet = true;
            return {};
        case Road::InUse:
            return bindOntoThemselves();
        }
        return QStringLiteral("no such road");
    }
    // Takes the road away again.
    void end()
    {
        if (m_seamSet)
            WriteFault::clear();
        m_seamSet = false;
        for (auto it = m_bound.crbegin(); it != m_bound.crend(); ++it)
            ::umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
        m_bound.clear();
        m_limit.reset();
        for (auto it = m_frozen.crbegin(); it != m_frozen.crend(); ++it)
            setImmutable(*it, false);
        m_frozen.clear();
        QFile::remove(m_root + QLatin1Char('/') + kFiller);
    }

private:
    // Writes the filler until the file system has no byte left.
    QString fill()
    {
        const QByteArray name = QFile::encodeName(m_root + QLatin1Char('/') + kFiller);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return QStringLiteral("the filler could not be made");
        const QByteArray block(64 * 1024, 'f');
        for (qsizetype size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.constData(), size_t(size)) == ssize_t(size)) {
            }
        }
        const int error = errno;
        ::close(fd);
        return error == ENOSPC ? QString() : QStringLiteral("the filler stopped before the disk was full");
    }
    // Makes every file and folder under the root immutable (the log's excepted, deepest first
    // taken away again).
    QString freeze()
    {
        QStringList paths{m_root};
        QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        const QDir base(m_root);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!isOwnFile(base.relativeFilePath(path)) && !it.fileInfo().isSymLink())
                paths << path;
        }
        for (const QString &path : qAsConst(paths)) {
            if (!setImmutable(path, true))
                return QStringLiteral("%1 could not be made immutable").arg(path);
            m_frozen.push_back(path);
        }
        return {};
    }

    // Binds every file of the user's under the root onto itself: the system holds each name, so a
    // rename onto it fails with EBUSY, while the file reads and writes as before.
    QString bindOntoThemselves()
    {
        if (!kOwnMountNamespace)
            return QStringLiteral("the test has no mount namespace of its own");
        QDirIterator it(m_root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        const QDir base(m_root);
        while (it.hasNext()) {
            const QString path = it.next();
            if (isOwnFile(base.relativeFilePath(path)) || it.fileInfo().isSymLink())
                continue;
            const QByteArray name = QFile::encodeName(path);
            if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
                return QStringLiteral("%1 could not be bound onto itself: %2")
                    .arg(path, QString::fromLocal8Bit(strerror(errno)));
            m_bound.push_back(path);
        }
        return {};
    }

    Road m_road;
    QString m_root;
    std::unique_ptr<NoFileGrowth> m_limit;
    std::vector<QString> m_frozen;
    std::vector<QString> m_bound;
    bool m_seamSet = false;
};

// One action of a user that writes, as a row of the table drives it.
struct Action {
    // The failure's own words in the notice ("Add profile failed"), before why.
    QString failed;
    // The action, as the user does it; the road is in force while it runs.
    std::function<void()> act;
    // What the page shows of what the action changes; after a failed action, what it showed before.
    std::function<QString()> shown;
    // The text of the notice shown last.
    std::function<QString()> notice;
    // Ends what the action left open (a dialog, a menu), after the checks; may be empty.
    std::function<void()> after;
    // Whether an empty new folder may stay (a new device's own folder, made before its file).
    bool newFoldersAllowed = false;
};

// Generous: on a loaded machine a notice may take seconds to come.
constexpr int kNoticeTimeoutMs = 20000;
constexpr int kShownTimeoutMs = 20000;

// Runs the action on the road over the files under the root. Empty when the files were left byte
// for byte as they were, the notice said the action failed and why, and the page still shows what
// the files hold; otherwise what went wrong.
inline QString failsWhole(Road road, const QString &root, const Action &action)
{
    const QMap<QString, QByteArray> before = filesUnder(root);
    // What the page shows once whatever it still had to build (new rows show a turn later) is done.
    QString shownBefore;
    if (!waitFor::steady(action.shown, kShownTimeoutMs, &shownBefore))
        return QStringLiteral("the page did not settle before the action");
    const QString expected = failedNotice(action.failed, road);
    // Of several files written together, the one that may not be changed is named.
    QStringList names;
    for (const QString &path : before.keys())
        names << isolated(QFileInfo(path).fileName());
    const auto said = [&](const QString &text) {
        if (text == expected)
            return true;
        const QString named = action.failed + QStringLiteral(": the program may not change ");
        return road == Road::Unwritable && text.startsWith(named) && text.endsWith(QLatin1Char('.'))
               && names.contains(text.mid(named.size()).chopped(1));
    };
    QString notice;
    {
        Fault fault(road, root);
        if (const QString failed = fault.begin(); !failed.isEmpty())
            return QStringLiteral("the road could not be made: ") + failed;
        action.act();
        // A notice that comes later (after a device's answer) is waited for with the road still in force.
        notice = waitFor::until(action.notice, said, kNoticeTimeoutMs);
    }
    QStringList faults;
    if (!said(notice))
        faults << QStringLiteral("the notice says \"%1\", not \"%2\"").arg(notice, expected);
    QMap<QString, QByteArray> after = filesUnder(root);
    if (action.newFoldersAllowed) {
        for (auto it = after.begin(); it != after.end();) {
            const bool emptyNewFolder = !before.contains(it.key()) && it.value() == QByteArrayLiteral("<folder>")
                                        && QDir(root + QLatin1Char('/') + it.key())
                                               .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            it = emptyNewFolder ? after.erase(it) : std::next(it);
        }
    }
    if (const QString changed = differences(before, after); !changed.isEmpty())
        faults << QStringLiteral("the files changed: ") + changed;
    // What a page rebuilds after the notice (a list's new rows show at the event loop's next turn).
    const QString shownAfter = waitFor::until(
        action.shown, [&shownBefore](const QString &text) { return text == shownBefore; }, kShownTimeoutMs);
    if (shownAfter != shownBefore)
        faults << QStringLiteral("the page shows \"%1\", the file holds \"%2\"").arg(shownAfter, shownBefore);
    if (action.after)
        action.after();
    return faults.join(QStringLiteral("; "));
}

// The fourth road: one step of the program's saves failing, as a full disk would fail it. Alone,
// every other step goes through; Onward, every step from that one on fails too, as on a disk that
// fills up (what an action does to mend a failed write fails as well). The steps are counted from
// the fault's making, each file's write and each file's move into place one (WriteFault's rule).
enum class StepFailing { Alone, Onward };

class NthStepFault
{
public:
    explicit NthStepFault(int failing, StepFailing how = StepFailing::Alone)
        : m_state(std::make_shared<State>())
    {
        m_state->failing = failing;
        const std::shared_ptr<State> state = m_state;
        const bool onward = how == StepFailing::Onward;
        WriteFault::setRule([state, onward](WriteFault::Step) {
            const int step = ++state->steps;
            return step == state->failing || (onward && step > state->failing) ? ENOSPC : 0;
        });
    }
    ~NthStepFault() { WriteFault::setRule(nullptr); }
    NthStepFault(const NthStepFault &) = delete;
    NthStepFault &operator=(const NthStepFault &) = delete;

    // Whether the failing step came.
    bool fired() const { return m_state->steps >= m_state->failing; }
    int steps() const { return m_state->steps; }

private:
    struct State {
        std::atomic<int> steps{0};
        int failing = 0;
    };
    std::shared_ptr<State> m_state;
};

// Runs the action again and again with its first, second, third ... save step failing (alone, or
// with every step after it: see StepFailing), until it runs with no step failing. Each failed run
// must leave the files under the root byte for byte as they were, say the action failed because
// the disk is full, and leave the page showing what the files hold; the last run must say
// `succeeded`. clearNotice empties the notice before each run. Empty when so; otherwise what went
// wrong, and at which step. steps (when given) receives how many save steps the whole action took.
inline QString failsWholeAtEachStep(const QString &root, const Action &action, const QString &succeeded,
                                    const std::function<void()> &clearNotice, int *steps = nullptr,
                                    StepFailing how = StepFailing::Alone)
{
    const QString expected = failedNotice(action.failed, Road::DiskFull);
    for (int failing = 1; failing < 200; ++failing) {
        const QMap<QString, QByteArray> before = filesUnder(root);
        QString shownBefore;
        if (!waitFor::steady(action.shown, kShownTimeoutMs, &shownBefore))
            return QStringLiteral("step %1: the page did not settle before the action").arg(failing);
        clearNotice();
        QString notice;
        bool fired = false;
        int taken = 0;
        {
            NthStepFault fault(failing, how);
            action.act();
            notice = waitFor::until(
                action.notice, [&](const QString &text) { return text == expected || text == succeeded; },
                kNoticeTimeoutMs);
            fired = fault.fired();
            taken = fault.steps();
        }
        if (!fired) {
            if (steps)
                *steps = taken;
            if (action.after)
                action.after();
            if (notice != succeeded)
                return QStringLiteral("with no step failing (%1 steps) the notice says \"%2\", not \"%3\"")
                    .arg(taken)
                    .arg(notice, succeeded);
            return {};
        }
        QStringList faults;
        if (notice != expected)
            faults << QStringLiteral("the notice says \"%1\", not \"%2\"").arg(notice, expected);
        if (const QString changed = differences(before, filesUnder(root)); !changed.isEmpty())
            faults << QStringLiteral("the files changed: ") + changed;
        const QString shownAfter = waitFor::until(
            action.shown, [&shownBefore](const QString &text) { return text == shownBefore; }, kShownTimeoutMs);
        if (shownAfter != shownBefore)
            faults << QStringLiteral("the page shows \"%1\", the files hold \"%2\"").arg(shownAfter, shownBefore);
        if (action.after)
            action.after();
        if (!faults.isEmpty())
            return (how == StepFailing::Onward ? QStringLiteral("every step from %1 on failing: ")
                                               : QStringLiteral("step %1 of its saves failing: "))
                       .arg(failing)
                   + faults.join(QStringLiteral("; "));
    }
    return QStringLiteral("the action never ran without a step failing");
}

// The rows of a table of actions: each action on each road, as columns "action" and "road".
inline void addRoadRows(const QStringList &actions)
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("road");
    for (const QString &action : actions) {
        for (Road road : kRoads)
            QTest::addRow("%s, %s", qPrintable(action), roadName(road)) << action << int(road);
    }
}

}  // namespace writeroads

// Runs a row's action on its road over the folders' files; a row that cannot have the disk it
// needs fails with why.
#define WRITE_FAILS_WHOLE(folders, road, action)                                                                       \
    do {                                                                                                               \
        QVERIFY2((folders).failure().isEmpty(), qPrintable((folders).failure()));                                      \
        const QString faults = writeroads::failsWhole(road, (folders).root(), action);                                 \
        QVERIFY2(faults.isEmpty(), qPrintable(faults));                                                                \
    } while (false)
