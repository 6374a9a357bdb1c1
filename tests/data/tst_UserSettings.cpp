// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "UserSettings.h"

#include <QColor>
#include <QSettings>

// The settings file's one home: its path, its named keys, a round trip through the file, writes
// held until a sync, and a file that cannot be written.
class tst_UserSettings : public QObject
{
    Q_OBJECT
private slots:
    void pathBeforeTheDataManagerExists();
    void roundTrip();
    void defaultsWithoutAFile();
    void sharedWithTheDataManager();
    void heldWritesWaitForASync();
    void unwritableFile();
    void hostileStreamedValue_setAsideWithDefaults_data();
    void hostileStreamedValue_setAsideWithDefaults();
    void streamedValuesQtWrites_areRead();
};

void tst_UserSettings::pathBeforeTheDataManagerExists()
{
    // Nothing of the data manager is made here: the application object reads the language first.
    FreshDataHome home;
    QCOMPARE(UserSettings::folder(), home.appDataDir() + QStringLiteral("/UserConfig"));
    QCOMPARE(UserSettings::filePath(), home.appDataDir() + QStringLiteral("/UserConfig/BrivexConfig.ini"));
    {
        UserSettings settings;
        settings.setValue(UserSettingsKey::Language, 3);
        QVERIFY(settings.sync());  // QSettings makes the missing folders
    }
    QVERIFY(QFileInfo::exists(UserSettings::filePath()));
    QCOMPARE(UserSettings().languageIndex(), 3);
}

void tst_UserSettings::roundTrip()
{
    FreshDataHome home;
    {
        UserSettings settings;
        settings.setValue(UserSettingsKey::AutoStart, true);
        settings.setValue(UserSettingsKey::MinimizeToTray, true);
        settings.setValue(UserSettingsKey::CloseToTray, false);
        settings.setValue(UserSettingsKey::Language, 7);
        settings.setValue(UserSettingsKey::Theme, 2);
        settings.setValue(UserSettingsKey::MainWindowId, 1234);
        QVERIFY(settings.sync());
    }
    const UserSettings again;
    QCOMPARE(again.autoStart(), true);
    QCOMPARE(again.minimizeToTray(), true);
    QCOMPARE(again.closeToTray(), false);
    QCOMPARE(again.languageIndex(), 7);
    QCOMPARE(again.themeIndex(), 2);
    QCOMPARE(again.value(UserSettingsKey::MainWindowId).toInt(), 1234);

    // The keys are the file's own names, as other versions of the program read them.
    const QSettings raw(UserSettings::filePath(), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("AutoStart/isAutoStart")).toBool(), true);
    QCOMPARE(raw.value(QStringLiteral("MinimizeToTray/isMinimizeToTray")).toBool(), true);
    QCOMPARE(raw.value(QStringLiteral("CloseToTray/isCloseToTray")).toBool(), false);
    QCOMPARE(raw.value(QStringLiteral("Language/selectLanguageIndex")).toInt(), 7);
    QCOMPARE(raw.value(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    QCOMPARE(raw.value(QStringLiteral("MainWinID/MainWinIdNum")).toInt(), 1234);
}

void tst_UserSettings::defaultsWithoutAFile()
{
    FreshDataHome home;
    const UserSettings settings;
    QVERIFY(!settings.contains(UserSettingsKey::AutoStart));
    QCOMPARE(settings.autoStart(), false);
    QCOMPARE(settings.closeToTray(), false);
    QCOMPARE(settings.languageIndex(), -1);
    QCOMPARE(settings.themeIndex(), 0);
    QVERIFY(!QFileInfo::exists(UserSettings::filePath()));  // reading writes nothing
}

void tst_UserSettings::sharedWithTheDataManager()
{
    FreshDataHome home;
    {
        UserSettings settings;
        settings.setValue(UserSettingsKey::Theme, 3);
        QVERIFY(settings.sync());
    }
    TestDataManager manager(kShippedDefaultConfig);
    QCOMPARE(manager.getUserConfigDir(), UserSettings::folder());
    QCOMPARE(UserSettings().themeIndex(), 3);
    QVERIFY(UserSettings().contains(UserSettingsKey::OldVersion));  // written by the manager
}

void tst_UserSettings::heldWritesWaitForASync()
{
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    {
        UserSettings held;
        held.holdWrites(true);
        held.setValue(UserSettingsKey::Language, 5);
        held.setValue(UserSettingsKey::Theme, 1);
        held.setValue(UserSettingsKey::MainWindowId, 9);
        // Neither a turn of the event loop nor another object on the file writes them...
        QCoreApplication::processEvents();
        UserSettings other;
        QVERIFY(!QFileInfo::exists(path));
        // ...which reads them all the same.
        QCOMPARE(other.languageIndex(), 5);
        QVERIFY(other.contains(UserSettingsKey::Theme));
        // A later value wins over a held one, and a removed key goes from what is held.
        other.setValue(UserSettingsKey::Theme, 2);
        other.remove("MainWinID");
        QVERIFY(!held.contains(UserSettingsKey::MainWindowId));
        // One sync of any of them writes everything.
        QVERIFY(other.sync());
        QCOMPARE(readAll(path), QByteArray("[Language]\nselectLanguageIndex=5\n\n[Theme]\nselectThemeIndex=2\n"));
    }
    {
        UserSettings held;
        held.holdWrites(true);
        held.setValue(UserSettingsKey::CloseToTray, true);
        QVERIFY(!readAll(path).contains("isCloseToTray"));
    }
    // Held values are not lost with the object that held them.
    QVERIFY(readAll(path).contains("[CloseToTray]\nisCloseToTray=true\n"));
}

void tst_UserSettings::unwritableFile()
{
    // As root permissions do not bind: the file's parent is a regular file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString blocker = dir.filePath(QStringLiteral("UserConfig"));
    QVERIFY(writeFixture(blocker, "not a folder"));

    UserSettings settings(blocker + QStringLiteral("/BrivexConfig.ini"));
    settings.setValue(UserSettingsKey::AutoStart, true);
    QVERIFY(!settings.sync());
    QCOMPARE(settings.autoStart(), true);  // kept in memory
    QCOMPARE(readAll(blocker), QByteArray("not a folder"));
}

void tst_UserSettings::hostileStreamedValue_setAsideWithDefaults_data()
{
    // Each in a group the program never reads; Qt's reader parses them all on the first write.
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("string list claims 0x7fffffff") << QByteArray("list=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    QTest::newRow("variant list claims 0x7fffffff") << QByteArray("list=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)");
    QTest::newRow("in a map, '@' escaped")
        << QByteArray("map=\\x40Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2\\0k\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    QTest::newRow("date-time stream, list in a list")
        << QByteArray("list=@DateTime(\\0\\0\\0\\t\\0\\0\\0\\0\\x1\\0\\0\\0\\v\\0\\x7f\\xff\\xff\\xff)");
    QTest::newRow("second element of a list") << QByteArray("list=plain, @Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)");
    // Lists in lists, one level past what the check walks: Qt's reader would recurse as deep as they go.
    QByteArray nested = "list=@Variant(";
    for (int level = 0; level < 33; ++level)
        nested += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    QTest::newRow("lists nested past the bound") << nested + "\\0\\0\\0\\x2\\0\\0\\0\\x1)";
}

void tst_UserSettings::hostileStreamedValue_setAsideWithDefaults()
{
    QFETCH(QByteArray, line);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    const QByteArray content = "[Language]\nselectLanguageIndex=4\n\n[Junk]\n" + line + "\n";
    QVERIFY(writeFixture(path, content));
    const int before = UserSettings::setAsideFiles().size();
    {
        UserSettings settings;
        QCOMPARE(settings.languageIndex(), -1);  // the defaults
        settings.setValue(UserSettingsKey::Theme, 2);
        QVERIFY(settings.sync());
    }
    QCOMPARE(UserSettings().themeIndex(), 2);
    QVERIFY(!readAll(path).contains("Junk"));

    // The file is kept beside its place, as it was, and named for the notice.
    const QList<UserSettings::SetAsideFile> setAside = UserSettings::setAsideFiles();
    QCOMPARE(setAside.size(), before + 1);
    QCOMPARE(setAside.last().path, path);
    QVERIFY(setAside.last().asidePath.startsWith(path + QStringLiteral(".unreadable-")));
    QCOMPARE(readAll(setAside.last().asidePath), content);
    QVERIFY(!setAside.last().reason.isEmpty());
}

void tst_UserSettings::streamedValuesQtWrites_areRead()
{
    // Values Qt streams into the file, in each stream format it uses, read as they were written.
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    const QVariantMap map{{QStringLiteral("a"), QVariantList{1, QStringLiteral("x"), QDate(2024, 2, 29)}},
                          {QStringLiteral("b"), QStringList{QStringLiteral("y"), QStringLiteral("z")}}};
    const QDateTime utc(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    const QDateTime offset(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, 3600);
    {
        QDir().mkpath(UserSettings::folder());
        QSettings raw(path, QSettings::IniFormat);
        raw.setValue(QStringLiteral("Other/map"), map);
        raw.setValue(QStringLiteral("Other/one"), QVariantList{QByteArray("\0,\\\"")});
        raw.setValue(QStringLiteral("Other/utc"), utc);
        raw.setValue(QStringLiteral("Other/offset"), offset);
        raw.setValue(QStringLiteral("Other/colour"), QColor(1, 2, 3, 4));
        raw.setValue(QStringLiteral("Other/short"), QVariant::fromValue<short>(-7));
        raw.setValue(QStringLiteral("Language/selectLanguageIndex"), 4);
        raw.sync();
        QCOMPARE(raw.status(), QSettings::NoError);
    }
    QVERIFY(readAll(path).contains("@Variant("));
    const int before = UserSettings::setAsideFiles().size();
    const UserSettings settings;
    QCOMPARE(UserSettings::setAsideFiles().size(), before);
    QCOMPARE(settings.languageIndex(), 4);
    QCOMPARE(settings.value("Other/map").toMap(), map);
    QCOMPARE(settings.value("Other/one").toList(), QVariantList{QByteArray("\0,\\\"")});
    QCOMPARE(settings.value("Other/utc").toDateTime(), utc);
    QCOMPARE(settings.value("Other/offset").toDateTime(), offset);
    QCOMPARE(settings.value("Other/colour").value<QColor>(), QColor(1, 2, 3, 4));
}

ZELKA_DATA_TEST_MAIN(tst_UserSettings)
#include "tst_UserSettings.moc"
