// SPDX-License-Identifier: GPL-3.0-or-later
// A commit of several files in two folders (ReplacedFiles) on the roads no file system gives on
// demand: the backup's hard link refused or failing, its name not taken, a put-back failing, and a
// kill before each of its moves followed by a start in the same folders. Every road ends with the
// files as before or as after the whole commit, never between, and nothing left beside them; one
// that cannot (a put-back refused) says which file holds what, and the next start mends it.

#include "ChildProcessBound.h"
#include "CommitRecord.h"
#include "DDataManager.h"
#include "IsolatedName.h"
#include "KillBeforeRename.h"
#include "ReplacedFiles.h"
#include "SaveFailure.h"
#include "SaveFailureText.h"
#include "WriteFault.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Files = QMap<QString, QByteArray>;

// The commit's files: two in the data folder, one replaced and one new in a device's folder below it.
const QStringList kNames{QStringLiteral("a.xml"), QStringLiteral("dev/c.xml"), QStringLiteral("dev/d.xml"),
                         QStringLiteral("b.xml")};

class Folder
{
public:
    Folder()
    {
        QDir().mkpath(m_dir.path() + QStringLiteral("/dev"));
        write(QStringLiteral("a.xml"), "<a>before</a>\n");
        write(QStringLiteral("b.xml"), "<b>before</b>\n");
        write(QStringLiteral("dev/c.xml"), "<c>before</c>\n");
        ::chmod(QFile::encodeName(path(QStringLiteral("a.xml"))).constData(), 0640);
        CommitRecord::setFolder(m_dir.path());
    }
    ~Folder() { CommitRecord::setFolder(QString()); }

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // Every file under the folder, hidden ones (a leftover) included, with its bytes.
    Files files() const
    {
        Files all;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        const QDir base(m_dir.path());
        while (it.hasNext()) {
            QFile file(it.next());
            all.insert(base.relativeFilePath(file.fileName()),
                       file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
        return all;
    }
    // Puts the files back as they were: those of the map, and no other.
    void restore(const Files &files) const
    {
        for (const QString &name : this->files().keys())
            QFile::remove(path(name));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            write(it.key(), it.value());
    }
    Files after() const
    {
        Files all = files();
        for (const QString &name : kNames)
            all.insert(name, newBytes(name));
        return all;
    }
    static QByteArray newBytes(const QString &name) { return "<new>" + QFile::encodeName(name) + "</new>\n"; }

    // The commit of the four files; error (when given) receives why it failed.
    bool commit(QString *error = nullptr) const
    {
        ReplacedFiles files;
        for (const QString &name : kNames) {
            if (!files.add(path(name), newBytes(name), error))
                return false;
        }
        return files.commit(nullptr, error);
    }
    // What a start does with the folder before anything writes.
    void start() const
    {
        DDataManager::finishSavesCutShort(m_dir.path(), [](const QString &) {});
    }
    mode_t mode(const QString &name) const
    {
        struct stat st {
        };
        return ::stat(QFile::encodeName(path(name)).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace

class tst_SeveralFileCommit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        WriteFault::clear();
        WriteFault::setRule(nullptr);
        (void)CommitRecord::takeCutsFound();
    }
    void backupStepFailing_data();
    void backupStepFailing();
    void copiedBackupPutBackKeepsTheMode();
    void putBackFailing();
    void killedBeforeEachMove();
    void everyNewFileInPlaceIsFinished();
    void linkAtTheRecordsName();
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
// file holds what, the backups stay, and the next start puts every file back.
void tst_SeveralFileCommit::putBackFailing()
{
    const Folder folder;
    const Files before = folder.files();
    const SaveFailure::Watch watch;
    WriteFault::set(WriteFault::Step::Rename, 4, EIO);  // d's move: a and c are in place
    WriteFault::set(WriteFault::Step::PutBack, 1, EIO);
    QString why;
    QVERIFY(!folder.commit(&why));
    WriteFault::clear();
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
    QCOMPARE(now.value(QDir(folder.path(QString())).relativeFilePath(told.keptAs.at(0))),
             before.value(QStringLiteral("a.xml")));

    // A start whose put-back fails too keeps what the next one needs, and says so.
    WriteFault::set(WriteFault::Step::PutBack, 2, EIO);
    folder.start();
    WriteFault::clear();
    QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::PartlyUndone);
    QCOMPARE(cuts.first().files, QStringList{folder.path(QStringLiteral("a.xml"))});
    QVERIFY(folder.files().contains(QString::fromLatin1(CommitRecord::kName)));
    QVERIFY(folder.files().contains(QDir(folder.path(QString())).relativeFilePath(told.keptAs.at(0))));

    folder.start();
    cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Undone);
    QCOMPARE(folder.files(), before);
    // And the files take the next commit.
    QVERIFY(folder.commit());
    QCOMPARE(folder.files(), folder.after());
}

// A child commits and is killed before its first, second, ... move (the record's included); a
// start in the same folders then finds the files as before or as after the whole commit, with
// nothing left beside them.
void tst_SeveralFileCommit::killedBeforeEachMove()
{
    const Folder folder;
    const Files before = folder.files();
    const Files after = folder.after();
    for (int killedAt = 1;; ++killedAt) {
        QVERIFY2(killedAt < 50, "the commit never ran whole");
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            killBeforeRename(killedAt);
            ::_exit(folder.commit() ? 0 : 1);
        }
        int status = 0;
        QVERIFY(childProcess::reapedWithinBound(child, &status));
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        QVERIFY2(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0),
                 qPrintable(QStringLiteral("before move %1 the child ended with %2").arg(killedAt).arg(status)));
        folder.start();
        const Files now = folder.files();
        QVERIFY2(now == before || now == after, qPrintable(QStringLiteral("killed before move %1: %2")
                                                               .arg(killedAt)
                                                               .arg(QStringList(now.keys()).join(QLatin1Char(' ')))));
        if (!killed) {
            QCOMPARE(now, after);
            QVERIFY(killedAt >= 5);  // the record's move and four files'
            break;
        }
        // Once the record is in place, the start said what it did.
        const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
        QCOMPARE(cuts.size(), killedAt == 1 ? 0 : 1);
        if (!cuts.isEmpty())
            QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Undone);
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
        const QByteArray target = QFile::encodeName(folder.path(name));
        const int slash = target.lastIndexOf('/');
        const QByteArray beside = target.left(slash + 1) + '.' + target.mid(slash + 1);
        CommitRecord::Entry entry{target, QByteArray(), beside + ".zelka-save-Ab12Cd"};
        if (QFileInfo::exists(folder.path(name))) {
            entry.backup = beside + ".zelka-keep-Ef34Gh";
            QVERIFY(::link(target.constData(), entry.backup.constData()) == 0);
        }
        folder.write(name, Folder::newBytes(name));
        entries.append(entry);
    }
    QVERIFY(CommitRecord::write(QFile::encodeName(folder.path(QString::fromLatin1(CommitRecord::kName))), entries));
    folder.start();
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Finished);
    Files expected;
    for (const QString &name : kNames)
        expected.insert(name, Folder::newBytes(name));
    QCOMPARE(folder.files(), expected);
}

// A link at the record's name is replaced by the record, never written through, and a start
// takes no link there for a record.
void tst_SeveralFileCommit::linkAtTheRecordsName()
{
    const Folder folder;
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.path() + QStringLiteral("/theirs");
    {
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("theirs\n");
    }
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

QTEST_GUILESS_MAIN(tst_SeveralFileCommit)
#include "tst_SeveralFileCommit.moc"
