// SPDX-License-Identifier: GPL-3.0-or-later
// What a start, and a batch of the same run, does with a commit record it finds (CommitRecord,
// CutCommit): a record any of whose names leaves its folder (an absolute name, "..", an empty or
// "." component, a link among its folders) or is not the program's (a backup or staged name without
// its mark beside its file) is refused whole, and nothing it names is touched; a file is acted on
// only where it is still the file the commit made; a file the user changed or replaced after the
// cut is left, and its earlier version is kept under a name of its own that the start gives; a copy
// of the data folder never acts on the original.

#include "CommitRecord.h"
#include "SeveralFileFolder.h"
#include "WriteFault.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

using namespace severalfiles;

namespace {

// Files a user keeps beside and inside the data folder, and a link in it to the folder beside.
class Layout
{
public:
    Layout()
    {
        QDir().mkpath(data(QStringLiteral("dev")));
        QDir().mkpath(outside(QString()));
        QVERIFY(writeFile(outside(QStringLiteral("thesis.txt")), "my thesis\n"));
        QVERIFY(writeFile(outside(QStringLiteral("notes.txt")), "my notes\n"));
        QVERIFY(writeFile(data(QStringLiteral("user.xml")), "<mine/>\n"));
        QVERIFY(writeFile(data(QStringLiteral("theirs.xml")), "<theirs/>\n"));
        QVERIFY(writeFile(data(QStringLiteral("dev/u.xml")), "<u/>\n"));
        QVERIFY(QFile::link(outside(QString()), data(QStringLiteral("link"))));
        CommitRecord::setFolder(data(QString()));
    }
    ~Layout() { CommitRecord::setFolder(QString()); }
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    QString data(const QString &name) const { return m_base.path() + QStringLiteral("/data/") + name; }
    QString outside(const QString &name) const { return m_base.path() + QStringLiteral("/outside/") + name; }
    // What the user sees: every file outside, and the files of the data folder that are no
    // leftover of the program's (hidden ones).
    Files userFiles() const
    {
        Files all;
        const Files out = filesUnder(outside(QString()));
        for (auto it = out.cbegin(); it != out.cend(); ++it)
            all.insert(QStringLiteral("outside/") + it.key(), it.value());
        const Files in = filesUnder(data(QString()));
        for (auto it = in.cbegin(); it != in.cend(); ++it) {
            if (!QFileInfo(it.key()).fileName().startsWith(QLatin1Char('.')) && !it.key().startsWith("link/"))
                all.insert(QStringLiteral("data/") + it.key(), it.value());
        }
        return all;
    }

private:
    QTemporaryDir m_base;
};

}  // namespace

class tst_CommitRecordStart : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        WriteFault::clear();
        WriteFault::setWatch(nullptr);
        (void)CommitRecord::takeCutsFound();
    }
    void plantedRecord_data();
    void plantedRecord();
    void copiedFolder();
    void backupGoneIsNeverPutIn();
    void changedAfterTheCut_data();
    void changedAfterTheCut();
};

void tst_CommitRecordStart::plantedRecord_data()
{
    // A planted entry, beside a true one whose file never moved (so the start undoes the commit):
    // its name, backup and staged names (paths under the base folder where written so, {outside}
    // for the folder beside the data folder), the file whose stamp it claims for its new file, the
    // file planted at its backup's name, and whether the whole record is refused.
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QByteArray>("staged");
    QTest::addColumn<QString>("stampedAs");
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("refused");
    QTest::newRow("an absolute name") << QByteArray("{outside}/thesis.txt") << QByteArray()
                                      << QByteArray("{outside}/.thesis.txt.zelka-save-AAAAAA")
                                      << QStringLiteral("outside/thesis.txt") << QString() << true;
    QTest::newRow("a name leaving the folder (..)")
        << QByteArray("../outside/thesis.txt") << QByteArray() << QByteArray("../outside/.thesis.txt.zelka-save-AAAAAA")
        << QStringLiteral("outside/thesis.txt") << QString() << true;
    QTest::newRow("a . component") << QByteArray("./user.xml") << QByteArray()
                                   << QByteArray("./.user.xml.zelka-save-AAAAAA") << QStringLiteral("data/user.xml")
                                   << QString() << true;
    QTest::newRow("an empty component") << QByteArray("dev//u.xml") << QByteArray()
                                        << QByteArray("dev//.u.xml.zelka-save-AAAAAA")
                                        << QStringLiteral("data/dev/u.xml") << QString() << true;
    QTest::newRow("a link among its folders")
        << QByteArray("link/thesis.txt") << QByteArray() << QByteArray("link/.thesis.txt.zelka-save-AAAAAA")
        << QStringLiteral("outside/thesis.txt") << QString() << true;
    QTest::newRow("a planted backup behind a link")
        << QByteArray("link/notes.txt") << QByteArray("link/.notes.txt.zelka-keep-AAAAAA")
        << QByteArray("link/.notes.txt.zelka-save-AAAAAA") << QStringLiteral("outside/notes.txt")
        << QStringLiteral("outside/.notes.txt.zelka-keep-AAAAAA") << true;
    QTest::newRow("a backup without the mark")
        << QByteArray("user.xml") << QByteArray("theirs.xml") << QByteArray(".user.xml.zelka-save-AAAAAA")
        << QStringLiteral("data/user.xml") << QString() << true;
    QTest::newRow("a staged name not beside its file")
        << QByteArray("user.xml") << QByteArray() << QByteArray("dev/.user.xml.zelka-save-AAAAAA")
        << QStringLiteral("data/user.xml") << QString() << true;
    // Well formed, but the file is not the one it names, nor is the backup planted beside it.
    QTest::newRow("a planted backup beside a user's file")
        << QByteArray("user.xml") << QByteArray(".user.xml.zelka-keep-AAAAAA")
        << QByteArray(".user.xml.zelka-save-AAAAAA") << QStringLiteral("data/theirs.xml")
        << QStringLiteral("data/.user.xml.zelka-keep-AAAAAA") << false;
}

// A record the program did not write as it stands: the start touches nothing it names outside the
// folder or that is not the program's. A record refused is removed, whole, and says nothing.
void tst_CommitRecordStart::plantedRecord()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, backup);
    QFETCH(QByteArray, staged);
    QFETCH(QString, stampedAs);
    QFETCH(QString, planted);
    QFETCH(bool, refused);
    const Layout layout;
    const QByteArray outsideFolder = QFile::encodeName(layout.outside(QString())).chopped(1);
    const auto named = [&](QByteArray name) { return name.replace("{outside}", outsideFolder); };
    const auto underBase = [&](const QString &name) {
        return name.startsWith(QLatin1String("outside/")) ? layout.outside(name.mid(8)) : layout.data(name.mid(5));
    };
    if (!planted.isEmpty())
        QVERIFY(writeFile(underBase(planted), "planted\n"));
    // The true entry: a file whose new version never moved.
    QVERIFY(writeFile(layout.data(QStringLiteral("dev/.k.xml.zelka-save-BBBBBB")), "<k>new</k>\n"));
    QVERIFY(writeFile(layout.data(QStringLiteral("dev/k.xml")), "<k>old</k>\n"));
    CommitRecord::Entry kept{"dev/k.xml",
                             {},
                             "dev/.k.xml.zelka-save-BBBBBB",
                             stampOf(layout.data(QStringLiteral("dev/.k.xml.zelka-save-BBBBBB"))),
                             {},
                             {}};
    CommitRecord::Entry entry{named(target), named(backup), named(staged), stampOf(underBase(stampedAs)), {}, {}};
    if (!backup.isEmpty()) {
        const QString backupFile = planted.isEmpty() ? layout.data(QString::fromUtf8(backup)) : underBase(planted);
        entry.backupStamp = entry.originalStamp = stampOf(backupFile);
    }
    QVERIFY(entry.stagedStamp.isValid());
    QVERIFY(plantRecord(layout.data(QString()), {entry, kept}));
    const Files before = layout.userFiles();

    DDataManager::finishSavesCutShort(layout.data(QString()), [](const QString &) {});
    QVERIFY(!QFileInfo::exists(layout.data(QString::fromLatin1(CommitRecord::kName))));
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.isEmpty(), refused);
    Files after = layout.userFiles();
    if (refused) {
        QCOMPARE(after, before);
        return;
    }
    // The user's file stays; what stood at the backup's name is kept, under a name of its own.
    QCOMPARE(cuts.first().left, QStringList{layout.data(QStringLiteral("user.xml"))});
    const QString keptAs = cuts.first().leftKeptAs.value(0);
    QVERIFY2(QFileInfo(keptAs).fileName().startsWith(QStringLiteral("user.xml.earlier-")), qPrintable(keptAs));
    QCOMPARE(after.take(QStringLiteral("data/") + QFileInfo(keptAs).fileName()), QByteArray("planted\n"));
    QCOMPARE(after, before);
}

// A commit cut short between its moves in a data folder, and the folder copied as it is (a backup,
// a sync to another machine): a start on the copy acts on the copy only, where no file is the one
// the commit made (a copy has inodes of its own). It leaves every file of the copy as it is, keeps
// the earlier versions under names of their own, and says so; the original is untouched, and its
// own start undoes the commit there.
void tst_CommitRecordStart::copiedFolder()
{
    const Folder original;
    const Files before = original.files();
    QVERIFY(original.commitKilledBeforeRename(3));  // the record's and a's in place
    const Files cut = original.files();
    QTemporaryDir copyBase;
    const QString copy = copyBase.path() + QStringLiteral("/copy");
    for (auto it = cut.cbegin(); it != cut.cend(); ++it) {
        const QString to = copy + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(to).path());
        QVERIFY(writeFile(to, it.value()));
        // Times as the original's, as a copy that keeps them makes them.
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(original.path(it.key())).constData(), &st), 0);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(to).constData(), times, 0), 0);
    }

    DDataManager::finishSavesCutShort(copy, [](const QString &) {});
    QCOMPARE(original.files(), cut);
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    const CommitRecord::Cut &said = cuts.first();
    // Nothing put back, nothing removed: a (new) and b and c (as before) left, each with its
    // earlier version kept; d (new, never moved) is not there.
    QVERIFY(said.changed.isEmpty());
    QCOMPARE(said.left, (QStringList{copy + QStringLiteral("/a.xml"), copy + QStringLiteral("/dev/c.xml"),
                                     copy + QStringLiteral("/b.xml")}));
    Files inCopy = filesUnder(copy);
    QCOMPARE(inCopy.take(QStringLiteral("a.xml")), Folder::newBytes(QStringLiteral("a.xml")));
    for (int i = 0; i < said.left.size(); ++i) {
        const QString relative = QDir(copy).relativeFilePath(said.leftKeptAs.at(i));
        const QString name = QDir(copy).relativeFilePath(said.left.at(i));
        QVERIFY2(relative.startsWith(name + QStringLiteral(".earlier-")), qPrintable(relative));
        QCOMPARE(inCopy.take(relative), before.value(name));
    }
    QCOMPARE(inCopy.take(QStringLiteral("dev/c.xml")), before.value(QStringLiteral("dev/c.xml")));
    QCOMPARE(inCopy.take(QStringLiteral("b.xml")), before.value(QStringLiteral("b.xml")));
    QVERIFY2(inCopy.isEmpty(), qPrintable(QStringList(inCopy.keys()).join(QLatin1Char(' '))));

    original.start();
    QCOMPARE(original.files(), before);
}

// A commit cut short between its moves whose moved file's backup is gone by the start (removed by
// hand): the file keeps the change (it is never removed for want of its earlier version), and is
// named as left; every other file is put back.
void tst_CommitRecordStart::backupGoneIsNeverPutIn()
{
    const Folder folder;
    const Files before = folder.files();
    QVERIFY(folder.commitKilledBeforeRename(3));  // the record's and a's in place
    const QStringList backups = folder.named(QStringLiteral(".a.xml.zelka-keep-"));
    QCOMPARE(backups.size(), 1);
    QVERIFY(QFile::remove(folder.path(backups.first())));
    folder.start();
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    QCOMPARE(cuts.size(), 1);
    QCOMPARE(cuts.first().left, QStringList{folder.path(QStringLiteral("a.xml"))});
    QCOMPARE(cuts.first().leftKeptAs, QStringList{QString()});
    Files expected = before;
    expected.insert(QStringLiteral("a.xml"), Folder::newBytes(QStringLiteral("a.xml")));
    QCOMPARE(folder.files(), expected);
}

void tst_CommitRecordStart::changedAfterTheCut_data()
{
    QTest::addColumn<bool>("afterEveryMove");  // the cut: after every move, or between moves
    QTest::addColumn<bool>("inThisRun");       // settled by the next batch of the run, or by a start
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("change");
    for (const bool inThisRun : {false, true}) {
        const char *when = inThisRun ? "in the same run" : "at the next start";
        for (const char *change : {"replaced", "edited in place", "removed"}) {
            QTest::addRow("between moves, a.xml %s, %s", change, when)
                << false << inThisRun << QStringLiteral("a.xml") << QString::fromLatin1(change);
            QTest::addRow("after every move, a.xml %s, %s", change, when)
                << true << inThisRun << QStringLiteral("a.xml") << QString::fromLatin1(change);
        }
        // A file the commit made new, put there by the user (a copy from a backup), or gone again.
        for (const char *change : {"replaced", "removed"})
            QTest::addRow("between moves, the new dev/d.xml %s, %s", change, when)
                << false << inThisRun << QStringLiteral("dev/d.xml") << QString::fromLatin1(change);
    }
}

// A commit cut short (a kill at the next start, a failed put-back in the same run) or whose record
// stayed after every move, then one of its files changed by the user before the record is settled:
// the user's file is left as it is, with its earlier version kept beside it under a name of its own
// where the commit had one, and the start (or the batch) says so; every other file of the commit is
// put back (or, after every move, kept), and nothing else is left.
void tst_CommitRecordStart::changedAfterTheCut()
{
    QFETCH(bool, afterEveryMove);
    QFETCH(bool, inThisRun);
    QFETCH(QString, file);
    QFETCH(QString, change);
    const Folder folder;
    const Files before = folder.files();
    const Files after = folder.after();
    if (inThisRun) {
        if (afterEveryMove) {
            WriteFault::set(WriteFault::Step::RecordRemoval, 1, EIO);
        } else {
            WriteFault::set(WriteFault::Step::Rename, 5, EIO);  // b's move: a, c and d are in place
            WriteFault::set(WriteFault::Step::PutBack, 1, EIO);
        }
        QCOMPARE(folder.commit(), afterEveryMove);
        WriteFault::clear();
    } else if (afterEveryMove) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            WriteFault::set(WriteFault::Step::RecordRemoval, 1, EIO);
            ::_exit(folder.commit() ? 0 : 1);
        }
        int status = 0;
        QVERIFY(childProcess::reapedWithinBound(child, &status));
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        QVERIFY(folder.commitKilledBeforeRename(5));
    }
    QVERIFY(folder.hasRecord());
    (void)CommitRecord::takeCutsFound();

    // The user's change, as an editor or a file manager makes it.
    QByteArray users = "<user's own/>\n";
    if (change == QLatin1String("replaced")) {
        QVERIFY(writeFile(folder.path(QStringLiteral("users-copy")), users));
        QVERIFY(::rename(QFile::encodeName(folder.path(QStringLiteral("users-copy"))).constData(),
                         folder.encoded(file).constData())
                == 0);
    } else if (change == QLatin1String("edited in place")) {
        QFile edited(folder.path(file));
        QVERIFY(edited.open(QIODevice::Append));
        QVERIFY(edited.write("<edited/>\n") > 0);
        edited.close();
        users = folder.read(file);
    } else {
        QVERIFY(QFile::remove(folder.path(file)));
        users.clear();
    }

    if (inThisRun)
        CommitRecord::finishLeftInRun();
    else
        folder.start();
    QVERIFY(!folder.hasRecord());
    Files expected = afterEveryMove ? after : before;
    if (users.isEmpty())
        expected.remove(file);
    else
        expected.insert(file, users);
    const QList<CommitRecord::Cut> cuts = CommitRecord::takeCutsFound();
    if (afterEveryMove) {
        // Finished, the user's change kept; in the same run nothing is news.
        QCOMPARE(folder.files(), expected);
        QCOMPARE(cuts.size(), inThisRun ? 0 : 1);
        if (!cuts.isEmpty())
            QCOMPARE(cuts.first().outcome, CommitRecord::Cut::Outcome::Finished);
        return;
    }
    QCOMPARE(cuts.size(), 1);
    const CommitRecord::Cut &said = cuts.first();
    QCOMPARE(said.outcome, CommitRecord::Cut::Outcome::Undone);
    QCOMPARE(said.inThisRun, inThisRun);
    Files now = folder.files();
    const bool hadEarlier = before.contains(file);
    if (!hadEarlier && users.isEmpty()) {
        // A new file gone again is as before the commit.
        QVERIFY(said.left.isEmpty());
        QCOMPARE(now, expected);
        return;
    }
    QCOMPARE(said.left, QStringList{folder.path(file)});
    QCOMPARE(said.files.contains(folder.path(file)), false);
    if (hadEarlier) {
        const QString keptAs = QDir(folder.root()).relativeFilePath(said.leftKeptAs.value(0));
        QVERIFY2(keptAs.startsWith(file + QStringLiteral(".earlier-")), qPrintable(keptAs));
        QCOMPARE(now.take(keptAs), before.value(file));
    } else {
        QCOMPARE(said.leftKeptAs, QStringList{QString()});
    }
    QCOMPARE(now, expected);
}

QTEST_GUILESS_MAIN(tst_CommitRecordStart)
#include "tst_CommitRecordStart.moc"
