// SPDX-License-Identifier: GPL-3.0-or-later
// Saves through a temporary file on a disk that is full: the bytes do not reach the temporary file
// (they wait in a buffer until it is flushed, and the flush fails), so nothing may be renamed in.
// The old file stays whole and the save says it failed.

#include "AutoStartEntry.h"
#include "CrashReport.h"
#include "DataTestSupport.h"
#include "NoFileGrowth.h"
#include "UserSettings.h"

#include <cstdio>

class tst_FullDiskSaves : public QObject
{
    Q_OBJECT
private slots:
    void flushFails_oldFileWhole_data();
    void flushFails_oldFileWhole();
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
        // A crash note that cannot be removed (a folder in its place): the record that it was
        // noticed is written instead, over the record of an earlier crash.
        const QString dump = home.root() + QStringLiteral("/dump");
        QVERIFY(QDir().mkpath(dump + QStringLiteral("/lastCrash/inside")));
        path = home.root() + QStringLiteral("/cache/noticedCrash");
        old = "earlier.dmp 1700000000000";
        QVERIFY(writeFixture(path, old));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot note the crash as seen")));
        withFileSizeLimit(kBytesThatFit, [&] { return CrashReport::takeLastReport(dump, path); });
        saved = false;  // said by the warning
    }
    QVERIFY(!saved);
    if (road == QLatin1String("settings anew"))
        QVERIFY2(!QFileInfo::exists(path), readAll(path).constData());  // kept aside whole, nothing cut in its place
    else
        QCOMPARE(readAll(path), old);
    // No temporary file left beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

ZELKA_DATA_TEST_MAIN(tst_FullDiskSaves)
#include "tst_FullDiskSaves.moc"
