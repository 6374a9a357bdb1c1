// SPDX-License-Identifier: GPL-3.0-or-later
// A commit of several files in two folders (ReplacedFiles) on the roads no file system gives on
// demand: the backup's hard link refused or failing, its name not taken, a put-back failing, a sync
// failing at each of the commit's syncs, a kill before each of its steps followed by a start in the
// same folders, two copies of the program committing in one folder at once, something in the way of
// the record or its lock, a file outside the record's folder. Every road ends with the files as
// before or as after the whole commit, never between, and nothing left beside them; one that cannot
// (a put-back refused) says which file holds what, and the next start mends it.

#include "ChildProcessBound.h"
#include "CommitLock.h"
#include "CommitRecord.h"
#include "IsolatedName.h"
#include "KillBeforeRename.h"
#include "KillBeforeStep.h"
#include "ReplacedFiles.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "SeveralFileFolder.h"
#include "WriteFault.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace severalfiles;

class tst_SeveralFileCommit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        WriteFault::clear();
        WriteFault::setRule(nullptr);
        WriteFault::setWatch(nullptr);
        CommitLock::setWaitBoundMs(10000);
        (void)CommitRecord::takeCutsFound();
    }
    void backupStepFailing_data();
    void backupStepFailing();
    void syncOrModeFailing_data();
    void syncOrModeFailing();
    void copiedBackupPutBackKeepsTheMode();
    void putBackFailing();
    void killedBeforeEachStep_data();
    void killedBeforeEachStep();
    void everyNewFileInPlaceIsFinished();
    void recordNotRemoved_data();
    void recordNotRemoved();
    void linkAtTheRecordsName();
    void somethingInTheWay_data();
    void somethingInTheWay();
    void fileOutsideTheFolder_data();
    void fileOutsideTheFolder();
    void twoCopiesCommittingAtOnce();
    void lockHeldByAnotherCopy();
};

void tst_SeveralFileCommit::backupStepFailing_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<QString>("reason");  // what the user is told when it fails
    const int link = int(WriteFault::Step::Link);
    const int name = int(WriteFault::Step::TemporaryName);
    // A file system without hard links: every backup is a copy, and the commit goes through.
    QTest::newRow("hard link refused (EPERM)") << link << 1 << EPERM << true << QString();
    QTest::newRow("too many hard links (EMLINK)") << link << 2 << EMLINK << true << QString();
    for (int nth = 1; nth <= 3; ++nth) {
        QTest::addRow("hard link I/O error at backup %d", nth)
            << link << nth << EIO << false << QStringLiteral("the disk reported an error");
        QTest::addRow("hard link: disk full at backup %d", nth)
            << link << nth << ENOSPC << false << QStringLiteral("the disk is full");
    }
    QTest::newRow("backup's name not taken")
        << name << 2 << EIO << false << QStringLiteral("the disk reported an error");
}

void tst_SeveralFileCommit::backupStepFailing()
{
    QFETCH(int, step);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, committed);
    QFETCH(QString, reason);
    const Folder folder;
    const Files before = folder.files();
    const Files after = folder.after();
    const SaveFailure::Watch watch;
    WriteFault::set(WriteFault::Step(step), nth, error);
    QString why;
    QCOMPARE(folder.commit(&why), committed);
    WriteFault::clear();
    QCOMPARE(folder.files(), committed ? after : before);
    QCOMPARE(SaveFailureText::reason(watch.reason()), reason);
    QVERIFY(!committed || why.isEmpty());
}

// Each sync of a commit failing (from the nth of its kind on): one before the first move fails the
// commit whole with nothing moved; one after the moves puts every file back and fails it whole, so
// that a "successful" always lasts. A file system that keeps no mode takes the files without one.
// The log says why in words. What a failure had to leave (a record whose put-back could not be
// synced) goes at the next batch.
void tst_SeveralFileCommit::syncOrModeFailing_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<int>("moved");  // files moved into place (and put back) before the failure
    const int sync = int(WriteFault::Step::Sync);
    const int folderSync = int(WriteFault::Step::FolderSync);
    const int mode = int(WriteFault::Step::Mode);
    // The four new files are synced first, then the record's.
    QTest::newRow("the record's file") << sync << 5 << EIO << false << 0;
    // The record's folder (which holds a.xml and b.xml), then dev's, before the moves; both again after.
    QTest::newRow("the record's folder before the moves") << folderSync << 1 << EIO << false << 0;
    QTest::newRow("a file's folder before the moves") << folderSync << 2 << EIO << false << 0;
    QTest::newRow("the record's folder after the moves") << folderSync << 3 << EIO << false << 4;
    QTest::newRow("a file's folder after the moves") << folderSync << 4 << EIO << false << 4;
    QTest::newRow("a file's folder after the moves, disk full") << folderSync << 4 << ENOSPC << false << 4;
    QTest::newRow("no mode kept (FAT through FUSE)") << mode << 1 << ENOSYS << true << 4;
    QTest::newRow("no mode kept (EOPNOTSUPP)") << mode << 2 << EOPNOTSUPP << true << 4;
    QTest::newRow("mode: I/O error") << mode << 3 << EIO << false << 0;
}

void tst_SeveralFileCommit::syncOrModeFailing()
{
    QFETCH(int, step);
    QFETCH(int, nth);
    QFETCH(int, error);
    QFETCH(bool, committed);
    QFETCH(int, moved);
    const Folder folder;
    const Files before = folder.files();
    const SaveFailure::Watch watch;
    const LogLines log;
    // The files' moves (every rename but the record's) and the put-backs, as they run.
    const auto renames = std::make_shared<int>(0);
    const auto putBacks = std::make_shared<int>(0);
    WriteFault::setWatch([renames, putBacks](WriteFault::Step taken) {
        if (taken == WriteFault::Step::Rename)
            ++*renames;
        else if (taken == WriteFault::Step::PutBack)
            ++*putBacks;
    });
    WriteFault::set(WriteFault::Step(step), nth, error);
    QCOMPARE(folder.commit(), committed);
    WriteFault::clear();
    WriteFault::setWatch(nullptr);
    QCOMPARE(std::max(*renames - 1, 0), moved);
    QCOMPARE(*putBacks, committed ? 0 : moved);
    if (committed) {
        QCOMPARE(folder.files(), folder.after());
        return;
    }
    // The files read as before at once; leftovers a failing disk kept go at the next batch.
    for (const QString &name : kNames)
        QCOMPARE(folder.read(name), before.value(name, "<none>"));
    CommitRecord::finishLeftInRun();
    QCOMPARE(folder.files(), before);
    QCOMPARE(SaveFailureText::reason(watch.reason()), SaveFailureText::reason(SaveFailure::reasonOf(error)));
    if (step == int(WriteFault::Step::FolderSync))
        QVERIFY2(log.has({QStringLiteral("could not be synced"), errorWords(error)}),
                 qPrintable(log.taken().join(QLatin1Char('\n'))));
}

// A file system without hard links, where the copy's name is not taken either, and one where a
// move fails: the copies put back keep the files' mode, and the failure says why in words.
void tst_SeveralFileCommit::copiedBackupPutBackKeepsTheMode()
{
    const Folder folder;
    const Files before = folder.files();
    {
        const SaveFailure::Watch watch;
        WriteFault::set(WriteFault::Step::Link, 1, EPERM);
        WriteFault::set(WriteFault::Step::TemporaryName, 2, ENOSPC);  // the copy's own name
        QVERIFY(!folder.commit());
        WriteFault::clear();
        QCOMPARE(folder.files(), before);
        QCOMPARE(SaveFailureText::reason(watch.reason()), QStringLiteral("the disk is full"));
    }
    const SaveFailure::Watch watch;
    WriteFault::set(WriteFault::Step::Link, 1, EPERM);
    WriteFault::set(WriteFault::Step::Rename, 4, EIO);  // the record's, a's and c's go through
    QVERIFY(!folder.commit());
    WriteFault::clear();
    QCOMPARE(folder.files(), before);
    QCOMPARE(folder.mode(QStringLiteral("a.xml")), mode_t(0640));
    QCOMPARE(SaveFailureText::reason(watch.reason()), QStringLiteral("the disk reported an error"));
}

// A move fails and so do the put-backs: the failure says the change was made in part and which
// file holds what (the log why, in words), the backups stay, and the next start puts every file back.
void tst_SeveralFileCommit::putBackFailing()
{
    const Folder folder;
    const Files before = folder.files();
    const SaveFailure::Watch watch;
    const LogLines log;
    WriteFault::set(WriteFault::Step::Rename, 4, EIO);  // d's move: a and c are in place
    WriteFault::set(WriteFault::Step::PutBack, 1, ENOSPC);
    QString why;
    QVERIFY(!folder.commit(&why));
    WriteFault::clear();
    QVERIFY2(log.has({QStringLiteral("could not be put back"), folder.path(QStringLiteral("dev/c.xml")),
                      errorWords(ENOSPC)}),
             qPrintable(log.taken().join(QLatin1Char('\n'))));
    const SaveFailure::Files told = SaveFailure::filesOf(watch.reason());
    QCOMPARE(told.kind, SaveFailure::Reason::PartlyMade);
    QCOMPARE(told.files, (QStringList{folder.path(QStringLiteral("a.xml")), folder.path(QStringLiteral("dev/c.xml"))}));
    QCOMPARE(told.keptAs.size(), 2);
    const QString text = SaveFailureText::reason(watch.reason());
    QVERIFY2(text.startsWith(QStringLiteral("the change was made only in part (") + isolated(QStringLiteral("a.xml"))
                             + QStringLiteral(" holds the change, its earlier version is kept as ") + QChar(0x2066)
                             + QStringLiteral(".a.xml.zelka-keep-")),
             qPrintable(text));
    Files now = folder.files();
    QCOMPARE(now.value(QStringLiteral("a.xml")), Folder::newBytes(QStringLiteral("a.xml")));
    QCOMPARE(now.value(QStringLiteral("dev/c.xml")), Folder::newBytes(QStringLiteral("dev/c.xml")));
    QCOMPARE(now.value(QDir(folder.root()).relativeFilePath(told.keptAs.at(0))), before.value(QStringLiteral("a.xml")));

    // A start whose put-back fails too keeps what the next one needs, and says so.
    WriteFault::set(WriteFault::Step::PutBack, 2, EIO);
    folder.start();
    WriteFault::clear();
    QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::PartlyUndone);
    QCOMPARE(cuts.first().held, QStringList{folder.path(QStringLiteral("a.xml"))});
    QVERIFY(folder.hasRecord());
    QVERIFY(folder.files().contains(QDir(folder.root()).relativeFilePath(told.keptAs.at(0))));

    folder.start();
    cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Undone);
    QStringList all;
    for (const QString &name : kNames)
        all.append(folder.path(name));
    QCOMPARE(cuts.first().files, all);
    QCOMPARE(folder.files(), before);
    // And the files take the next commit.
    QVERIFY(folder.commit());
    QCOMPARE(folder.files(), folder.after());
}

void tst_SeveralFileCommit::killedBeforeEachStep_data()
{
    QTest::addColumn<bool>("everyStep");
    QTest::newRow("before each rename") << false;
    // Each write, sync, hard link, rename, folder sync and the record's removal.
    QTest::newRow("before each step") << true;
}

// A child commits and is killed before its first, second, ... rename (the record's included), or
// before each of its steps of any kind; a start in the same folders then finds the files as before
// or as after the whole commit, with nothing left beside them, and says what it did once a record
// was there.
void tst_SeveralFileCommit::killedBeforeEachStep()
{
    QFETCH(bool, everyStep);
    const Folder folder;
    const Files before = folder.files();
    const Files after = folder.after();
    for (int killedAt = 1;; ++killedAt) {
        QVERIFY2(killedAt < 100, "the commit never ran whole");
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (everyStep)
                killBeforeStep(killedAt);
            else
                killBeforeRename(killedAt);
            ::_exit(folder.commit() ? 0 : 1);
        }
        int status = 0;
        QVERIFY(childProcess::reapedWithinBound(child, &status));
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        QVERIFY2(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0),
                 qPrintable(QStringLiteral("before step %1 the child ended with %2").arg(killedAt).arg(status)));
        const bool recorded = folder.hasRecord();
        folder.start();
        const Files now = folder.files();
        QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("killed before step %1: %2")
                                                               .arg(killedAt)
                                                               .arg(QStringList(now.keys()).join(QLatin1Char(' ')))));
        if (!killed) {
            QCOMPARE(now, after);
            QVERIFY(killedAt >= (everyStep ? 20 : 5));  // the record's move and four files'
            break;
        }
        // Once the record is in place, the start said what it did.
        const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
        QCOMPARE(cuts.size(), recorded ? 1 : 0);
        if (!everyStep)
            QCOMPARE(recorded, killedAt > 1);
        if (!cuts.isEmpty())
            QCOMPARE(cuts.first().outcome,
                     now == after ? CommitRecord::Cut::Outcome::Finished : CommitRecord::Cut::Outcome::Undone);
        folder.restore(before);
    }
}

// A record whose every new file is in place (the cut came after the last move): the start
// finishes the commit.
void tst_SeveralFileCommit::everyNewFileInPlaceIsFinished()
{
    const Folder folder;
    QList<CommitRecord::Entry> entries;
    for (const QString &name : kNames) {
        const QByteArray target = name.toUtf8();
        const int slash = target.lastIndexOf('/');
        const QByteArray beside = target.left(slash + 1) + '.' + target.mid(slash + 1);
        CommitRecord::Entry entry{target, QByteArray(), beside + ".zelka-save-Ab12Cd", {}, {}, {}};
        if (QFileInfo::exists(folder.path(name))) {
            entry.backup = beside + ".zelka-keep-Ef34Gh";
            QVERIFY(::link(folder.encoded(name).constData(), QFile::encodeName(folder.path(entry.backup)).constData())
                    == 0);
            entry.backupStamp = entry.originalStamp = stampOf(folder.path(entry.backup));
        }
        QFile::remove(folder.path(name));
        folder.write(name, Folder::newBytes(name));
        entry.stagedStamp = stampOf(folder.path(name));
        entries.append(entry);
    }
    QVERIFY(plantRecord(folder.root(), entries));
    folder.start();
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Finished);
    Files expected;
    for (const QString &name : kNames)
        expected.insert(name, Folder::newBytes(name));
    QCOMPARE(folder.files(), expected);
}

void tst_SeveralFileCommit::recordNotRemoved_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("after a commit that went through") << false;
    QTest::newRow("at a start that finishes a commit") << true;
}

// The record of a commit whose files are all in place cannot be removed (its folder's entry may not
// go): the backups it names stay with it, and the next start finishes the commit, deleting nothing
// of it.
void tst_SeveralFileCommit::recordNotRemoved()
{
    QFETCH(bool, atStart);
    const Folder folder;
    const Files after = folder.after();
    if (atStart) {
        // A child whose commit is cut after its last move.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            WriteFault::setWatch([](WriteFault::Step step) {
                if (step == WriteFault::Step::RecordRemoval)
                    ::raise(SIGKILL);
            });
            ::_exit(folder.commit() ? 0 : 1);
        }
        int status = 0;
        QVERIFY(childProcess::reapedWithinBound(child, &status));
        QVERIFY(WIFSIGNALED(status));
        WriteFault::set(WriteFault::Step::RecordRemoval, 1, EIO);
        folder.start();
    } else {
        WriteFault::set(WriteFault::Step::RecordRemoval, 1, EIO);
        QVERIFY(folder.commit());
    }
    WriteFault::clear();
    for (const QString &name : kNames)
        QCOMPARE(folder.read(name), Folder::newBytes(name));
    QVERIFY(folder.hasRecord());
    QCOMPARE(folder.backups().size(), 3);  // a, c and b were there before
    (void)CommitRecord::takeCutsFound();

    folder.start();
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Finished);
    QCOMPARE(folder.files(), after);
}

// A link at the record's name is replaced by the record, never written through, and a start
// takes no link there for a record.
void tst_SeveralFileCommit::linkAtTheRecordsName()
{
    const Folder folder;
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.path() + QStringLiteral("/theirs");
    QVERIFY(writeFile(theirs, "theirs\n"));
    const QString record = folder.path(QString::fromLatin1(CommitRecord::kName));
    QVERIFY(QFile::link(theirs, record));
    folder.start();
    QVERIFY(CommitRecord::takeCutsFound().isEmpty());
    QVERIFY(QFile::link(theirs, record));
    QVERIFY(folder.commit());
    QCOMPARE(folder.files(), folder.after());
    QFile file(theirs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("theirs\n"));
}

void tst_SeveralFileCommit::somethingInTheWay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    const QString record = QString::fromLatin1(CommitRecord::kName);
    const QString lock = QString::fromLatin1(CommitLock::kName);
    QTest::newRow("a folder at the record's name") << record << QStringLiteral("folder");
    QTest::newRow("a folder at the lock's name") << lock << QStringLiteral("folder");
    QTest::newRow("a link at the lock's name") << lock << QStringLiteral("link");
    QTest::newRow("a FIFO at the lock's name") << lock << QStringLiteral("fifo");
}

// Something the program did not make stands at the name of its record or of its lock: the commit
// fails whole and names it with where it is; a start leaves it alone.
void tst_SeveralFileCommit::somethingInTheWay()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    const Folder folder;
    QTemporaryDir elsewhere;
    const QString path = folder.path(name);
    const QByteArray encoded = QFile::encodeName(path);
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else if (what == QLatin1String("link"))
        QVERIFY(QFile::link(elsewhere.path(), path));
    else
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    folder.start();
    QVERIFY(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
    const Files before = folder.files();
    const SaveFailure::Watch watch;
    QVERIFY(!folder.commit());
    QCOMPARE(folder.files(), before);
    const SaveFailure::Files told = SaveFailure::filesOf(watch.reason());
    QCOMPARE(told.kind, SaveFailure::Reason::InTheWay);
    QCOMPARE(told.files, QStringList{path});
    QVERIFY2(SaveFailureText::reason(watch.reason()).startsWith(isolated(path) + QStringLiteral(" is in the way")),
             qPrintable(SaveFailureText::reason(watch.reason())));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

void tst_SeveralFileCommit::fileOutsideTheFolder_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a file in another folder") << false;
    QTest::newRow("a file behind a link in the folder") << true;
}

// A commit one of whose files lies outside the record's folder (or is reached through a link in it)
// would write a record a start must refuse: it fails whole, before anything is written, and names
// the file and the folder.
void tst_SeveralFileCommit::fileOutsideTheFolder()
{
    QFETCH(bool, throughLink);
    const Folder folder;
    QTemporaryDir elsewhere;
    QString outside = elsewhere.path() + QStringLiteral("/x.xml");
    if (throughLink) {
        QVERIFY(QFile::link(elsewhere.path(), folder.path(QStringLiteral("linked"))));
        outside = folder.path(QStringLiteral("linked/x.xml"));
    }
    const Files before = folder.files();
    const SaveFailure::Watch watch;
    ReplacedFiles files;
    QVERIFY(files.add(folder.path(QStringLiteral("a.xml")), "<a>after</a>\n"));
    QVERIFY(files.add(outside, "<x>after</x>\n"));
    QVERIFY(!files.commit());
    QCOMPARE(folder.files(), before);
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    const SaveFailure::Files told = SaveFailure::filesOf(watch.reason());
    QCOMPARE(told.kind, SaveFailure::Reason::OutsideFolder);
    QCOMPARE(told.files, QStringList{outside});
    QCOMPARE(told.keptAs, QStringList{folder.root()});
    QVERIFY(SaveFailureText::reason(watch.reason()).contains(isolated(outside)));
}

// Two copies of the program commit the same four files in one folder at once, again and again; one
// is killed midway through whatever it does. Each commit of the other goes through, the files never
// mix two commits, and a start then finds them whole.
void tst_SeveralFileCommit::twoCopiesCommittingAtOnce()
{
    const Folder folder;
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const auto copy = [&](const QString &name, int rounds) {
        const pid_t child = ::fork();
        if (child != 0)
            return child;
        char go = 0;
        (void)::read(ready[0], &go, 1);
        int failed = 0;
        for (int round = 0; rounds == 0 || round < rounds; ++round)
            failed += folder.commit(nullptr, name + QString::number(round)) ? 0 : 1;
        ::_exit(failed);
    };
    const pid_t finishing = copy(QStringLiteral("first-"), 60);
    const pid_t killed = copy(QStringLiteral("second-"), 0);
    // Whatever check fails, no copy outlives the row.
    auto stopCopies = qScopeGuard([&] {
        for (const pid_t child : {finishing, killed}) {
            int ended = 0;
            if (child > 0 && ::waitpid(child, &ended, WNOHANG) == 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &ended, 0);
            }
        }
    });
    QVERIFY(finishing > 0 && killed > 0);
    QCOMPARE(::write(ready[1], "gg", 2), ssize_t(2));
    ::close(ready[0]);
    ::close(ready[1]);
    int status = 0;
    QVERIFY(childProcess::reapedWithinBound(finishing, &status));
    ::kill(killed, SIGKILL);
    int killedStatus = 0;
    QVERIFY(childProcess::reapedWithinBound(killed, &killedStatus));
    stopCopies.dismiss();
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(QStringLiteral("commits of the first copy failed: %1").arg(status)));

    folder.start();
    const Files now = folder.files();
    QCOMPARE(now.keys(), folder.after().keys());
    // One commit's tag in every file.
    const QByteArray first = now.value(kNames.first());
    const QByteArray tag = first.left(first.indexOf('>') + 1);
    QVERIFY2(tag.startsWith("<newfirst-") || tag.startsWith("<newsecond-"), first.constData());
    for (const QString &name : kNames)
        QVERIFY2(now.value(name).startsWith(tag),
                 qPrintable(name + QLatin1Char(' ') + QString::fromUtf8(now.value(name))));
}

// Another copy of the program holds the folder's lock (its commit runs): a start leaves the record
// it finds alone, and a commit waits for it up to its bound, then fails whole and says why. Once the
// lock is free, the next start settles the record.
void tst_SeveralFileCommit::lockHeldByAnotherCopy()
{
    const Folder folder;
    const Files before = folder.files();
    QVERIFY(folder.commitKilledBeforeRename(3));  // the record's and a's in place
    const Files cut = folder.files();
    QVERIFY(folder.hasRecord());

    int held[2];
    QCOMPARE(::pipe(held), 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    auto stopHolder = qScopeGuard([holder] {
        int ended = 0;
        if (holder > 0 && ::waitpid(holder, &ended, WNOHANG) == 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, &ended, 0);
        }
    });
    if (holder == 0) {
        const int fd = ::open(QFile::encodeName(folder.path(QString::fromLatin1(CommitLock::kName))).constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            ::_exit(1);
        (void)::write(held[1], "h", 1);
        ::pause();
        ::_exit(0);
    }
    char got = 0;
    QCOMPARE(::read(held[0], &got, 1), ssize_t(1));

    QCOMPARE(CommitRecord::finishCut(folder.root()), CommitRecord::Start::Busy);
    QCOMPARE(folder.files(), cut);
    CommitLock::setWaitBoundMs(200);
    const SaveFailure::Watch watch;
    QVERIFY(!folder.commit());
    QCOMPARE(folder.files(), cut);
    QCOMPARE(SaveFailureText::reason(watch.reason()),
             QStringLiteral("another copy of the program kept the data folder busy"));

    ::kill(holder, SIGKILL);
    int status = 0;
    QVERIFY(childProcess::reapedWithinBound(holder, &status));
    stopHolder.dismiss();
    ::close(held[0]);
    ::close(held[1]);
    folder.start();
    QCOMPARE(folder.files(), before);
}

QTEST_GUILESS_MAIN(tst_SeveralFileCommit)
#include "tst_SeveralFileCommit.moc"
