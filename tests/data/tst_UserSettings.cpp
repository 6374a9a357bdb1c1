// SPDX-License-Identifier: GPL-3.0-or-later
#include "CpuTimeGrowth.h"
#include "DataTestSupport.h"
#include "IniSettingsText.h"
#include "LockPlace.h"
#include "LockPlaceFixture.h"
#include "RegularFile.h"
#include "SettingsFileCheck.h"
#include "UserSettings.h"

#include <QColor>
#include <QSettings>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    void writePastTheLimit_ownKeysWrittenAnew_data();
    void writePastTheLimit_ownKeysWrittenAnew();
    void fifoAtTheFile_neverOpened_data();
    void fifoAtTheFile_neverOpened();
    void fileWithinTheBound_readInLinearTime_data();
    void fileWithinTheBound_readInLinearTime();
    void lockPlace_inTheWaySetAside_neverWaitedOn_data();
    void lockPlace_inTheWaySetAside_neverWaitedOn();
    void lockPlace_emptiedBeforeSetAside_stillWritten();
    void linkAtTheName_replacedNotFollowed();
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

bool replaceFile(const QString &path, const QByteArray &content)
{
    const QString next = path + QStringLiteral(".new");
    return writeFixture(next, content)
           && std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0;
}

// A file one byte past the bound whose first MiB alone would read as a good file with a value.
QByteArray pastTheBound()
{
    QByteArray content = "[Language]\nselectLanguageIndex=9\n\n[Junk]\npad=";
    content += QByteArray(SettingsFileCheck::kMaxFileSize - content.size() - 1, 'a');
    return content + "\n\n";
}

}  // namespace

void tst_UserSettings::fileChangedUnderALiveObject_setAsideValuesKept_data()
{
    // How the change is met: by the live object's next write, by a sync with nothing to write, or
    // by another settings object made on the file (as each opening of the settings dialog makes one).
    // Each is looked at before Qt opens the file; a file that comes between that look and Qt's read
    // is met by the reader's own check of the whole file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("replaced");  // by another file, or rewritten in place
    QTest::addColumn<QString>("metBy");
    QTest::addColumn<bool>("afterTheLook");
    QTest::newRow("replaced, next write") << kHostile << true << QStringLiteral("write") << false;
    QTest::newRow("rewritten in place, next write") << kHostile << false << QStringLiteral("write") << false;
    QTest::newRow("replaced, sync without changes") << kHostile << true << QStringLiteral("sync") << false;
    QTest::newRow("replaced, another object") << kHostile << true << QStringLiteral("object") << false;
    QTest::newRow("past the bound, after the look, next write")
        << pastTheBound() << true << QStringLiteral("write") << true;
}

void tst_UserSettings::fileChangedUnderALiveObject_setAsideValuesKept()
{
    // A second writer changes the file while a settings object lives; the object's next write
    // reads the file again. It must not end the program, take a value from the unchecked file,
    // lose what it had, or write over the file.
    QFETCH(QByteArray, content);
    QFETCH(bool, replaced);
    QFETCH(QString, metBy);
    QFETCH(bool, afterTheLook);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    const QByteArray good = "[Language]\nselectLanguageIndex=4\n\n[Theme]\nselectThemeIndex=1\n";
    QVERIFY(writeFixture(path, good));
    const int before = UserSettings::setAsideFiles().size();
    UserSettings settings;
    QCOMPARE(settings.languageIndex(), 4);

    if (afterTheLook) {
        // A good file, new to the look, which opens it; the other comes in right after.
        QVERIFY(replaceFile(path, good));
        g_swapIn = path + QStringLiteral(".swap");
        QVERIFY(writeFixture(g_swapIn, content));
        RegularFile::setOpenFunction(openThenSwap);
    } else if (replaced) {
        QVERIFY(replaceFile(path, content));
    } else {
        QVERIFY(writeFixture(path, content));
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
    RegularFile::setOpenFunction(nullptr);
    QVERIFY(g_swapIn.isEmpty());
    QCOMPARE(settings.languageIndex(), 4);
    QCOMPARE(settings.themeIndex(), 2);

    const QList<UserSettings::SetAsideFile> setAside = UserSettings::setAsideFiles();
    QCOMPARE(setAside.size(), before + 1);
    QCOMPARE(setAside.last().path, path);
    QCOMPARE(readAll(setAside.last().asidePath), content);
    QVERIFY(!readAll(path).contains("Junk"));
    const UserSettings next;
    QCOMPARE(UserSettings::setAsideFiles().size(), before + 1);
    QCOMPARE(next.languageIndex(), 4);
    QCOMPARE(next.themeIndex(), 2);
}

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

void tst_UserSettings::writePastTheLimit_ownKeysWrittenAnew_data()
{
    // A file just under the bound that this run's values push past it. Where keys of others fill
    // it, the program's own keys are written into a fresh file and the file read is set aside;
    // where the program's own values are too large, nothing is written.
    // A firmware update record the program made is small: a large one is left out with the file.
    QTest::addColumn<QByteArray>("record");  // a small firmware update record before them
    QTest::addColumn<QByteArray>("group");   // of the keys that fill the file
    QTest::addColumn<QString>("ownValue");
    QTest::addColumn<bool>("written");
    const QByteArray record = "[" + QByteArray(UserSettingsKey::FirmwareJobGroup) + "]\nversion=V_1.05.01\n\n";
    QTest::newRow("others' keys fill the file")
        << QByteArray() << QByteArray("Junk") << QStringLiteral("V_1.04.15") << true;
    QTest::newRow("others' keys fill the file beside a small firmware update record")
        << record << QByteArray("Junk") << QStringLiteral("V_1.04.15") << true;
    QTest::newRow("an own value past the bound")
        << QByteArray() << QByteArray("Junk") << QString(SettingsFileCheck::kMaxFileSize, QLatin1Char('v')) << false;
    QTest::newRow("the firmware update record fills the file")
        << QByteArray() << QByteArray(UserSettingsKey::FirmwareJobGroup) << QStringLiteral("V_1.04.15") << true;
}

void tst_UserSettings::writePastTheLimit_ownKeysWrittenAnew()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, group);
    QFETCH(QString, ownValue);
    QFETCH(bool, written);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    const QByteArray tail = "\n\n[Theme]\nselectThemeIndex=3\n";
    QByteArray content = record + "[" + group + "]\npad=";
    content += QByteArray(SettingsFileCheck::kMaxFileSize - 16 - content.size() - tail.size(), 'a') + tail;
    QVERIFY(writeFixture(path, content));
    const int before = UserSettings::setAsideFiles().size();
    {
        UserSettings settings;
        QCOMPARE(settings.themeIndex(), 3);
        settings.setValue(UserSettingsKey::MainWindowId, 123456789);
        settings.setValue(UserSettingsKey::OldVersion, ownValue);
        QCOMPARE(settings.sync(), written);
        QCOMPARE(settings.value(UserSettingsKey::MainWindowId).toInt(), 123456789);  // kept in memory
        // A later change goes into the fresh file, which is not set aside again.
        settings.setValue(UserSettingsKey::Language, 5);
        QCOMPARE(settings.sync(), written);
    }
    const QList<UserSettings::SetAsideFile> setAside = UserSettings::setAsideFiles();
    const UserSettings next;
    QCOMPARE(UserSettings::setAsideFiles().size(), setAside.size());
    if (!written) {
        QCOMPARE(setAside.size(), before);
        QCOMPARE(readAll(path), content);
        QCOMPARE(next.themeIndex(), 3);
        return;
    }
    QCOMPARE(setAside.size(), before + 1);
    QCOMPARE(setAside.last().path, path);
    QVERIFY(setAside.last().unwritable);
    // Named for why: the file was read, but is too large to take the run's values.
    QVERIFY2(setAside.last().asidePath.startsWith(path + QStringLiteral(".too-large-")),
             qPrintable(setAside.last().asidePath));
    QCOMPARE(readAll(setAside.last().asidePath), content);
    // The file's own bytes: a settings object of this process could still show what was left out.
    const QByteArray fresh = readAll(path);
    QVERIFY2(!fresh.contains(group), fresh.left(200).constData());
    QVERIFY2(fresh.contains("selectThemeIndex=3") && fresh.contains(ownValue.toUtf8()), fresh.left(200).constData());
    // A small record of the program's own is kept with its keys; a large one went with the file.
    if (!record.isEmpty())
        QVERIFY2(fresh.contains(record.trimmed()), fresh.constData());
    QCOMPARE(next.themeIndex(), 3);
    QCOMPARE(next.value(UserSettingsKey::MainWindowId).toInt(), 123456789);
    QCOMPARE(next.value(UserSettingsKey::OldVersion).toString(), ownValue);
    QCOMPARE(next.languageIndex(), 5);
}

namespace {

// Watches a FIFO for anyone opening it to read: such an opening waits for a writer, so the watch
// is that writer. It opens the FIFO without waiting (which succeeds only while a reader has it
// open), notes it, closes it again and removes it, so the reader goes on, opens it no more, and
// the test ends.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] { watch(); })
    {
    }
    ~FifoWatch() { stop(); }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    bool opened() const { return m_opened; }

private:
    void watch()
    {
        const timespec step{0, 2 * 1000 * 1000};
        while (!m_stop) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                struct stat st {
                };
                if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
                    m_opened = true;
                    ::unlink(m_path.constData());
                }
                ::close(fd);
            }
            nanosleep(&step, nullptr);  // the pace of the watch, not a wait for a result
        }
    }

    const QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};

}  // namespace

void tst_UserSettings::fifoAtTheFile_neverOpened_data()
{
    // Each road on which Qt would open the file again under a live settings object; and the lock
    // file Qt takes beside it for a write, which it reads when one is there.
    QTest::addColumn<QString>("metBy");
    QTest::addColumn<bool>("atTheLock");
    QTest::newRow("next write") << QStringLiteral("write") << false;
    QTest::newRow("sync without changes") << QStringLiteral("sync") << false;
    QTest::newRow("the event loop's write") << QStringLiteral("event loop") << false;
    QTest::newRow("the write as the object goes") << QStringLiteral("object goes") << false;
    QTest::newRow("at the lock file, next write") << QStringLiteral("write") << true;
}

void tst_UserSettings::fifoAtTheFile_neverOpened()
{
    // A FIFO put at the file's place while the program runs: opening it to read waits for a writer
    // for good. It is set aside as at the start, never opened, and the run keeps its values.
    QFETCH(QString, metBy);
    QFETCH(bool, atTheLock);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    QVERIFY(writeFixture(path, "[Language]\nselectLanguageIndex=4\n"));
    const int before = UserSettings::setAsideFiles().size();
    auto settings = std::make_unique<UserSettings>();
    QCOMPARE(settings->languageIndex(), 4);
    const QString fifo = atTheLock ? path + QStringLiteral(".lock") : path;
    if (!atTheLock)
        QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    FifoWatch watch(fifo);
    if (metBy == QLatin1String("sync")) {
        QVERIFY(settings->sync());
    } else {
        settings->setValue(UserSettingsKey::Theme, 2);
        if (metBy == QLatin1String("write"))
            QVERIFY(settings->sync());
        else if (metBy == QLatin1String("event loop"))
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        else
            settings.reset();
    }
    watch.stop();
    QVERIFY(!watch.opened());

    // Named to the user, the lock's place as the file's.
    const QList<UserSettings::SetAsideFile> setAside = UserSettings::setAsideFiles();
    QCOMPARE(setAside.size(), before + 1);
    QCOMPARE(setAside.last().path, fifo);
    const QString aside = setAside.last().asidePath;
    QCOMPARE(QDir(UserSettings::folder())
                 .entryList({QFileInfo(fifo).fileName() + QStringLiteral(".unreadable-*")}, QDir::System | QDir::Files),
             QStringList{QFileInfo(aside).fileName()});
    struct stat st {
    };
    QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
    QVERIFY(QFileInfo(path).isFile());
    settings.reset();
    const UserSettings next;
    QCOMPARE(next.languageIndex(), 4);
    QCOMPARE(next.themeIndex(), metBy == QLatin1String("sync") ? 0 : 2);
}

namespace {

// Shapes of a file within the bound whose reading took time in the square of its size.
enum class SlowShape { UnclosedGroups, LongGroupOverManyKeys };

QByteArray slowShape(SlowShape shape, int size)
{
    QByteArray content;
    if (shape == SlowShape::UnclosedGroups) {
        while (content.size() + 2 <= size)
            content += "[\n";
        return content;
    }
    // Every key is built with its group's name before it.
    content = "[" + QByteArray(size / 5 * 3, 'g') + "]\n";
    for (int key = 0; content.size() + 16 <= size; ++key)
        content += "k" + QByteArray::number(key) + "=\n";
    return content;
}

}  // namespace

Q_DECLARE_METATYPE(SlowShape)

void tst_UserSettings::fileWithinTheBound_readInLinearTime_data()
{
    QTest::addColumn<SlowShape>("shape");
    QTest::addColumn<bool>("setAside");
    QTest::newRow("group lines without ']'") << SlowShape::UnclosedGroups << false;
    QTest::newRow("one long group over many keys") << SlowShape::LongGroupOverManyKeys << true;
}

void tst_UserSettings::fileWithinTheBound_readInLinearTime()
{
    QFETCH(SlowShape, shape);
    QFETCH(bool, setAside);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    QString fault;
    // The file as large as allowed, and a sixteenth of that: a read linear in the size takes about
    // sixteen times as long for the larger, one in its square 256 times.
    const auto readAndWrite = [&](bool larger) {
        const QByteArray content = slowShape(shape, larger ? SettingsFileCheck::kMaxFileSize
                                                           : SettingsFileCheck::kMaxFileSize / cputime::kSizeFactor);
        if (content.size() > SettingsFileCheck::kMaxFileSize || !writeFixture(path, content)) {
            fault = QStringLiteral("no fixture");
            return -1.0;
        }
        const int before = UserSettings::setAsideFiles().size();
        const double seconds = cputime::secondsOf([&] {
            UserSettings settings;
            if (settings.languageIndex() != -1)
                fault = QStringLiteral("a language was read");
            settings.setValue(UserSettingsKey::Theme, 2);
            if (!settings.sync())
                fault = QStringLiteral("the sync failed");
        });
        if (UserSettings::setAsideFiles().size() != before + (setAside ? 1 : 0))
            fault = QStringLiteral("set aside: %1").arg(UserSettings::setAsideFiles().size() - before);
        if (UserSettings().themeIndex() != 2)
            fault = QStringLiteral("the theme was not kept");
        return fault.isEmpty() ? seconds : -1.0;
    };
    const cputime::Growth growth = cputime::growthOf(readAndWrite);
    QVERIFY2(!growth.failed, qPrintable(fault));
    qInfo().noquote() << growth.describe();
    QVERIFY2(growth.ratio() < cputime::kLinearRatioBound, qPrintable(growth.describe()));
}

void tst_UserSettings::lockPlace_inTheWaySetAside_neverWaitedOn_data()
{
    // What stands at the lock file Qt takes for a write, or at the lock it takes to remove a stale one.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atTheRemovalLock");  // beside a stale lock
    for (const QString &kind : lockplace::kinds()) {
        QTest::addRow("%s at the lock", qPrintable(kind)) << kind << false;
        QTest::addRow("%s at the removal lock", qPrintable(kind)) << kind << true;
    }
    QTest::newRow("plain file larger than any lock") << QStringLiteral("large file") << false;
    // Garbage is no lock, however long ago it was left: set aside as the garbage of just now is.
    QTest::newRow("garbled lock left long ago") << QStringLiteral("garbled file") << false;
}

void tst_UserSettings::lockPlace_inTheWaySetAside_neverWaitedOn()
{
    // Qt waits for the lock for good while it can neither take the lock nor find it stale: the write
    // waits in the thread that makes it, the GUI thread.
    QFETCH(QString, kind);
    QFETCH(bool, atTheRemovalLock);
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    QVERIFY(writeFixture(path, "[Language]\nselectLanguageIndex=4\n"));
    const QString lock = path + QStringLiteral(".lock");
    const QString place = atTheRemovalLock ? lock + QStringLiteral(".rmlock") : lock;
    if (atTheRemovalLock)
        QVERIFY(lockplace::plantStaleLock(lock));
    if (kind == QLatin1String("large file")) {
        QVERIFY(writeFixture(place, QByteArray(int(LockPlace::kMaxLockBytes) + 1, 'x')));
    } else if (kind == QLatin1String("garbled file")) {
        QVERIFY(writeFixture(place, "\x01\x02garbage\n\xff"));
        const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(place).constData(), anHourAgo, 0), 0);
    } else {
        QVERIFY(lockplace::plant(place, kind));
    }

    UserSettings settings;
    settings.setValue(UserSettingsKey::Theme, 2);
    bool written = false;
    QVERIFY2(lockplace::returnsWithin(std::chrono::seconds(10), [&] { written = settings.sync(); }, {place}),
             "the write waited for the lock");
    QVERIFY(written);

    // What stood in the way is kept aside as it was, and named; Qt's own locks are gone with the write.
    QCOMPARE(lockplace::setAsideKinds(place), QList<unsigned>{lockplace::fileType(kind)});
    const UserSettings::SetAsideFile named = UserSettings::setAsideFiles().last();
    QCOMPARE(named.path, place);
    QVERIFY2(named.asidePath.startsWith(place + QStringLiteral(".unreadable-")), qPrintable(named.asidePath));
    for (const QString &left : {lock, lock + QStringLiteral(".rmlock")}) {
        struct stat st {
        };
        QVERIFY2(::lstat(QFile::encodeName(left).constData(), &st) != 0, qPrintable(left));
    }
    if (kind == QLatin1String("link to a fresh file"))
        QVERIFY(lockplace::linkTargetWhole(place));
    const UserSettings next;
    QCOMPARE(next.languageIndex(), 4);
    QCOMPARE(next.themeIndex(), 2);
}

void tst_UserSettings::lockPlace_emptiedBeforeSetAside_stillWritten()
{
    // What stood at the lock's place is gone by the time it would be set aside: the place is looked
    // at again, and the write is made.
    FreshDataHome home;
    const QString path = UserSettings::filePath();
    QVERIFY(writeFixture(path, "[Language]\nselectLanguageIndex=4\n"));
    const QString lock = path + QStringLiteral(".lock");
    QVERIFY(lockplace::plant(lock, QStringLiteral("FIFO")));
    UserSettings settings;
    settings.setValue(UserSettingsKey::Theme, 2);
    LockPlace::setBeforeSetAside([](const QString &place) { lockplace::takeAway(place); });
    bool written = false;
    const bool inTime = lockplace::returnsWithin(std::chrono::seconds(10), [&] { written = settings.sync(); }, {lock});
    LockPlace::setBeforeSetAside(nullptr);
    QVERIFY2(inTime, "the write waited for the lock");
    QVERIFY(written);
    const UserSettings next;
    QCOMPARE(next.languageIndex(), 4);
    QCOMPARE(next.themeIndex(), 2);
}

void tst_UserSettings::linkAtTheName_replacedNotFollowed()
{
    // The settings file is a link to a file elsewhere: it is read through the link, but the write
    // replaces the link and leaves the file it leads to as it was.
    FreshDataHome home;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("settings.ini"));
    const QByteArray before = "[Language]\nselectLanguageIndex=4\n";
    QVERIFY(writeFixture(target, before));
    const QString path = UserSettings::filePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::link(target, path));
    {
        UserSettings settings;
        QCOMPARE(settings.languageIndex(), 4);
        settings.setValue(UserSettingsKey::Theme, 2);
        QVERIFY(settings.sync());
    }
    QCOMPARE(readAll(target), before);
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    const UserSettings next;
    QCOMPARE(next.languageIndex(), 4);
    QCOMPARE(next.themeIndex(), 2);
}

ZELKA_DATA_TEST_MAIN(tst_UserSettings)
#include "tst_UserSettings.moc"
