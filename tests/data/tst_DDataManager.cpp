// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "UserSettings.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QSettings>

// Each test builds its own FreshDataHome before it makes a manager, then checks the manager's
// getters or the files it leaves under that home's application-data folder.
class tst_DDataManager : public QObject
{
    Q_OBJECT

private:
    // This is where the tests expect the user settings file. Tests write fixtures here before a
    // manager is built, and read it back after a save or after the manager is destroyed.
    static QString settingsPath(const FreshDataHome &home)
    {
        return home.appDataDir() + QStringLiteral("/UserConfig/BrivexConfig.ini");
    }

private slots:
    void firstRunThenSecondRun();
    void shippedVersionChange();
    void missingDefaultConfigFallsBack();
    void unusableLogFolderKeepsProgramWorking();
    void startLineOpensTheDaysLog();
    void storedThemeIndexAtStart_data();
    void storedThemeIndexAtStart();
    void getFontMatrix_data();
    void getFontMatrix();
    void getElidedText_data();
    void getElidedText();
    void getInstanceIsOneObjectInTheAppNamedFolder();
    void onlyTrueTurnsOnBackgroundPictures_data();
    void onlyTrueTurnsOnBackgroundPictures();
    void leftoversOfKilledSavesRemovedAtStart();
};

// Only the exact text "true" turns the flag on. "yes", "1", any other text and an empty value all
// read as false.
void tst_DDataManager::onlyTrueTurnsOnBackgroundPictures_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("any text") << QByteArray("pictures please") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void tst_DDataManager::onlyTrueTurnsOnBackgroundPictures()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    FreshDataHome home;
    // The fixture has to be on disk before the manager is built, because the flag is read right
    // after construction with no reload call.
    QVERIFY(writeFixture(settingsPath(home), "[ThemeBgImage]\nBgImageIsUsing=" + value + "\n"));
    TestDataManager manager(kShippedDefaultConfig);
    QCOMPARE(manager.getBgImageIsUsing(), on);
}

// Building a manager is enough to remove what an interrupted save leaves behind. This covers
// hidden .zelka-save and .zelka-keep copies, and hidden .new-profile or .new-onboard folders with
// a six-character suffix. The sweep looks under UserConfig and beside the target of a linked
// profile file.
void tst_DDataManager::leftoversOfKilledSavesRemovedAtStart()
{
    FreshDataHome home;
    const QString config = home.appDataDir() + QStringLiteral("/UserConfig");
    const QString device = config + QStringLiteral("/ZK87A/SN1");
    // A profile file kept elsewhere, behind a link: its saves are made beside it.
    QTemporaryDir elsewhere;
    const QString linkedTarget = elsewhere.filePath(QStringLiteral("synced.xml"));
    QVERIFY(writeFixture(linkedTarget, "<Parameters/>"));

    // Each leftover is a hidden copy named after an .xml file, followed by a marker and six
    // letters or digits, or a file inside a temporary folder. The copy in the other folder counts
    // because it is named after synced.xml, the target of the device's linked profile.
    const QStringList leftovers{config + QStringLiteral("/.brivexMacro.xml.zelka-save-a1B2c3"),
                                device + QStringLiteral("/.OnboardFN1ProFile.xml.zelka-save-Zz9yX8"),
                                // The backup a commit of several files keeps while it moves them.
                                device + QStringLiteral("/.brivexOnboardProFile.xml.zelka-keep-Kk3mN4"),
                                elsewhere.filePath(QStringLiteral(".synced.xml.zelka-save-000000")),
                                device + QStringLiteral("/.new-profile-Ab12Cd/brivexProFile.xml"),
                                device + QStringLiteral("/.new-onboard-x0Y1z2/list.xml")};
    // The user's own files, whatever they look like, and what no save of ours leaves behind.
    const QStringList kept{device + QStringLiteral("/.mine.xml.backup"),
                           device + QStringLiteral("/.brivexProFile.xml.a1B2c3"),
                           device + QStringLiteral("/brivexProFile.xml.unreadable-20240101-000000"),
                           device + QStringLiteral("/.notes.txt.zelka-save-a1B2"),
                           device + QStringLiteral("/.new-profile-notes"),
                           elsewhere.filePath(QStringLiteral(".other.xml.zelka-save-a1B2c3")),
                           elsewhere.filePath(QStringLiteral("in/.new-profile-Ab12Cd/kept.xml"))};
    // Every fixture holds the same bytes, so only name and place decide what is removed. The kept
    // names differ from the leftover patterns in marker, suffix length or extension, or, beside
    // the link target, in naming a file no profile links to.
    for (const QString &path : leftovers + kept)
        QVERIFY(writeFixture(path, "<Parameters/>"));
    // The device's profile is a symlink to synced.xml. Because of this, the sweep also has to look
    // in the target's folder for saves named after it.
    QVERIFY(QFile::link(linkedTarget, device + QStringLiteral("/brivexProFile.xml")));
    // A link to a folder is never followed into it, nor is a link taken for a leftover.
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("in")), device + QStringLiteral("/linked")));
    // A link whose own name matches the save pattern must stay a link, and the file it points to
    // must not be removed through it.
    QVERIFY(QFile::link(linkedTarget, device + QStringLiteral("/.brivexProFile.xml.zelka-save-Qq12Rr")));

    // Only construction runs here. No other call is needed for the sweep.
    TestDataManager manager(kShippedDefaultConfig);
    for (const QString &path : leftovers)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    // Whole temporary folders are removed, not just the files inside them.
    QVERIFY(!QFileInfo::exists(device + QStringLiteral("/.new-profile-Ab12Cd")));
    QVERIFY(!QFileInfo::exists(device + QStringLiteral("/.new-onboard-x0Y1z2")));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo(device + QStringLiteral("/.brivexProFile.xml.zelka-save-Qq12Rr")).isSymLink());
    QVERIFY(QFileInfo::exists(linkedTarget));
}

void tst_DDataManager::firstRunThenSecondRun()
{
    FreshDataHome home;
    // Exactly three groups in this order, separated by blank lines. V_1.04.15 is the version that
    // the shipped default config leads to, as the check on OldVersion below also shows.
    const QByteArray expected = "[Theme]\nselectThemeIndex=0\n\n"
                                "[ThemeBgImage]\nBgImageIsUsing=false\n\n"
                                "[oldVersion]\nVersionInfo=V_1.04.15\n";
    bool firstChanged = false;
    {
        TestDataManager manager(kShippedDefaultConfig);
        // This is read inside the scope because the manager is destroyed at the closing brace. On
        // a first run nothing is stored yet, so a version change is reported.
        firstChanged = manager.getAppVersionChanged();
        QCOMPARE(manager.getUserConfigDir(), home.appDataDir() + QStringLiteral("/UserConfig"));
        QCOMPARE(manager.getUserConfig(), false);
        QCOMPARE(manager.getLightSynchronize(), false);
        QCOMPARE(manager.getSupportAnimation(), false);
        // The value 44 comes from the shipped default config. Without a default config the same
        // getter gives 0.
        QCOMPARE(manager.getCurrentAppIndexNum(), 44);
        QCOMPARE(manager.getBgImageIsUsing(), false);

        // The constructor writes nothing (the main window has it written once it is up), not
        // even at the event loop's next turn; the values set are readable meanwhile.
        QCoreApplication::processEvents();
        QVERIFY(!QFileInfo::exists(settingsPath(home)));
        // A separate UserSettings object already sees the value the manager set, even though no
        // file exists yet.
        QCOMPARE(UserSettings().value(UserSettingsKey::OldVersion).toString(), QStringLiteral("V_1.04.15"));
        QVERIFY(manager.saveUserSettings());
        QCOMPARE(readAll(settingsPath(home)), expected);
    }
    QVERIFY(firstChanged);
    // The parents of the application-data folder did not exist: they are made too.
    QVERIFY(QFileInfo(home.appDataDir() + QStringLiteral("/UserConfig")).isDir());
    QVERIFY(QFileInfo(home.appDataDir() + QStringLiteral("/LogCollect")).isDir());
    // Destroying a manager that has already saved leaves the file byte for byte as the save wrote
    // it.
    QCOMPARE(readAll(settingsPath(home)), expected);

    {
        TestDataManager manager(kShippedDefaultConfig);
        // The stored VersionInfo now equals the shipped version, so the second run reports no
        // change.
        QCOMPARE(manager.getAppVersionChanged(), false);
    }
    // This second manager never saves, yet the file is unchanged: what it writes on destruction is
    // the same text.
    QCOMPARE(readAll(settingsPath(home)), expected);
}

// The version in the default config's AppVersion/Version is compared with oldVersion/VersionInfo
// in the user settings. It is reported as changed when they differ, and the new version is stored.
void tst_DDataManager::shippedVersionChange()
{
    FreshDataHome home;
    const QString config = home.root() + QStringLiteral("/Default.ini");
    QVERIFY(writeFixture(config, "[AppVersion]\nVersion=V_1.04.15\n"));
    {
        // With no save call, destroying the manager is what writes the settings.
        TestDataManager first(config);
    }
    // Never saved, it wrote its values when it went.
    QVERIFY(readAll(settingsPath(home)).contains("VersionInfo=V_1.04.15"));

    QVERIFY(writeFixture(config, "[AppVersion]\nVersion=V_1.05.00\n"));
    {
        TestDataManager upgraded(config);
        // V_1.05.00 differs from the stored V_1.04.15, so a change is reported. After destruction,
        // V_1.05.00 is stored and the third manager sees no change.
        QVERIFY(upgraded.getAppVersionChanged());
    }
    QCOMPARE(QSettings(settingsPath(home), QSettings::IniFormat).value("oldVersion/VersionInfo").toString(),
             QStringLiteral("V_1.05.00"));
    {
        TestDataManager again(config);
        QCOMPARE(again.getAppVersionChanged(), false);
    }
}

// With no default config, every flag is false, the index is 0 and the version falls back to
// V_1.00.00. That value differs from nothing stored, so it counts as a change.
void tst_DDataManager::missingDefaultConfigFallsBack()
{
    FreshDataHome home;
    TestDataManager manager(home.root() + QStringLiteral("/absent.ini"));
    QCOMPARE(manager.getUserConfig(), false);
    QCOMPARE(manager.getLightSynchronize(), false);
    QCOMPARE(manager.getSupportAnimation(), false);
    QCOMPARE(manager.getCurrentAppIndexNum(), 0);
    QVERIFY(manager.getAppVersionChanged());
    QVERIFY(manager.saveUserSettings());
    QCOMPARE(QSettings(settingsPath(home), QSettings::IniFormat).value("oldVersion/VersionInfo").toString(),
             QStringLiteral("V_1.00.00"));
}

void tst_DDataManager::unusableLogFolderKeepsProgramWorking()
{
    FreshDataHome home;
    // A plain file where the log folder belongs: neither the folder nor the log can be made.
    QVERIFY(writeFixture(home.appDataDir() + QStringLiteral("/LogCollect"), "not a folder"));
    TestDataManager manager(kShippedDefaultConfig);
    // The line is dropped without stopping the manager. Theme loading, version checks and saving
    // still work afterwards.
    manager.writeLog(QStringLiteral("dropped"));
    QCOMPARE(manager.getThemeColor().TextDefaultColor, QStringLiteral("205,205,205"));
    QVERIFY(manager.getAppVersionChanged());
    QVERIFY(manager.saveUserSettings());
    QVERIFY(QFileInfo(settingsPath(home)).isFile());
    // The blocking file is left untouched rather than replaced by a folder.
    QCOMPARE(readAll(home.appDataDir() + QStringLiteral("/LogCollect")), QByteArray("not a folder"));
}

// The first line written on a day creates a single file named year-month-day_Log.txt, with month
// and day not zero-padded. A start line is put ahead of the message.
void tst_DDataManager::startLineOpensTheDaysLog()
{
    FreshDataHome home;
    TestDataManager manager(kShippedDefaultConfig);
    manager.writeLog(QStringLiteral("Get hid device info start: [Open_path - Unable to open Hid]"));

    const QDir logDir(home.appDataDir() + QStringLiteral("/LogCollect"));
    const QStringList files = logDir.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d?_Log\\.txt$")).match(files.first()).hasMatch(),
        qPrintable(files.first()));

    // Written while the manager is alive: every line is on the disk at once.
    const QList<QByteArray> lines = readAll(logDir.filePath(files.first())).split('\n');
    // The file splits into three parts: the start line, the message line, and an empty piece after
    // the final newline. This shows that each line ends with a newline.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(2).isEmpty());
    // The start line has a date with unpadded month and day, a time, two underscores, twenty
    // asterisks and twenty hyphens. It then has "Start collect log:" and a zero-padded slash date
    // with an English weekday abbreviation.
    const QRegularExpression start(
        QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d? \\d\\d:\\d\\d:\\d\\d__\\*{20}-{20}Start collect log:"
                       "\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d (Mon|Tue|Wed|Thu|Fri|Sat|Sun)$"));
    QVERIFY2(start.match(QString::fromLatin1(lines.at(0))).hasMatch(), lines.at(0).constData());
    // A message line is the timestamp, then two underscores, then the text.
    QVERIFY(lines.at(1).endsWith("__Get hid device info start: [Open_path - Unable to open Hid]"));
}

// Index 4 ("Other") is honoured only when userConfig is true, and its colours then come from
// OtherThemeConfig.ini in the program folder. Without userConfig, Dark is used and 0 is stored. An
// unknown index such as 9 gives Dark colours but the index is kept. When the background image is
// on, the main background gets ",128" alpha.
void tst_DDataManager::storedThemeIndexAtStart_data()
{
    QTest::addColumn<QByteArray>("userSettings");
    QTest::addColumn<bool>("userConfig");
    QTest::addColumn<bool>("otherFileBesideProgram");
    QTest::addColumn<int>("storedAfter");
    QTest::addColumn<QString>("textCheckedColor");
    QTest::addColumn<QString>("mainWidgetBgColor");

    // "Other" from the program's folder is recognisable by its colours.
    QTest::newRow("absent key: Dark, 0 stored") << QByteArray() << false << false << 0 << "255,209,0"
                                                << "30,30,30";
    QTest::newRow("Blue") << QByteArray("[Theme]\nselectThemeIndex=2\n") << false << false << 2 << "0,20,95"
                          << "100,149,237";
    QTest::newRow("Other without user configuration: Dark, 0 stored")
        << QByteArray("[Theme]\nselectThemeIndex=4\n") << false << true << 0 << "255,209,0"
        << "30,30,30";
    QTest::newRow("Other from the program folder")
        << QByteArray("[Theme]\nselectThemeIndex=4\n") << true << true << 4 << "1,2,3"
        << "4,5,6";
    // With userConfig set but no file beside the program, the index stays 4 and both colours are
    // empty strings.
    QTest::newRow("Other missing in the program folder: empty record")
        << QByteArray("[Theme]\nselectThemeIndex=4\n") << true << false << 4 << ""
        << "";
    QTest::newRow("index 9: Dark, index kept")
        << QByteArray("[Theme]\nselectThemeIndex=9\n") << false << false << 9 << "255,209,0"
        << "30,30,30";
    QTest::newRow("background image keeps alpha")
        << QByteArray("[ThemeBgImage]\nBgImageIsUsing=true\n") << false << false << 0 << "255,209,0"
        << "30,30,30,128";
}

void tst_DDataManager::storedThemeIndexAtStart()
{
    QFETCH(QByteArray, userSettings);
    QFETCH(bool, userConfig);
    QFETCH(bool, otherFileBesideProgram);
    QFETCH(int, storedAfter);
    QFETCH(QString, textCheckedColor);
    QFETCH(QString, mainWidgetBgColor);

    FreshDataHome home;
    if (!userSettings.isEmpty())
        QVERIFY(writeFixture(settingsPath(home), userSettings));
    const QString programDir = home.root() + QStringLiteral("/program");
    const QString config = home.root() + QStringLiteral("/Default.ini");
    QVERIFY(
        writeFixture(config, userConfig ? "[MyselfConfig]\nuserConfig=true\n" : "[MyselfConfig]\nuserConfig=false\n"));
    // The file uses CRLF line ends, spaces around "=" and dots between components. The expected
    // colours "1,2,3" and "4,5,6" show the dots are turned into commas.
    if (otherFileBesideProgram)
        QVERIFY(writeFixture(programDir + QStringLiteral("/configDir/OtherThemeConfig.ini"),
                             "[ThemeColor]\r\nTextCheckedColor = 1.2.3\r\nMainWidgetBgColor = 4.5.6\r\n"));

    // The second argument is the program folder, where configDir/OtherThemeConfig.ini is looked
    // for.
    TestDataManager manager(config, programDir);
    QCOMPARE(manager.getUserConfig(), userConfig);
    const ThemeColorConfig theme = manager.getThemeColor();
    QCOMPARE(theme.TextCheckedColor, textCheckedColor);
    QCOMPARE(theme.MainWidgetBgColor, mainWidgetBgColor);
    QVERIFY(manager.saveUserSettings());
    // The index read back after saving shows whether a rejected "Other" was reset to 0.
    QCOMPARE(QSettings(settingsPath(home), QSettings::IniFormat).value("Theme/selectThemeIndex").toInt(), storedAfter);
}

// With the local font on, kinds 0 and 1 give a 10-point font, bold (75) and normal (50). Other
// kinds, and the local font off, keep the application font's 13 points. The weight column is
// ignored when themeFont is false.
void tst_DDataManager::getFontMatrix_data()
{
    QTest::addColumn<bool>("useLocalFont");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("themeFont");
    QTest::addColumn<int>("weight");

    QTest::newRow("app font, kind 0") << false << 0 << false << -1;
    QTest::newRow("app font, kind 1") << false << 1 << false << -1;
    QTest::newRow("local font, kind 0 bold") << true << 0 << true << 75;
    QTest::newRow("local font, kind 1 normal") << true << 1 << true << 50;
    QTest::newRow("local font, kind 2") << true << 2 << false << -1;
    QTest::newRow("local font, kind -1") << true << -1 << false << -1;
}

void tst_DDataManager::getFontMatrix()
{
    QFETCH(bool, useLocalFont);
    QFETCH(int, kind);
    QFETCH(bool, themeFont);
    QFETCH(int, weight);

    FreshDataHome home;
    // The family is Microsoft YaHei in every row, even the 13-point ones. So the family is not
    // taken from this Sans font, only the size is.
    QGuiApplication::setFont(QFont(QStringLiteral("Sans"), 13));
    TestDataManager manager(kShippedDefaultConfig);
    manager.setUseFontStatus(useLocalFont);
    const QFont font = manager.getFont(kind);

    QCOMPARE(font.family(), QStringLiteral("Microsoft YaHei"));
    if (themeFont) {
        QCOMPARE(font.pointSize(), 10);
        QCOMPARE(font.weight(), weight);
        QCOMPARE(font.italic(), false);
    } else {
        QCOMPARE(font.pointSize(), 13);
    }
}

// The width limit is three times the width of "DPI". "DPI" fits unchanged, while the Latin and
// Chinese captions must be shortened.
void tst_DDataManager::getElidedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");

    QTest::newRow("narrow") << QStringLiteral("DPI") << false;
    QTest::newRow("wide") << QStringLiteral("A much too long button caption for this place") << true;
    QTest::newRow("wide, Chinese") << QStringLiteral("这是一个非常非常非常非常长的宏名称文本") << true;
}

void tst_DDataManager::getElidedText()
{
    QFETCH(QString, text);
    QFETCH(bool, shortened);

    FreshDataHome home;
    TestDataManager manager(kShippedDefaultConfig);
    const QFont font(QStringLiteral("Microsoft YaHei"), 10);
    const QFontMetrics metrics(font);
    const int maxWidth = metrics.horizontalAdvance(QStringLiteral("DPI")) * 3;

    const QString result = manager.getElidedText(font, text, maxWidth);
    if (!shortened) {
        QCOMPARE(result, text);
        return;
    }
    // A shortened result is a prefix of the text followed by the ellipsis character U+2026, and it
    // still fits within maxWidth.
    QVERIFY(result.endsWith(QChar(0x2026)));
    QVERIFY(result.size() < text.size());
    QVERIFY(text.startsWith(result.chopped(1)));
    QVERIFY(metrics.horizontalAdvance(result) <= maxWidth);
}

void tst_DDataManager::getInstanceIsOneObjectInTheAppNamedFolder()
{
    FreshDataHome home;
    DDataManager *manager = DDataManager::getInstance();
    // Repeated calls return the same object.
    QCOMPARE(DDataManager::getInstance(), manager);
    // No application name is set: the executable's base name names the folder.
    QCOMPARE(manager->getUserConfigDir(), home.root() + QStringLiteral("/not/yet/there/tst_DDataManager/UserConfig"));
}

ZELKA_DATA_TEST_MAIN(tst_DDataManager)
#include "tst_DDataManager.moc"
