// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "IniSettingsText.h"
#include "RegularFile.h"
#include "SettingsFileCheck.h"
#include "UserSettings.h"

#include <QColor>
#include <QSettings>

#include <cstdio>
#include <fcntl.h>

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
    void textAsQtWritesAndReadsIt_data();
    void textAsQtWritesAndReadsIt();
    void fileChangedUnderALiveObject_setAsideValuesKept_data();
    void fileChangedUnderALiveObject_setAsideValuesKept();
    void fileChangedBetweenCheckAndRead_onlyCheckedBytesRead();
    void writePastTheLimit_refusedFileReadBack();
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

namespace {

// A file that fails the check: a list that claims 0x7fffffff elements, whose reading would end the
// program, beside a value that must never be taken.
const QByteArray kHostile =
    "[Language]\nselectLanguageIndex=9\n\n[Junk]\nlist=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";

// What Qt's own INI reader makes of the bytes, from a file no settings object has seen.
QVariant qtReads(const QByteArray &text, const QString &key)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.ini"));
    writeFixture(path, text);
    return QSettings(path, QSettings::IniFormat).value(key);
}

}  // namespace

void tst_UserSettings::textAsQtWritesAndReadsIt_data()
{
    // Files written by earlier versions through Qt's INI format stay readable, and what is written
    // now reads the same in Qt: each value written both ways gives the same text, and read both ways
    // the same value.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    const QString key = QStringLiteral("Group/key");
    QTest::newRow("text") << key << QVariant(QStringLiteral("V_1.04.15"));
    QTest::newRow("blanks at the ends") << key << QVariant(QStringLiteral("  two blanks  "));
    QTest::newRow("separators") << key << QVariant(QStringLiteral("a,b;c=d"));
    QTest::newRow("quote and backslash") << key << QVariant(QStringLiteral("say \"C:\\x\""));
    QTest::newRow("control characters") << key
                                        << QVariant(QString::fromLatin1("t\tn\nr\r\x01"
                                                                        "f"));
    QTest::newRow("NUL before a digit") << key
                                        << QVariant(QString::fromLatin1("a\0"
                                                                        "1",
                                                                        3));
    QTest::newRow("beyond ASCII") << key << QVariant(QStringLiteral("Gr\u00fc\u00dfe \u4e2d\u00e9f"));
    QTest::newRow("starts with @") << key << QVariant(QStringLiteral("@Variant(x)"));
    QTest::newRow("empty") << key << QVariant(QString());
    QTest::newRow("number") << key << QVariant(-42);
    QTest::newRow("boolean") << key << QVariant(true);
    QTest::newRow("text list") << key
                               << QVariant(
                                      QStringList{QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c,d")});
    QTest::newRow("empty list") << key << QVariant(QStringList());
    QTest::newRow("list with @") << key << QVariant(QStringList{QStringLiteral("@x"), QStringLiteral("y")});
    QTest::newRow("list of values") << key << QVariant(QVariantList{1, QStringLiteral("x"), QByteArray("b")});
    QTest::newRow("list of one") << key << QVariant(QVariantList{QByteArray("z")});
    QTest::newRow("bytes") << key << QVariant(QByteArray("\0\xff,\"ab", 6));
    QTest::newRow("rectangle") << key << QVariant(QRect(1, 2, 3, 4));
    QTest::newRow("size") << key << QVariant(QSize(5, 6));
    QTest::newRow("point") << key << QVariant(QPoint(-1, 2));
    QTest::newRow("map") << key << QVariant(QVariantMap{{QStringLiteral("k"), QStringList{QStringLiteral("v")}}});
    QTest::newRow("date and time") << key << QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
    QTest::newRow("no value") << key << QVariant();
    QTest::newRow("general group") << QStringLiteral("plain") << QVariant(1);
    QTest::newRow("group named General") << QStringLiteral("General/x") << QVariant(2);
    QTest::newRow("key in a subgroup") << QStringLiteral("a/b/c") << QVariant(3);
    QTest::newRow("escaped key") << QStringLiteral("Sp ace%/k\u00e9y\u4e2d") << QVariant(4);
}

void tst_UserSettings::textAsQtWritesAndReadsIt()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.ini"));
    {
        QSettings qt(path, QSettings::IniFormat);
        qt.setValue(QStringLiteral("Other/before"), 0);
        qt.setValue(key, value);
        qt.sync();
        QCOMPARE(qt.status(), QSettings::NoError);
    }
    const QByteArray qtText = readAll(path);
    const QVariant qtValue = qtReads(qtText, key);

    QSettings::SettingsMap parsed;
    QString reason;
    QVERIFY2(IniSettingsText::parse(qtText, &parsed, &reason), qPrintable(reason));
    QVERIFY(parsed.contains(key));
    QCOMPARE(parsed.value(key), qtValue);
    QCOMPARE(parsed.value(key).userType(), qtValue.userType());

    QByteArray ours;
    QVERIFY2(IniSettingsText::render({{QStringLiteral("Other/before"), 0}, {key, value}}, &ours, &reason),
             qPrintable(reason));
    QCOMPARE(ours, qtText);
    QCOMPARE(qtReads(ours, key), qtValue);
}

void tst_UserSettings::fileChangedUnderALiveObject_setAsideValuesKept_data()
{
    // How the change is met: by the live object's next write, by a sync with nothing to write, or
    // by another settings object made on the file (as each opening of the settings dialog makes one).
    QTest::addColumn<bool>("replaced");  // by another file, or rewritten in place
    QTest::addColumn<QString>("metBy");
    QTest::newRow("replaced, next write") << true << QStringLiteral("write");
    QTest::newRow("rewritten in place, next write") << false << QStringLiteral("write");
    QTest::newRow("replaced, sync without changes") << true << QStringLiteral("sync");
    QTest::newRow("replaced, another object") << true << QStringLiteral("object");
}

void tst_UserSettings::fileChangedUnderALiveObject_setAsideValuesKept()
{
    // A second writer changes the file while a settings object lives; the object's next write
    // reads the file again. It must not end the program, take a value from the unchecked file,
    // lose what it had, or write over the file.
    QFETCH(bool, replaced);
    QFETCH(QString, metBy);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    QVERIFY(writeFixture(path, "[Language]\nselectLanguageIndex=4\n\n[Theme]\nselectThemeIndex=1\n"));
    const int before = UserSettings::setAsideFiles().size();
    UserSettings settings;
    QCOMPARE(settings.languageIndex(), 4);

    if (replaced) {
        QVERIFY(writeFixture(path + QStringLiteral(".new"), kHostile));
        QVERIFY(std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                            QFile::encodeName(path).constData())
                == 0);
    } else {
        QVERIFY(writeFixture(path, kHostile));
    }
    if (metBy == QLatin1String("sync")) {
        QVERIFY(settings.sync());
        QCOMPARE(settings.languageIndex(), 4);
    } else if (metBy == QLatin1String("object")) {
        const UserSettings other;
        QCOMPARE(other.languageIndex(), 4);
    }
    QCOMPARE(settings.languageIndex(), 4);
    settings.setValue(UserSettingsKey::Theme, 2);
    QVERIFY(settings.sync());
    QCOMPARE(settings.languageIndex(), 4);
    QCOMPARE(settings.themeIndex(), 2);

    const QList<UserSettings::SetAsideFile> setAside = UserSettings::setAsideFiles();
    QCOMPARE(setAside.size(), before + 1);
    QCOMPARE(setAside.last().path, path);
    QCOMPARE(readAll(setAside.last().asidePath), kHostile);
    QVERIFY(!readAll(path).contains("Junk"));
    const UserSettings next;
    QCOMPARE(UserSettings::setAsideFiles().size(), before + 1);
    QCOMPARE(next.languageIndex(), 4);
    QCOMPARE(next.themeIndex(), 2);
}

namespace {

QString g_swapIn;  // the file a second writer puts in place right after the check has opened the path

int openThenSwap(const char *path, int flags)
{
    const int fd = ::open(path, flags);
    if (!g_swapIn.isEmpty())
        std::rename(QFile::encodeName(g_swapIn).constData(), path);
    g_swapIn.clear();
    return fd;
}

}  // namespace

void tst_UserSettings::fileChangedBetweenCheckAndRead_onlyCheckedBytesRead()
{
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    QVERIFY(writeFixture(path, "[Language]\nselectLanguageIndex=4\n"));
    g_swapIn = path + QStringLiteral(".new");
    QVERIFY(writeFixture(g_swapIn, kHostile));
    const int before = UserSettings::setAsideFiles().size();
    RegularFile::setOpenFunction(openThenSwap);
    {
        UserSettings settings;
        RegularFile::setOpenFunction(nullptr);
        QVERIFY(g_swapIn.isEmpty());             // swapped after the check opened the file
        QCOMPARE(settings.languageIndex(), -1);  // nothing of the unchecked file: the defaults
        settings.setValue(UserSettingsKey::Theme, 3);
        QVERIFY(settings.sync());
    }
    RegularFile::setOpenFunction(nullptr);
    QCOMPARE(UserSettings::setAsideFiles().size(), before + 1);
    QCOMPARE(readAll(UserSettings::setAsideFiles().last().asidePath), kHostile);
    QCOMPARE(readAll(path), QByteArray("[Theme]\nselectThemeIndex=3\n"));
}

void tst_UserSettings::writePastTheLimit_refusedFileReadBack()
{
    // A file just under the limit that the program's own write would push past it: the write is
    // refused, and the next start reads the file as it is rather than setting it aside.
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    const QByteArray tail = "\n\n[Theme]\nselectThemeIndex=3\n";
    QByteArray content = "[Junk]\npad=";
    content += QByteArray(SettingsFileCheck::kMaxFileSize - 16 - content.size() - tail.size(), 'a') + tail;
    QVERIFY(writeFixture(path, content));
    const int before = UserSettings::setAsideFiles().size();
    {
        UserSettings settings;
        QCOMPARE(settings.themeIndex(), 3);
        settings.setValue(UserSettingsKey::MainWindowId, 123456789);
        QVERIFY(!settings.sync());
        QCOMPARE(settings.value(UserSettingsKey::MainWindowId).toInt(), 123456789);  // kept in memory
    }
    QVERIFY(QFileInfo(path).size() <= SettingsFileCheck::kMaxFileSize);
    const UserSettings next;
    QCOMPARE(UserSettings::setAsideFiles().size(), before);
    QCOMPARE(next.themeIndex(), 3);
}

ZELKA_DATA_TEST_MAIN(tst_UserSettings)
#include "tst_UserSettings.moc"
