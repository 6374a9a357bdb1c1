// SPDX-License-Identifier: GPL-3.0-or-later
// Saves through a temporary file on a disk that is full: the bytes do not reach the temporary file
// (they wait in a buffer until it is flushed, and the flush fails), so nothing may be renamed in.
// The old file stays whole and the save says it failed, and why, in the system's own words turned
// into the user's.

#include "AutoStartEntry.h"
#include "ChildProcessBound.h"
#include "CrashReport.h"
#include "DataTestSupport.h"
#include "ImmutableFolder.h"
#include "NoFileGrowth.h"
#include "ProfileFiles.h"
#include "SaveFailureText.h"
#include "SmallTmpfs.h"
#include "UserSettings.h"
#include "xmlInterface.h"

#include <QDirIterator>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

class tst_FullDiskSaves : public QObject
{
    Q_OBJECT
private slots:
    void flushFails_oldFileWhole_data();
    void flushFails_oldFileWhole();
    void failureText_data();
    void failureText();
    void diskOutOfEntriesOrSpace_data();
    void diskOutOfEntriesOrSpace();
    void watchSeesOnlyItsOwnSave();
    void pastTheLimit_writeFailsAndProgramsStartedGetTheDefault();
};

namespace {

// The files under a folder (hidden ones too) and what they hold, but the fillers of a SmallTmpfs.
QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileName().startsWith(QLatin1String("filler-")))
            files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

// A file the settings reader refuses: a list that claims 0x7fffffff elements.
const QByteArray kHostileSettings =
    "[Language]\nselectLanguageIndex=9\n\n[Junk]\nlist=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";

// A settings text larger than what fits on the disk.
const QString kLongText(4000, QLatin1Char('t'));

}  // namespace

void tst_FullDiskSaves::flushFails_oldFileWhole_data()
{
    // What fits on the disk: a few bytes of the file's text reach it (a cut file, if it were renamed
    // in). For the settings, the lock file Qt writes beside them (under 100 bytes) fits as well.
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("bytesThatFit");
    QTest::newRow("settings change") << QStringLiteral("settings") << 1024;
    QTest::newRow("settings file made anew after a set-aside") << QStringLiteral("settings anew") << 1024;
    QTest::newRow("auto start entry") << QStringLiteral("auto start") << 16;
    QTest::newRow("record of a noticed crash") << QStringLiteral("crash record") << 4;
}

void tst_FullDiskSaves::flushFails_oldFileWhole()
{
    QFETCH(QString, road);
    QFETCH(int, bytesThatFit);
    const auto kBytesThatFit = rlim_t(bytesThatFit);
    FreshDataHome home;
    QString path;    // the file the save replaces
    QByteArray old;  // what it held before; after the failed save it holds the same, or is kept aside
    bool saved = true;
    const SaveFailure::Watch failure;

    if (road == QLatin1String("settings")) {
        path = UserSettings::filePath();
        old = "[Theme]\nselectThemeIndex=1\n";
        QVERIFY(writeFixture(path, old));
        UserSettings settings;
        settings.setValue(UserSettingsKey::OldVersion, kLongText);
        saved = withFileSizeLimit(kBytesThatFit, [&] { return settings.sync(); });
        QCOMPARE(settings.value(UserSettingsKey::OldVersion).toString(), kLongText);  // kept in memory
    } else if (road == QLatin1String("settings anew")) {
        // A file read in this run, changed under it so that it is set aside: the fresh file with
        // the run's values cannot be written either.
        path = UserSettings::filePath();
        QVERIFY(writeFixture(path, "[oldVersion]\nVersionInfo=" + kLongText.toLatin1() + "\n"));
        UserSettings settings;
        QCOMPARE(settings.value(UserSettingsKey::OldVersion).toString(), kLongText);
        old = kHostileSettings;
        QVERIFY(writeFixture(path + QStringLiteral(".new"), old));
        QCOMPARE(std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                             QFile::encodeName(path).constData()),
                 0);
        const int before = UserSettings::setAsideFiles().size();
        saved = withFileSizeLimit(kBytesThatFit, [&] { return settings.sync(); });
        QCOMPARE(UserSettings::setAsideFiles().size(), before + 1);
        QCOMPARE(readAll(UserSettings::setAsideFiles().last().asidePath), old);
    } else if (road == QLatin1String("auto start")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.root() + QStringLiteral("/config")));
        path = AutoStartEntry::entryPath(QStringLiteral("zelka"));
        QVERIFY(AutoStartEntry::enable(QStringLiteral("zelka"), QStringLiteral("/usr/bin/zelka")));
        old = readAll(path);
        saved = withFileSizeLimit(kBytesThatFit, [&] {
            return AutoStartEntry::enable(QStringLiteral("zelka"), QStringLiteral("/opt/zelka/bin/zelka"));
        });
    } else {
        // A crash note that cannot be removed (its folder immutable, which binds root too): the
        // record that it was noticed is written instead, over the record of an earlier crash.
        const QString dump = home.root() + QStringLiteral("/dump");
        QVERIFY(writeFixture(dump + QStringLiteral("/lastCrash"), "2026_01_02_03_04_05.dmp"));
        path = home.root() + QStringLiteral("/cache/noticedCrash");
        old = "earlier.dmp 1700000000000";
        QVERIFY(writeFixture(path, old));
        const ImmutableFolder unchangeable(dump);
        if (!unchangeable.ok())
            QSKIP("the file system cannot make a folder immutable here");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot note the crash as seen")));
        withFileSizeLimit(kBytesThatFit, [&] { return CrashReport::takeLastReport(dump, path); });
        saved = false;  // said by the warning
    }
    QVERIFY(!saved);
    // The system's error, past the size limit, is what the notice will say.
    QCOMPARE(failure.reason(), SaveFailure::Reason::FileTooLarge);
    if (road == QLatin1String("settings anew"))
        QVERIFY2(!QFileInfo::exists(path), readAll(path).constData());  // kept aside whole, nothing cut in its place
    else
        QCOMPARE(readAll(path), old);
    // No temporary file left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void tst_FullDiskSaves::failureText_data()
{
    QTest::addColumn<int>("systemError");  // 0: none noted
    QTest::addColumn<QString>("notice");
    QTest::newRow("a full disk") << ENOSPC << QStringLiteral("Set config failed: the disk is full.");
    QTest::newRow("the user's share used up")
        << EDQUOT << QStringLiteral("Set config failed: your share of the disk is used up.");
    QTest::newRow("the file size limit") << EFBIG
                                         << QStringLiteral(
                                                "Set config failed: the file would be larger than the system allows.");
    QTest::newRow("a disk that can only be read")
        << EROFS << QStringLiteral("Set config failed: the disk can only be read.");
    QTest::newRow("an input/output error") << EIO << QStringLiteral("Set config failed: the disk reported an error.");
    QTest::newRow("a mount at the name") << EBUSY
                                         << QStringLiteral("Set config failed: the file is in use by the system.");
    QTest::newRow("a running program's file")
        << ETXTBSY << QStringLiteral("Set config failed: the file is in use by the system.");
    // No words of the program's own: the system's.
    QTest::newRow("a name too long")
        << ENAMETOOLONG
        << QStringLiteral("Set config failed: %1.").arg(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
    QTest::newRow("too many links")
        << ELOOP << QStringLiteral("Set config failed: %1.").arg(QString::fromLocal8Bit(std::strerror(ELOOP)));
    QTest::newRow("nothing noted") << 0 << QStringLiteral("Set config failed");
}

void tst_FullDiskSaves::failureText()
{
    QFETCH(int, systemError);
    QFETCH(QString, notice);
    // Another save failed before this one began: not this save's reason.
    SaveFailure::note(systemError == ENOSPC ? EROFS : ENOSPC);
    const SaveFailure::Watch failure;
    if (systemError != 0)
        SaveFailure::note(systemError);
    QCOMPARE(SaveFailureText::withReason(QStringLiteral("Set config failed"), failure.reason()), notice);
}

void tst_FullDiskSaves::diskOutOfEntriesOrSpace_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("entriesUsedUp");  // else the space
    QTest::addColumn<QString>("reason");
    const QString noMoreFiles = QStringLiteral("the disk can hold no more files, though it has space left");
    const QString full = QStringLiteral("the disk is full");
    for (const char *road : {"XML file", "XML files together", "new XML files together", "settings", "device folder",
                             "auto start entry"}) {
        QTest::addRow("%s, no entry for a file left", road) << road << true << noMoreFiles;
        QTest::addRow("%s, no space left", road) << road << false << full;
    }
}

// A disk with space but no entry left for another file says so, and a full one that it is full; in
// both, the files are as they were.
void tst_FullDiskSaves::diskOutOfEntriesOrSpace()
{
    QFETCH(QString, road);
    QFETCH(bool, entriesUsedUp);
    QFETCH(QString, reason);
    FreshDataHome home;
    const QString disk = home.root() + QStringLiteral("/disk");
    SmallTmpfs tmpfs(disk);
    QVERIFY2(tmpfs.failure().isEmpty(), qPrintable(tmpfs.failure()));
    const QByteArray a = QFile::encodeName(disk + QStringLiteral("/a.xml"));
    const QByteArray b = QFile::encodeName(disk + QStringLiteral("/b.xml"));
    const QString settingsPath = disk + QStringLiteral("/BrivexConfig.ini");
    xmlInterface xml;
    QVERIFY(xml.createXmlFile(a) && xml.addMacroNode(a, "1", "One"));
    QVERIFY(xml.createXmlFile(b) && xml.addMacroNode(b, "1", "One"));
    QVERIFY(writeFixture(settingsPath, "[Theme]\nselectThemeIndex=1\n"));
    const QMap<QString, QByteArray> before = filesUnder(disk);
    // Several files saved together make their new files first: the entries run out after them, at
    // the backup of a file replaced, or at the record of the save when no file is replaced.
    const bool together = road == QLatin1String("XML files together");
    const bool newTogether = road == QLatin1String("new XML files together");
    QVERIFY(entriesUsedUp ? tmpfs.takeFileEntries(together || newTogether ? 2 : 0) : tmpfs.takeSpace());

    const SaveFailure::Watch failure;
    bool saved = true;
    if (road == QLatin1String("XML file")) {
        saved = xml.addMacroNode(a, "2", "Two");
    } else if (together) {
        xmlInterface::Batch batch(&xml);
        QVERIFY(xml.addMacroNode(a, "2", "Two"));
        QVERIFY(xml.addMacroNode(b, "2", "Two"));
        saved = batch.commit();
    } else if (newTogether) {
        xmlInterface::Batch batch(&xml);
        const QByteArray c = QFile::encodeName(disk + QStringLiteral("/c.xml"));
        const QByteArray d = QFile::encodeName(disk + QStringLiteral("/d.xml"));
        QVERIFY(xml.createXmlFile(c) && xml.addMacroNode(c, "1", "One"));
        QVERIFY(xml.createXmlFile(d) && xml.addMacroNode(d, "1", "One"));
        saved = batch.commit();
    } else if (road == QLatin1String("settings")) {
        UserSettings settings(settingsPath);
        settings.setValue(UserSettingsKey::OldVersion, kLongText);
        saved = settings.sync();
    } else if (road == QLatin1String("device folder")) {
        saved = ProfileFiles::prepare(&xml, disk + QStringLiteral("/ZK87A-1/brivexProFile.xml"), 0,
                                      QStringLiteral("ZK87A"), false)
                != ProfileFiles::Outcome::Failed;
    } else {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk + QStringLiteral("/config")));
        saved = AutoStartEntry::enable(QStringLiteral("zelka"), QStringLiteral("/usr/bin/zelka"));
    }
    QVERIFY(!saved);
    QCOMPARE(SaveFailureText::reason(failure.reason()), reason);
    QCOMPARE(filesUnder(disk), before);
}

// A watch tells the last failure noted in its thread after it was made: not one before it, not one
// of another thread.
void tst_FullDiskSaves::watchSeesOnlyItsOwnSave()
{
    const SaveFailure::Watch first;
    QCOMPARE(first.reason(), SaveFailure::Reason::None);
    SaveFailure::note(ENOSPC);
    const SaveFailure::Watch second;
    QCOMPARE(second.reason(), SaveFailure::Reason::None);
    QCOMPARE(first.reason(), SaveFailure::Reason::DiskFull);

    std::thread other([] { SaveFailure::note(EROFS); });
    other.join();
    QCOMPARE(second.reason(), SaveFailure::Reason::None);

    SaveFailure::note(EFBIG);
    QCOMPARE(second.reason(), SaveFailure::Reason::FileTooLarge);
    QCOMPARE(first.reason(), SaveFailure::Reason::FileTooLarge);
}

// Past the file size limit a write fails and the process goes on; the signal is caught by a handler,
// not ignored, so a program started from this one (a launched application) has its default again.
void tst_FullDiskSaves::pastTheLimit_writeFailsAndProgramsStartedGetTheDefault()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("grows")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    int error = 0;
    const ssize_t written = withFileSizeLimit(0, [fd, &error] {
        const ssize_t n = ::write(fd, "x", 1);
        error = errno;
        return n;
    });
    ::close(fd);
    QCOMPARE(written, ssize_t(-1));
    QCOMPARE(error, EFBIG);

    QProcess child;
    child.start(QStringLiteral("cat"), {QStringLiteral("/proc/self/status")});
    QVERIFY(child.waitForFinished(childProcess::kBoundMs));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    QByteArray ignored;
    for (const QByteArray &line : lines) {
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed();
    }
    bool ok = false;
    const qulonglong mask = ignored.toULongLong(&ok, 16);
    QVERIFY2(ok, ignored.constData());
    QVERIFY2(!(mask & (1ULL << (SIGXFSZ - 1))), ignored.constData());
    // This process has the handler.
    struct sigaction action {
    };
    QCOMPARE(::sigaction(SIGXFSZ, nullptr, &action), 0);
    QVERIFY(action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL);
}

ZELKA_DATA_TEST_MAIN(tst_FullDiskSaves)
#include "tst_FullDiskSaves.moc"
