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
#include "SaveFailureText.h"
#include "UserSettings.h"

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
    void watchSeesOnlyItsOwnSave();
    void pastTheLimit_writeFailsAndProgramsStartedGetTheDefault();
};

namespace {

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
