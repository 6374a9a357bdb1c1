// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcessBound.h"
#include "CrashReport.h"
#include "FifoReader.h"
#include "ImmutableFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kOwnWords = "the user's own words\n";

// The file type (S_IFMT bits) at the path, without following a link; 0 when nothing is there.
unsigned typeAt(const QString &path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & S_IFMT) : 0u;
}

// The plain files in the folder whose names end in ".dmp".
QStringList plainReports(const QString &folder)
{
    QStringList found;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.dmp")}, QDir::AllEntries | QDir::System);
    for (const QString &name : names) {
        if (typeAt(QDir(folder).filePath(name)) == S_IFREG)
            found.append(name);
    }
    return found;
}

}  // namespace

class tst_CrashReport : public QObject
{
    Q_OBJECT

private slots:
    void stampMatchesCalendar_data();
    void stampMatchesCalendar();
    void crashLeavesOneReport_data();
    void crashLeavesOneReport();
    void cleanExitLeavesNothing();
    void unusableFolderInstallsNothing();
    void noteThatCannotBeRemoved_isReportedOnce();
    void notAPlainFileOfTheUsersAtTheMarker_notesNoCrash_data();
    void notAPlainFileOfTheUsersAtTheMarker_notesNoCrash();
    void plantedAtItsNames_isLeftAlone_data();
    void plantedAtItsNames_isLeftAlone();
};

void tst_CrashReport::stampMatchesCalendar_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("epoch") << qint64(0);
    QTest::newRow("before epoch") << qint64(-1);
    QTest::newRow("leap day 2000") << qint64(951782400 + 3661);
    QTest::newRow("end of leap day 2024") << qint64(1709251199);
    QTest::newRow("1 March 2100, no leap day") << qint64(4107542400);
    QTest::newRow("new year's eve") << qint64(1704067199);
}

void tst_CrashReport::stampMatchesCalendar()
{
    QFETCH(qint64, seconds);
    char stamp[20];
    CrashReport::formatStamp(seconds, stamp);
    QCOMPARE(QString::fromLatin1(stamp),
             QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")));
}

void tst_CrashReport::crashLeavesOneReport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("line");
    QTest::newRow("null pointer") << "segv" << int(SIGSEGV) << "Signal: 11 (SIGSEGV)";
    QTest::newRow("abort") << "abort" << int(SIGABRT) << "Signal: 6 (SIGABRT)";
    QTest::newRow("arithmetic") << "fpe" << int(SIGFPE) << "Signal: 8 (SIGFPE)";
    QTest::newRow("bus") << "bus" << int(SIGBUS) << "Signal: 7 (SIGBUS)";
    // No stack is left for the handler: it runs on its own.
    QTest::newRow("stack overflow") << "overflow" << int(SIGSEGV) << "Signal: 11 (SIGSEGV)";
}

void tst_CrashReport::crashLeavesOneReport()
{
    QFETCH(QString, kind);
    QFETCH(int, signal);
    QFETCH(QString, line);

    QTemporaryDir home;
    // The folders do not exist yet: the program creates them when it starts.
    const QString dump = home.filePath(QStringLiteral("data/zelka/dump"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    QProcess child;
    child.start(QStringLiteral(ZELKA_CRASH_HELPER), {dump, kind});
    QVERIFY(child.waitForStarted(childProcess::kBoundMs));
    const qint64 pid = child.processId();
    QVERIFY(child.waitForFinished(childProcess::kBoundMs));
    // The process still dies of its signal.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signal);

    const QStringList reports = QDir(dump).entryList({QStringLiteral("*.dmp")}, QDir::Files);
    QCOMPARE(reports.size(), 1);
    const QDateTime stamp = QDateTime::fromString(reports.first().chopped(4), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    QVERIFY2(stamp >= before && stamp <= QDateTime::currentDateTime(), qPrintable(reports.first()));

    QFile file(QDir(dump).filePath(reports.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY2(text.contains(line), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nAddress: 0x")));
    if (kind == QLatin1String("segv"))
        QVERIFY2(text.contains(QStringLiteral("\nAddress: 0x0000000000000010\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("\nProcess: %1\n").arg(pid)));
    // At least the handler's and the crashing function's frames.
    const QString backtrace = text.section(QStringLiteral("Backtrace:\n"), 1);
    QVERIFY2(backtrace.count(QLatin1Char('\n')) >= 2, qPrintable(text));

    // The next start learns of the crash once.
    QCOMPARE(CrashReport::takeLastReport(dump), file.fileName());
    QCOMPARE(CrashReport::takeLastReport(dump), QString());
    QVERIFY(file.exists());
}

void tst_CrashReport::cleanExitLeavesNothing()
{
    QTemporaryDir home;
    const QString dump = home.filePath(QStringLiteral("dump"));
    QProcess child;
    child.start(QStringLiteral(ZELKA_CRASH_HELPER), {dump, QStringLiteral("none")});
    QVERIFY(child.waitForFinished(childProcess::kBoundMs));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(QDir(dump).exists());
    QVERIFY(QDir(dump).entryList(QDir::Files).isEmpty());
    QCOMPARE(CrashReport::takeLastReport(dump), QString());
}

void tst_CrashReport::unusableFolderInstallsNothing()
{
    QTemporaryDir home;
    QFile blocker(home.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!CrashReport::install(blocker.fileName() + QStringLiteral("/dump")));
    QVERIFY(!CrashReport::install(QString()));
    QVERIFY(!CrashReport::install(home.filePath(QString(5000, QLatin1Char('d')))));
}

void tst_CrashReport::noteThatCannotBeRemoved_isReportedOnce()
{
    // The note of a crash in a dump folder where it cannot be removed (an immutable folder binds
    // root too).
    QTemporaryDir home;
    const QString dump = home.filePath(QStringLiteral("dump"));
    QVERIFY(QDir().mkpath(dump));
    {
        QFile marker(dump + QStringLiteral("/lastCrash"));
        QVERIFY(marker.open(QIODevice::WriteOnly) && marker.write("2026_01_02_03_04_05.dmp") > 0);
    }
    const QString record = home.filePath(QStringLiteral("cache/noticedCrash"));
    const ImmutableFolder unchangeable(dump);
    if (!unchangeable.ok())
        QSKIP("the file system or the user cannot make a folder immutable here");

    QCOMPARE(CrashReport::takeLastReport(dump, record), dump + QStringLiteral("/2026_01_02_03_04_05.dmp"));
    QVERIFY(QFileInfo::exists(record));
    QVERIFY(QFileInfo::exists(dump + QStringLiteral("/lastCrash")));
    QCOMPARE(CrashReport::takeLastReport(dump, record), QString());
    QCOMPARE(CrashReport::takeLastReport(dump, record), QString());
}

void tst_CrashReport::notAPlainFileOfTheUsersAtTheMarker_notesNoCrash_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file of the user's") << "link";
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("folder") << "folder";
    QTest::newRow("another user's file") << "other user";
}

void tst_CrashReport::notAPlainFileOfTheUsersAtTheMarker_notesNoCrash()
{
    // The next start read through a link at the marker's name and named the linked file's first
    // line as the crash report; anything else there counted as a crash too.
    QFETCH(QString, kind);
    QTemporaryDir home;
    const QString dump = home.filePath(QStringLiteral("dump"));
    QVERIFY(QDir().mkpath(dump));
    const QString outside = home.filePath(QStringLiteral("outside.txt"));
    const QByteArray line = "2026_01_02_03_04_05.dmp\nthe user's own words\n";
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(line) == line.size());
    }
    const QString marker = dump + QStringLiteral("/lastCrash");
    const QByteArray encoded = QFile::encodeName(marker);
    unsigned type = S_IFREG;
    if (kind == QLatin1String("link")) {
        QVERIFY(::symlink(QFile::encodeName(outside).constData(), encoded.constData()) == 0);
        type = S_IFLNK;
    } else if (kind == QLatin1String("FIFO")) {
        QVERIFY(::mkfifo(encoded.constData(), 0600) == 0);
        type = S_IFIFO;
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(marker));
        type = S_IFDIR;
    } else {
        QVERIFY(QFile::copy(outside, marker));
        if (::chown(encoded.constData(), ::geteuid() + 1, ::getegid()) != 0)
            QSKIP("the test cannot give a file to another user here");
    }
    const QString record = home.filePath(QStringLiteral("cache/noticedCrash"));

    QCOMPARE(CrashReport::takeLastReport(dump, record), QString());
    // Left as it was, and no record of a crash seen.
    QCOMPARE(typeAt(marker), type);
    QVERIFY(!QFileInfo::exists(record));
    QFile file(outside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), line);
}

void tst_CrashReport::plantedAtItsNames_isLeftAlone_data()
{
    // What stands at the marker ("lastCrash"), or at the names a report of the next seconds would take.
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("kind");
    QTest::newRow("link at the marker") << "marker"
                                        << "link";
    QTest::newRow("FIFO at the marker") << "marker"
                                        << "FIFO";
    QTest::newRow("FIFO with a reader at the marker") << "marker"
                                                      << "FIFO with a reader";
    QTest::newRow("links at the report's names") << "report"
                                                 << "link";
    QTest::newRow("FIFOs at the report's names") << "report"
                                                 << "FIFO";
}

void tst_CrashReport::plantedAtItsNames_isLeftAlone()
{
    // A crash truncated and overwrote the file a link at its names leads to (outside the data
    // folder), and waited for good on a FIFO there. Neither is followed nor waited on: each is left
    // as it is and named on the standard error, the report is written under a name of its own, and
    // the process dies of its signal.
    QFETCH(QString, at);
    QFETCH(QString, kind);
    QTemporaryDir home;
    const QString dump = home.filePath(QStringLiteral("dump"));
    QVERIFY(QDir().mkpath(dump));
    const QString outside = home.filePath(QStringLiteral("outside.txt"));
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kOwnWords) == kOwnWords.size());
    }
    QStringList planted;
    if (at == QLatin1String("marker")) {
        planted << QDir(dump).filePath(QStringLiteral("lastCrash"));
    } else {
        // Every second in which the crash may come, on a loaded machine.
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = -2; second <= 600; ++second)
            planted << QDir(dump).filePath(now.addSecs(second).toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))
                                           + QStringLiteral(".dmp"));
    }
    const unsigned type = kind == QLatin1String("link") ? S_IFLNK : S_IFIFO;
    for (const QString &path : qAsConst(planted)) {
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(type == S_IFLNK ? ::symlink(QFile::encodeName(outside).constData(), name.constData()) == 0
                                : ::mkfifo(name.constData(), 0600) == 0);
    }
    // A reader lets a write into the FIFO through without waiting: whatever is written shows.
    const bool withReader = kind == QLatin1String("FIFO with a reader");
    FifoReader reader(withReader ? planted.first() : QString());
    QCOMPARE(reader.isOpen(), withReader);

    QProcess child;
    child.start(QStringLiteral(ZELKA_CRASH_HELPER), {dump, QStringLiteral("segv")});
    const bool ended = child.waitForFinished(childProcess::kBoundMs);
    const QByteArray throughTheFifo = reader.drain();
    QVERIFY2(ended, "the crash waited at a name it writes");
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), int(SIGSEGV));

    QFile file(outside);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kOwnWords);
    QCOMPARE(throughTheFifo, QByteArray());
    for (const QString &path : qAsConst(planted))
        QCOMPARE(typeAt(path), type);
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("left as it is")), qPrintable(said));

    const QStringList reports = plainReports(dump);
    QCOMPARE(reports.size(), 1);
    QFile report(QDir(dump).filePath(reports.first()));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().contains("Signal: 11 (SIGSEGV)"));
    // Noted for the next start where the marker is free.
    if (at == QLatin1String("report"))
        QCOMPARE(CrashReport::takeLastReport(dump), report.fileName());
}

QTEST_GUILESS_MAIN(tst_CrashReport)
#include "tst_CrashReport.moc"
