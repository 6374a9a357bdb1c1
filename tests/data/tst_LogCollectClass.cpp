// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "FifoReader.h"

#include "LogCollectClass.h"

#include <QDate>
#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_LogCollectClass : public QObject
{
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void composeLine_data();
    void composeLine();
    void appendsAcrossRunsAndFlushesEachLine();
    void longFolderPath();
    void openFailureLeavesWriterDisabled();
    void disabledWriterWritesNothing();
    void notAPlainFileAtItsName_isLeftAlone_data();
    void notAPlainFileAtItsName_isLeftAlone();
};

void tst_LogCollectClass::fileName_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("single digits unpadded") << QDate(2024, 4, 2) << "2024-4-2_Log.txt";
    QTest::newRow("two digits") << QDate(2024, 12, 31) << "2024-12-31_Log.txt";
    QTest::newRow("next day, new file") << QDate(2025, 1, 1) << "2025-1-1_Log.txt";
}

void tst_LogCollectClass::fileName()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    // fileName is static and depends only on the given date, so each day maps to its own name.
    QCOMPARE(LogCollectClass::fileName(date), name);
}

void tst_LogCollectClass::composeLine_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("line");

    // Date parts stay unpadded while the time parts have two digits. 9:05:07 on 2 April 2024 gives
    // 2024-4-2 09:05:07, then two underscores, the text and a newline.
    QTest::newRow("time padded, date not") << QDateTime(QDate(2024, 4, 2), QTime(9, 5, 7)) << QByteArray("hello")
                                           << QByteArray("2024-4-2 09:05:07__hello\n");
    QTest::newRow("midnight") << QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0)) << QByteArray("x")
                              << QByteArray("2024-12-31 00:00:00__x\n");
    // Empty text still yields the separator and the newline.
    QTest::newRow("two-digit time") << QDateTime(QDate(2024, 10, 20), QTime(23, 59, 59)) << QByteArray()
                                    << QByteArray("2024-10-20 23:59:59__\n");
    // 3000 bytes must pass through without being cut.
    const QByteArray longText(3000, 'a');
    QTest::newRow("long text kept whole") << QDateTime(QDate(2024, 4, 2), QTime(9, 5, 7)) << longText
                                          << QByteArray("2024-4-2 09:05:07__") + longText + '\n';
}

void tst_LogCollectClass::composeLine()
{
    QFETCH(QDateTime, when);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, line);
    QCOMPARE(LogCollectClass::composeLine(when, text), line);
}

void tst_LogCollectClass::appendsAcrossRunsAndFlushesEachLine()
{
    QTemporaryDir dir;
    // The name uses today's date, the same date the writer uses when it opens the file.
    const QString path = dir.filePath(LogCollectClass::fileName(QDate::currentDate()));
    {
        LogCollectClass first;
        // openLogFile takes the folder as encoded bytes plus an on/off flag, and returns 0 on
        // success.
        QCOMPARE(first.openLogFile(QFile::encodeName(dir.path()), true), 0);
        first.writeLine("first run");
        // On the disk before the writer goes away.
        QVERIFY(readAll(path).endsWith("__first run\n"));
    }
    // A second writer on the same folder and day must append rather than truncate.
    LogCollectClass second;
    QCOMPARE(second.openLogFile(QFile::encodeName(dir.path()), true), 0);
    second.writeLine("second run");

    // The trailing newline leaves an empty last piece, so two lines split into three parts.
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith("__first run"));
    QVERIFY(lines.at(1).endsWith("__second run"));
    // Both runs must share a single file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

void tst_LogCollectClass::longFolderPath()
{
    QTemporaryDir dir;
    QString folder = dir.path();
    // Eight segments, each a slash plus 40 characters, add 328 characters, so the folder exceeds
    // 300 whatever the temporary path's length.
    for (int i = 0; i < 8; ++i)
        folder += QStringLiteral("/") + QString(40, QLatin1Char('d'));
    QVERIFY(folder.size() > 300);
    QVERIFY(QDir().mkpath(folder));

    LogCollectClass writer;
    QCOMPARE(writer.openLogFile(QFile::encodeName(folder), true), 0);
    writer.writeLine("deep");
    QVERIFY(
        readAll(folder + QStringLiteral("/") + LogCollectClass::fileName(QDate::currentDate())).endsWith("__deep\n"));
}

void tst_LogCollectClass::openFailureLeavesWriterDisabled()
{
    QTemporaryDir dir;
    // absent is never created, so opening a log there must fail.
    const QString missing = dir.filePath(QStringLiteral("absent"));
    LogCollectClass writer;
    // An unusable folder gives 201, and the writer stays off afterwards.
    QCOMPARE(writer.openLogFile(QFile::encodeName(missing), true), 201);
    writer.writeLine("dropped");
    // writeLine after the failed open must create neither the folder nor a file, so the temporary
    // directory stays empty.
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void tst_LogCollectClass::disabledWriterWritesNothing()
{
    QTemporaryDir dir;
    LogCollectClass writer;
    // With the flag false, opening still returns 0 but creates no file.
    QCOMPARE(writer.openLogFile(QFile::encodeName(dir.path()), false), 0);
    writer.writeLine("dropped");
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Open, then switched off: the file stays, later lines do not reach it.
    QCOMPARE(writer.openLogFile(QFile::encodeName(dir.path()), true), 0);
    writer.writeLine("kept");
    // Switching off leaves the file on disk; only lines written afterwards are dropped.
    QCOMPARE(writer.openLogFile(QFile::encodeName(dir.path()), false), 0);
    writer.writeLine("dropped");
    const QByteArray content = readAll(dir.filePath(LogCollectClass::fileName(QDate::currentDate())));
    QVERIFY(content.endsWith("__kept\n"));
    QVERIFY(!content.contains("dropped"));
}

void tst_LogCollectClass::notAPlainFileAtItsName_isLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    // The log appended through a link at its name to the file it leads to, outside the log folder,
    QTest::newRow("link to a file elsewhere") << "link";
    // made that file when it was missing,
    QTest::newRow("link to no file yet") << "dangling link";
    // and wrote into a FIFO (until its buffer filled; then every line waited for a reader).
    QTest::newRow("FIFO") << "FIFO";
}

void tst_LogCollectClass::notAPlainFileAtItsName_isLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // The log folder is a subfolder, so elsewhere.txt lies outside it.
    const QString logs = dir.filePath(QStringLiteral("LogCollect"));
    QVERIFY(QDir().mkpath(logs));
    const QString path = logs + QLatin1Char('/') + LogCollectClass::fileName(QDate::currentDate());
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    const QByteArray ownWords = "the user's own words\n";
    // Only the link case gets a real target file. In the dangling case elsewhere.txt does not
    // exist.
    if (kind == QLatin1String("link")) {
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ownWords) == ownWords.size());
    }
    const bool fifo = kind == QLatin1String("FIFO");
    // Today's log name is taken either by a FIFO or by a symbolic link to elsewhere.txt.
    // QFile::link takes the target first and the link second.
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(elsewhere, path));
    // A reader lets what is written into the FIFO through, so that it shows.
    FifoReader reader(fifo ? path : QString());
    // An empty path leaves the reader closed, which is what the non-FIFO rows expect.
    QCOMPARE(reader.isOpen(), fifo);

    LogCollectClass writer;
    const int opened = writer.openLogFile(QFile::encodeName(logs), true);
    writer.writeLine("not here");
    // Nothing may have come through the FIFO.
    QCOMPARE(reader.drain(), QByteArray());
    // The link target keeps its bytes, and a missing target must not be created.
    if (kind == QLatin1String("link"))
        QCOMPARE(readAll(elsewhere), ownWords);
    else
        QVERIFY(!QFileInfo::exists(elsewhere));
    struct stat st {
    };
    // lstat does not follow links, so this checks that the entry itself is still a FIFO or a link
    // and has not been replaced.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(unsigned(st.st_mode & S_IFMT), kind == QLatin1String("FIFO") ? unsigned(S_IFIFO) : unsigned(S_IFLNK));
    // The open is refused with the same 201 as a missing folder.
    QCOMPARE(opened, 201);
}

ZELKA_DATA_TEST_MAIN(tst_LogCollectClass)
#include "tst_LogCollectClass.moc"
