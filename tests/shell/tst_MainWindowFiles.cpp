// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start with the user's folders as a hostile user or a broken disk leaves them:
// a data folder whose paths pass 256 bytes, a macro library the store refuses, a temporary folder
// that cannot be written, a home that is no folder of the user's.

#include "CbNotice.h"
#include "CommitRecord.h"
#include "DDataManager.h"
#include "DHomeDeviceListItem.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "EmulatedStartOptions.h"
#include "Emulator.h"
#include "FileBytes.h"
#include "FileNoticeShowing.h"
#include "FirstEnumeration.h"
#include "HomeFolders.h"
#include "InstanceLock.h"
#include "IsolatedName.h"
#include "LockPlace.h"
#include "ProfileFiles.h"
#include "ReplacedFiles.h"
#include "StartFolderRestored.h"
#include "UserSettings.h"
#include "WriteFault.h"
#include "xmlInterface.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// The bytes of the macro library's path in the long data folder.
const int kLibraryPathBytes = 262;

// How the window starts: on the screen, into the tray (the auto-start entry's start), or
// minimised (that start without a tray host).
enum Start { Shown, IntoTray, Minimised };

}  // namespace

class tst_MainWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void longDataFolder_keepsTheMacroLibraryOverTwoStarts();
    void refusedMacroLibrary_isNamedAndLeftAsItIs();
    void unwritableTemporaryFolder_stillFindsTheDevices();
    void noHome_isSaid_data();
    void noHome_isSaid();
    void unreadableSettingsFile_isSetAsideAndNamed_data();
    void unreadableSettingsFile_isSetAsideAndNamed();
    void settingsFileNearItsBound_setAsideAndNamed_data();
    void settingsFileNearItsBound_setAsideAndNamed();
    void lockPlaceSetAside_isNamed_data();
    void lockPlaceSetAside_isNamed();
    void unreadableProfileFile_isNamedOnce_data();
    void unreadableProfileFile_isNamedOnce();
    void saveCutShort_isUndoneAndSaid();
    void saveCutShortInThisRun_isUndoneBeforeTheNextBatchAndSaid();

private:
    std::unique_ptr<DMainWidget> makeWindow();
    QString macroPath() const { return DDataManager::getInstance()->getUserConfigDir() + "/brivexMacro.xml"; }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_dataFolder;
};

void tst_MainWindowFiles::initTestCase()
{
    // Before the data manager exists: a data folder under the temporary folder, so deep that the
    // macro library's path passes 256 bytes. Its length is made to measure, whatever the
    // temporary folder's: a path cut at 255 bytes ends inside the library's own name, where a
    // program that cut it would make a file, never on a folder of the path.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_dataFolder = m_root->path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataFolder));
    const QString below = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).mid(m_dataFolder.size())
                          + QStringLiteral("/UserConfig/brivexMacro.xml");
    const QString folderName = QStringLiteral("/long-folder-name");
    const int wanted = kLibraryPathBytes - QFile::encodeName(below).size();
    while (QFile::encodeName(m_dataFolder).size() + folderName.size() < wanted - 1)
        m_dataFolder += folderName;
    const int left = wanted - QFile::encodeName(m_dataFolder).size();
    // A temporary folder too long for the measure: one folder more passes 256 bytes all the same.
    m_dataFolder += left >= 2 ? QLatin1Char('/') + QString(left - 1, QLatin1Char('x')) : folderName;
    QVERIFY(QDir().mkpath(m_dataFolder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataFolder));
    // What the data manager sets at its start is written now, as a window's start does, not by the
    // first window of a test (over the file that test made).
    DDataManager::getInstance()->saveUserSettings();
    QCOMPARE(macroPath(), m_dataFolder + below);
    QVERIFY(QFile::encodeName(macroPath()).size() > 256);
}

void tst_MainWindowFiles::init()
{
    emu::reset();
    QFile::remove(macroPath());
}

void tst_MainWindowFiles::cleanup()
{
    emu::reset();
}

std::unique_ptr<DMainWidget> tst_MainWindowFiles::makeWindow()
{
    DMainWidget::StartOptions options = emulatedStartOptions();
    auto window = std::make_unique<DMainWidget>(options);
    if (!firstEnumeration::applied(*window))
        QTest::qFail("the first enumeration was not applied", __FILE__, __LINE__);
    return window;
}

void tst_MainWindowFiles::longDataFolder_keepsTheMacroLibraryOverTwoStarts()
{
    emu::plug(emu::keyboardSpec());
    const QStringList before = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    {
        const auto window = makeWindow();
        QVERIFY(QFile::exists(macroPath()));
        xmlInterface xml;
        const QByteArray path = QFile::encodeName(macroPath());
        QVERIFY(xml.addMacroNode(path.constData(), "1", "kept"));
    }
    {
        const auto window = makeWindow();
        QTest::qWait(50);  // a span: the second start's work runs; it must leave the library as it is
    }
    xmlInterface xml;
    QList<IndexNameInfo> macros;
    xml.getMacroList(QFile::encodeName(macroPath()).constData(), &macros);
    QCOMPARE(macros.size(), 1);
    QCOMPARE(QByteArray(macros.first().name), QByteArray("kept"));
    // No file under a cut-off name: the application-data folder holds what it held, and the
    // device's profile file sits under its whole path.
    const QStringList after = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : after)
        QVERIFY2(before.contains(name) || name == QLatin1String("UserConfig") || name == QLatin1String("LogCollect")
                     || name == QLatin1String("dump"),
                 qPrintable(name));
    QVERIFY(!QFileInfo(QFile::decodeName(QFile::encodeName(macroPath()).left(255))).isFile());
    const QStringList profiles =
        QDir(DDataManager::getInstance()->getUserConfigDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(profiles.size(), 1);
}

void tst_MainWindowFiles::refusedMacroLibrary_isNamedAndLeftAsItIs()
{
    QByteArray deep = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">";
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    {
        QFile file(macroPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(deep);
    }
    const auto window = makeWindow();
    window->show();
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    QTRY_VERIFY(fileNoticeShows(notice, {QStringLiteral("brivexMacro.xml")}));
    QVERIFY(notice->isVisible());
    QCOMPARE(readAll(macroPath()), deep);

    // The daily log names it too.
    const QString logFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/LogCollect";
    QByteArray log;
    for (const QString &name : QDir(logFolder).entryList(QDir::Files))
        log += readAll(logFolder + QLatin1Char('/') + name);
    QVERIFY(log.contains(QFile::encodeName(macroPath())));
}

void tst_MainWindowFiles::unwritableTemporaryFolder_stillFindsTheDevices()
{
    emu::plug(emu::keyboardSpec());
    emu::plug(emu::mouseSpec());
    // A temporary folder below a plain file: nothing can be made in it.
    const QString blocker = m_root->filePath(QStringLiteral("not-a-folder"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(blocker + QStringLiteral("/tmp")));
    const auto window = makeWindow();
    qputenv("TMPDIR", savedTmp);

    const auto *home = window->findChild<DHomePage *>();
    QCOMPARE(home->findChildren<DHomeDeviceListItem *>().size(), 2);
}

void tst_MainWindowFiles::unreadableSettingsFile_isSetAsideAndNamed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("start");  // how the window starts: shown, into the tray, minimised
    QTest::newRow("home page in front") << QStringLiteral("page_Home") << int(Shown);
    // The device page names only the device's own files; the main window names the rest.
    QTest::newRow("device page in front") << QStringLiteral("page_Device") << int(Shown);
    // A start by the auto-start entry: the file is named once the user brings the window up.
    QTest::newRow("start into the tray") << QStringLiteral("page_Home") << int(IntoTray);
    QTest::newRow("start minimised, no tray host") << QStringLiteral("page_Home") << int(Minimised);
}

void tst_MainWindowFiles::unreadableSettingsFile_isSetAsideAndNamed()
{
    QFETCH(QString, page);
    QFETCH(int, start);
    // A list that claims 0x7fffffff elements, in a group the program never reads.
    const QString settings = UserSettings::filePath();
    const QByteArray hostile = "[Theme]\nselectThemeIndex=2\n[Old]\nlist=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n";
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(hostile);
    }
    // The page is in front before the window names its files.
    auto window = std::make_unique<DMainWidget>(emulatedStartOptions());
    auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"));
    pages->setCurrentWidget(window->findChild<QWidget *>(page));
    // As the application starts it: shown, then hidden or minimised at once.
    window->show();
    if (start == IntoTray)
        window->hide();
    else if (start == Minimised)
        window->showMinimized();
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    // This run's file, after those an earlier window of the test process set aside.
    const UserSettings::SetAsideFile kept = UserSettings::setAsideFiles().last();
    if (start != Shown) {
        // The start goes on unseen (its files are named before its first enumeration), and keeps
        // the notice: none counts its reading time down while the window is away.
        QVERIFY(firstEnumeration::applied(*window));
        QVERIFY(notice->isHidden());
        if (start == IntoTray)
            window->show();
        else
            window->showNormal();
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        fileNoticeShows(notice, {QStringLiteral("BrivexConfig.ini"), QFileInfo(kept.asidePath).fileName()}), 15000);
    QCOMPARE(pages->currentWidget()->objectName(), page);
    QCOMPARE(readAll(kept.asidePath), hostile);
    QVERIFY(!readAll(settings).contains("Old"));
}

void tst_MainWindowFiles::noHome_isSaid_data()
{
    // Below the home go the settings, the profiles and the log unless a data folder is named, and
    // the auto-start entry unless a configuration folder is. The notice says what is not saved,
    // and only that.
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<bool>("dataFolderNamed");
    QTest::addColumn<bool>("configFolderNamed");
    QTest::addColumn<QString>("notice");  // empty: none
    const QString noHome = QStringLiteral("No home folder was found: ");
    const QString notDecodable = QStringLiteral("The home folder's name is not valid in the system's character set: ");
    const QString notSaved = QStringLiteral("settings and profiles are not saved.");
    const QString noAutoStart = QStringLiteral("the program cannot be set to start at login.");
    QTest::newRow("empty, data and configuration folders named") << QByteArray() << true << true << QString();
    QTest::newRow("empty, a data folder named") << QByteArray() << true << false << noHome + noAutoStart;
    QTest::newRow("relative, no data folder") << QByteArray("home") << false << true << noHome + notSaved;
    QTest::newRow("not valid in the system's encoding, no data folder")
        << QByteArray("/home/m\xe9") << false << false << notDecodable + notSaved;
    QTest::newRow("not valid in the system's encoding, a data folder named")
        << QByteArray("/home/m\xe9") << true << false << notDecodable + noAutoStart;
    QTest::newRow("not valid in the system's encoding, data and configuration folders named")
        << QByteArray("/home/m\xe9") << true << true << QString();
}

void tst_MainWindowFiles::settingsFileNearItsBound_setAsideAndNamed_data()
{
    // The group whose keys fill the file: others', or the program's own record of a firmware update
    // to run again (which the program never makes that large).
    QTest::addColumn<QByteArray>("group");
    QTest::newRow("others' keys") << QByteArray("Old");
    QTest::newRow("the program's firmware update record") << QByteArray("FirmwareUpdate");
}

void tst_MainWindowFiles::settingsFileNearItsBound_setAsideAndNamed()
{
    QFETCH(QByteArray, group);
    // A file just under the bound, which the start's own settings push past it: the file is kept
    // aside whole, under a name that says why, and named, and the program's settings are written
    // fresh.
    const QString settings = UserSettings::filePath();
    QByteArray full = "[" + group + "]\nmodel=ZK87A\npad=";
    const QByteArray tail = "\n\n[Theme]\nselectThemeIndex=2\n";
    full += QByteArray(1024 * 1024 - 40 - full.size() - tail.size(), 'a') + tail;
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(full);
    }
    const int before = UserSettings::setAsideFiles().size();
    const auto window = makeWindow();
    window->show();
    QTRY_COMPARE_WITH_TIMEOUT(UserSettings::setAsideFiles().size(), before + 1, 15000);
    const UserSettings::SetAsideFile kept = UserSettings::setAsideFiles().last();
    QVERIFY(kept.unwritable);
    QVERIFY2(kept.asidePath.startsWith(settings + QStringLiteral(".too-large-")), qPrintable(kept.asidePath));
    QCOMPARE(readAll(kept.asidePath), full);
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    QTRY_VERIFY_WITH_TIMEOUT(
        fileNoticeShows(notice, {QStringLiteral("BrivexConfig.ini"), QFileInfo(kept.asidePath).fileName()}), 15000);
    const QByteArray written = readAll(settings);
    QVERIFY(!written.contains("[" + group + "]"));
    QVERIFY(written.contains("[Theme]\nselectThemeIndex=2\n"));
    QVERIFY(written.contains("[MainWinID]"));
}

void tst_MainWindowFiles::noHome_isSaid()
{
    QFETCH(QByteArray, home);
    QFETCH(bool, dataFolderNamed);
    QFETCH(bool, configFolderNamed);
    QFETCH(QString, notice);
    // Started in a folder of its own, as the program's start reads the environment.
    QTemporaryDir working;
    QVERIFY(working.isValid());
    const StartFolderRestored restore;
    QDir::setCurrent(working.path());
    qputenv("HOME", home);
    if (!dataFolderNamed)
        qunsetenv("XDG_DATA_HOME");
    if (!configFolderNamed)
        qunsetenv("XDG_CONFIG_HOME");
    HomeFolders::ignoreRelativeFolders();
    QString shown;
    {
        // As the program starts: it registers auto start.
        DMainWidget::StartOptions options = emulatedStartOptions();
        options.registerAutoStart = true;
        const auto window = std::make_unique<DMainWidget>(options);
        QVERIFY(firstEnumeration::applied(*window));
        window->show();
        auto *fileNotice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
        QVERIFY(fileNotice);
        // The start's notices are shown before its first enumeration.
        if (!notice.isEmpty())
            QTRY_VERIFY(!fileNotice->text().isEmpty());
        shown = fileNotice->text();
    }
    QCOMPARE(shown, notice);
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_MainWindowFiles::lockPlaceSetAside_isNamed_data()
{
    // What stood at the single-instance lock (taken before the window) or at the lock Qt takes for
    // the start's write of the settings.
    QTest::addColumn<QString>("lock");
    QTest::newRow("instance lock") << QStringLiteral("instance");
    QTest::newRow("settings lock") << QStringLiteral("settings");
}

void tst_MainWindowFiles::lockPlaceSetAside_isNamed()
{
    QFETCH(QString, lock);
    const QString name = QStringLiteral("zelka-notice-test");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString place = lock == QLatin1String("instance") ? InstanceLock::lockPath(folder, name)
                                                            : UserSettings::filePath() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(QFileInfo(place).absolutePath()));
    QVERIFY(::mkfifo(QFile::encodeName(place).constData(), 0600) == 0);
    InstanceLock instance(folder, name);
    if (lock == QLatin1String("instance"))
        QVERIFY(instance.acquire());
    const auto window = makeWindow();
    window->show();
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    const auto asideName = [&place] {
        for (const LockPlace::SetAside &file : LockPlace::setAsideFiles()) {
            if (file.path == place)
                return QFileInfo(file.asidePath).fileName();
        }
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!asideName().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(fileNoticeShows(notice, {QFileInfo(place).fileName(), asideName()}), 15000);
    // Named once, as kept: nothing new stays at a lock's name.
    const QStringList named = notice->text().split(QLatin1Char('\n')).filter(asideName());
    QCOMPARE(named.size(), 1);
    QVERIFY2(named.first().startsWith(QStringLiteral("The lock file "))
                 && named.first().endsWith(QStringLiteral("; it was kept as %1.").arg(isolated(asideName()))),
             qPrintable(named.first()));
    struct stat st {
    };
    QVERIFY(
        ::lstat(QFile::encodeName(QFileInfo(place).absolutePath() + QLatin1Char('/') + asideName()).constData(), &st)
            == 0
        && S_ISFIFO(st.st_mode));
}

void tst_MainWindowFiles::unreadableProfileFile_isNamedOnce_data()
{
    QTest::addColumn<QString>("page");
    // Loaded behind the home page: the window names it, and the device page opened then does not
    // name it again.
    QTest::newRow("device page opened after the load") << QStringLiteral("page_Home");
    // The device page in front names it itself, and the window does not.
    QTest::newRow("device page in front") << QStringLiteral("page_Device");
}

// A keyboard's profile file that does not parse is set aside at the device page's load and named
// by one notice, whichever page was in front.
void tst_MainWindowFiles::unreadableProfileFile_isNamedOnce()
{
    QFETCH(QString, page);
    emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
    spec.serial = QByteArray(32, page == QLatin1String("page_Home") ? 'p' : 'q');  // a folder of its own
    const QString folder =
        DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/ZK87A/") + QString::fromLatin1(spec.serial);
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(folder + QStringLiteral("/brivexProFile.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Parameters profileIndex=\"1\"><config");
    }
    const QString keyboard = emu::configurationPath(emu::plug(spec));
    auto window = std::make_unique<DMainWidget>(emulatedStartOptions());
    auto *pages = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_Main"));
    pages->setCurrentWidget(window->findChild<QWidget *>(page));
    window->show();
    QVERIFY(firstEnumeration::applied(*window));
    emit window->findChild<DHomePage *>()->sigHomePage(keyboard);
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(folder).entryList({QStringLiteral("brivexProFile.xml.unreadable-*")}).isEmpty(),
                             15000);
    const QString aside = QDir(folder).entryList({QStringLiteral("brivexProFile.xml.unreadable-*")}).first();
    const auto naming = [&] {
        QStringList shown;
        for (const CbNotice *notice : window->findChildren<CbNotice *>()) {
            // On it, or counted on it to come.
            if (notice->isVisible()
                && (notice->text().contains(aside) || !notice->textsLeftOut().filter(aside).isEmpty()))
                shown << notice->parentWidget()->objectName();
        }
        return shown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!naming().isEmpty(), 15000);
    // The window's own naming of the files met so far has run: nothing more comes.
    QCoreApplication::processEvents();
    QCOMPARE(naming().size(), 1);
}

// A save of two files in the data folder left half made (a move failed, and so did the put-back of
// the file moved before it): the start puts it back before anything writes, and the window says so.
void tst_MainWindowFiles::saveCutShort_isUndoneAndSaid()
{
    const QString folder = DDataManager::getInstance()->getUserConfigDir();
    const QString first = folder + QStringLiteral("/cut-first.xml");
    const QString second = folder + QStringLiteral("/cut-second.xml");
    for (const QString &path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("before\n");
    }
    {
        ReplacedFiles files;
        QVERIFY(files.add(first, "after\n") && files.add(second, "after\n"));
        WriteFault::set(WriteFault::Step::Rename, 3, EIO);  // the record's and the first file's go through
        WriteFault::set(WriteFault::Step::PutBack, 1, EIO);
        const bool committed = files.commit();
        WriteFault::clear();
        QVERIFY(!committed);
    }
    QCOMPARE(readAll(first), QByteArray("after\n"));
    // What the data manager's start does, before the window.
    DDataManager::finishSavesCutShort(folder, [](const QString &) {});
    QCOMPARE(readAll(first), QByteArray("before\n"));
    QCOMPARE(readAll(second), QByteArray("before\n"));
    QCOMPARE(QDir(folder).entryList({QStringLiteral(".cut-*")}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.zelka-commit")));

    auto window = makeWindow();
    window->show();
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    // Each file named, as a notice names a file, so that the user knows which change to make again.
    const QString said =
        QStringLiteral(
            "A save was cut short when the program last ran; its files were put back as they were before it: ")
        + isolated(QStringLiteral("UserConfig/cut-first.xml")) + QStringLiteral(", ")
        + isolated(QStringLiteral("UserConfig/cut-second.xml")) + QLatin1Char('.');
    QTRY_VERIFY_WITH_TIMEOUT(fileNoticeShows(notice, {said}), 15000);
    // Said once: the window took it, and no later window has it to say.
    QVERIFY(CommitRecord::takeCutsFound().isEmpty());
    QFile::remove(first);
    QFile::remove(second);
}

// The same save left half made while the window runs: the next batch of the store settles it before
// it reads anything, and the window says so as a start does, naming the files.
void tst_MainWindowFiles::saveCutShortInThisRun_isUndoneBeforeTheNextBatchAndSaid()
{
    const QString folder = DDataManager::getInstance()->getUserConfigDir();
    const QString first = folder + QStringLiteral("/run-first.xml");
    const QString second = folder + QStringLiteral("/run-second.xml");
    const auto removeFiles = qScopeGuard([&] {
        QFile::remove(first);
        QFile::remove(second);
    });
    for (const QString &path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<before/>\n");
    }
    auto window = makeWindow();
    window->show();
    auto *notice = window->findChild<CbNotice *>(QStringLiteral("fileNotice"));
    QVERIFY(notice);
    {
        ReplacedFiles files;
        QVERIFY(files.add(first, "<after/>\n") && files.add(second, "<after/>\n"));
        WriteFault::set(WriteFault::Step::Rename, 3, EIO);  // the record's and the first file's go through
        WriteFault::set(WriteFault::Step::PutBack, 1, EIO);
        const bool committed = files.commit();
        WriteFault::clear();
        QVERIFY(!committed);
    }
    QCOMPARE(readAll(first), QByteArray("<after/>\n"));
    xmlInterface xml;
    {
        // What the batch reads is what the files hold after the undo.
        xmlInterface::Batch batch(&xml);
        QCOMPARE(readAll(first), QByteArray("<before/>\n"));
        QVERIFY(xml.setProfileIndex(QFile::encodeName(first).constData(), 4));
        QVERIFY(batch.commit());
    }
    QVERIFY(readAll(first).contains("profileIndex=\"4\""));
    QCOMPARE(readAll(second), QByteArray("<before/>\n"));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.zelka-commit")));
    const QString said = QStringLiteral("A save that could not be undone earlier in this run was undone now; its files "
                                        "were put back as they were before it: ")
                         + isolated(QStringLiteral("UserConfig/run-first.xml")) + QStringLiteral(", ")
                         + isolated(QStringLiteral("UserConfig/run-second.xml")) + QLatin1Char('.');
    QTRY_VERIFY2_WITH_TIMEOUT(fileNoticeShows(notice, {said}), qPrintable(notice->text()), 15000);
}

QTEST_MAIN(tst_MainWindowFiles)
#include "tst_MainWindowFiles.moc"
