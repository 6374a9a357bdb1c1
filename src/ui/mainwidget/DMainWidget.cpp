// SPDX-License-Identifier: GPL-3.0-or-later
#include "DMainWidget.h"
#include "ui_DMainWidget.h"

#include "AutoStartEntry.h"
#include "BootloaderWriter.h"
#include "CbNotice.h"
#include "CommitRecord.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DeviceModels.h"
#include "DeviceNotifier.h"
#include "DHomePage.h"
#include "DLinkagePage.h"
#include "DMacroPage.h"
#include "DSettingsDia.h"
#include "DUpdateFirmwareDia.h"
#include "FirmwareImageCatalog.h"
#include "FirmwareImageLayout.h"
#include "FirmwareUpdateJob.h"
#include "FirstShowAction.h"
#include "FramelessWindowHelper.h"
#include "HomeFolders.h"
#include "LockPlace.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "NoticeFileName.h"
#include "ReplacedLinks.h"
#include "ReportDescriptorReader.h"
#include "SaveFailureText.h"
#include "SupportedIdMatch.h"
#include "SystemDeviceNotifier.h"
#include "ThemeStyleSheets.h"
#include "UpdateFirmwareInfoItem.h"
#include "UserSettings.h"
#include "WorkerThread.h"
#include "xmlInterface.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kListFull = 10;
constexpr int kListArrival = 11;
constexpr int kListRemoval = 12;
constexpr int kSettleMs = 300;
constexpr int kUpgradeReturnPollMs = 100;
constexpr int kAutoUpgradeDelayMs = 1300;
constexpr int kFirstPaintWaitMs = 1000;

// A file of the program's named to the user: below the application-data folder by its path there.
QString shortFileName(const QString &path)
{
    const QDir appData(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString relative = appData.relativeFilePath(path);
    return NoticeFileName::of(QDir::toNativeSeparators(relative.startsWith(QLatin1String("..")) ? path : relative));
}

// The name a file was kept under beside its place.
QString keptName(const QString &asidePath)
{
    return NoticeFileName::of(QFileInfo(asidePath).fileName());
}

// What a home that names no folder of the user's keeps from being saved, in the user's words; empty
// when nothing. Below it go the settings, the profiles and the log when no data folder is named
// (XDG_DATA_HOME), and the auto-start entry when no configuration folder is (XDG_CONFIG_HOME).
QString noHomeNotice(bool registersAutoStart)
{
    const HomeFolders::HomeFault fault = HomeFolders::homeFault();
    if (fault == HomeFolders::HomeFault::None)
        return QString();
    const bool undecodable = fault == HomeFolders::HomeFault::NotSystemEncoding;
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        return undecodable ? DMainWidget::tr("The home folder's name is not valid in the system's character set: "
                                             "settings and profiles are not saved.")
                           : DMainWidget::tr("No home folder was found: settings and profiles are not saved.");
    if (registersAutoStart && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        return undecodable ? DMainWidget::tr("The home folder's name is not valid in the system's character set: "
                                             "the program cannot be set to start at login.")
                           : DMainWidget::tr("No home folder was found: the program cannot be set to start at login.");
    return QString();
}

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

// The picture name of a theme; an index without a theme shows the dark theme, as its colours do.
QString themeName(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("Light");
    case 2:
        return QStringLiteral("Blue");
    case 3:
        return QStringLiteral("Pink");
    case 4:
        return QStringLiteral("Other");
    default:
        return QStringLiteral("Black");
    }
}

// Where a device list file is read from: the "configDir" folder beside the program when the
// default configuration says so, otherwise the program's own copy, which the XML store reads
// from memory.
QString deviceListPath(const QString &name)
{
    if (DDataManager::getInstance()->getUserConfig())
        return QCoreApplication::applicationDirPath() + QStringLiteral("/configDir/") + name;
    return QStringLiteral(":/images/configDir/") + name;
}

}  // namespace

DMainWidget::DMainWidget(QWidget *parent)
    : DMainWidget(StartOptions(), parent)
{
}

DMainWidget::DMainWidget(const StartOptions &startOptions, QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DMainWidget>())
    , options(startOptions)
{
    // The flags first: set on a window that already has its children, they polish the whole tree again.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
    ui->setupUi(this);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (available.width() > 1920 || available.height() > 1080)
            setMinimumSize(1550, 850);
        else
            setMinimumSize(1280, 715);
    }

    // Moving and resizing the frameless window.
    framelessHelper = new FramelessWindowHelper(this);
    framelessHelper->setDragArea(ui->frame_4);
    framelessHelper->addTrackedFrame(ui->frame_Bg);
    framelessHelper->addTrackedFrame(ui->frame_Title);
    framelessHelper->addTrackedFrame(ui->frame_Main);
    framelessHelper->addTrackedFrame(ui->stackedWidget_Main);
    // Pages that keep their mouse moves (the home page) would otherwise leave an edge's resize
    // cursor over the whole window.
    framelessHelper->setArrowOnEnter(ui->frame_Main);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);

    // The data manager comes to life here: folders, daily log, settings, theme, fonts.
    DDataManager *dataManager = DDataManager::getInstance();
    dataManager->writeLog(QStringLiteral("********************--------------------Into DMainWidget INIT:")
                          + timeStamp());

    ui->pushButton_Linkage->hide();

    {
        QSettings defaultConfig(options.defaultConfigPath, QSettings::IniFormat);
        defaultConfig.setIniCodec("UTF-8");
        dataManager->setUseFontStatus(
            defaultConfig.value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
        if (defaultConfig.contains(QStringLiteral("CompanyName/ComName")))
            companyName = defaultConfig.value(QStringLiteral("CompanyName/ComName")).toString();
    }
    setWindowTitle(companyName);

    QFont nameFont = dataManager->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    ui->label_AppName->setText(companyName);

    const QString logo = QStringLiteral(":/images/brivexLogo.png");
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(logo));
    setWindowIcon(QIcon(QPixmap(logo)));  // the picture the logo button has read already

    const QString macroPath = dataManager->getUserConfigDir() + QStringLiteral("/brivexMacro.xml");
    macroXmlPath = macroPath.toLocal8Bit();
    xmlStore = std::make_unique<xmlInterface>();
    xmlStore->setLogWriter([](const QString &line) { DDataManager::getInstance()->writeLog(line); });

    userSettings = std::make_unique<UserSettings>();
    // Written with what the application object and the data manager set, once the window is on
    // the screen (saveStartSettings): the way to the window has no write.
    userSettings->holdWrites(true);
    {
        const UserSettings existing;
        if (!existing.contains(UserSettingsKey::AutoStart)) {
            // An entry the user keeps, switched off or not, is theirs: it is neither rewritten nor
            // turned back on, and the setting follows it.
            const QString name = QCoreApplication::applicationName();
            const bool switchedOff = options.registerAutoStart && AutoStartEntry::isDisabledByUser(name);
            userSettings->setValue(UserSettingsKey::AutoStart, !switchedOff);
            if (options.registerAutoStart && !AutoStartEntry::isEnabled(name)
                && !QFileInfo(AutoStartEntry::entryPath(name)).isSymLink()
                && !AutoStartEntry::enable(name, QCoreApplication::applicationFilePath()))
                qCDebug(lcUi) << "---------------- *** Auto start could not be registered *** ----------------";
        }
        if (!existing.contains(UserSettingsKey::MinimizeToTray))
            userSettings->setValue(UserSettingsKey::MinimizeToTray, true);
        if (!existing.contains(UserSettingsKey::CloseToTray))
            userSettings->setValue(UserSettingsKey::CloseToTray, true);
    }
    userSettings->setValue(UserSettingsKey::MainWindowId, int(winId()));

    if (dataManager->getSupportAnimation()) {
        pageAnimation = new QPropertyAnimation(ui->stackedWidget_Main, "geometry", this);
        pageAnimation->setTargetObject(ui->stackedWidget_Main);
        pageAnimation->setDuration(500);
    }

    registerDeviceNotifications();

    auto *pageButtons = new QButtonGroup(this);
    pageButtons->addButton(ui->pushButton_Home, 10);
    pageButtons->addButton(ui->pushButton_Device, 11);
    pageButtons->addButton(ui->pushButton_Macro, 12);
    pageButtons->addButton(ui->pushButton_Linkage, 13);
    ui->pushButton_Home->setChecked(true);
    connect(pageButtons, &QButtonGroup::idClicked, this, &DMainWidget::onCurIndexChanged);

    // The firmware update: one writer, the wait before a retry, the bootloader's deadline after
    // 0x0B, and the watch for the unit's return after the end packet.
    upgradeWriter = new BootloaderWriter(this);
    connect(upgradeWriter, &BootloaderWriter::progress, this, &DMainWidget::onUpgradeProgress);
    connect(upgradeWriter, &BootloaderWriter::attemptEnded, this, &DMainWidget::onUpgradeAttemptEnded);
    upgradeRetryTimer = new QTimer(this);
    upgradeRetryTimer->setSingleShot(true);
    connect(upgradeRetryTimer, &QTimer::timeout, this, &DMainWidget::startUpgradeAttempt);
    upgradeBootloaderDeadline = new QTimer(this);
    upgradeBootloaderDeadline->setSingleShot(true);
    connect(upgradeBootloaderDeadline, &QTimer::timeout, this, [this] {
        if (upgradeRunning && !upgradeWriter->isRunning() && !upgradeWaitsForReturn)
            finishUpgrade(false, QStringLiteral("no bootloader came after the device was sent into it"));
    });
    upgradeReturnTimer = new QTimer(this);
    upgradeReturnTimer->setInterval(kUpgradeReturnPollMs);
    connect(upgradeReturnTimer, &QTimer::timeout, this, &DMainWidget::checkUpgradedDeviceReturn);

    createPages();

    // The enumerator only lists devices; its own thread never runs.
    enumerator = std::make_unique<MainHidInterFace>(0, QStringLiteral("mainThread"));
    if (options.descriptorReader)
        enumerator->setReportDescriptorReader(options.descriptorReader);
    connect(enumerator.get(), &MainHidInterFace::sigGetHidListSuccessful, this, &DMainWidget::onGetHidListSuccessful);
    // The device lists, the first enumeration and the tray icon come once the window is up
    // (startAfterWindowIsUp).

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this, &DMainWidget::onHidDeviceConnectChanging_Into);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove);

    // The log's "END DMainWidget INIT" line follows the first enumeration's lines
    // (writeEndOfStartLog).

    // The window and the home page, shown first, get their start-up theme now; the device page
    // when it is first shown, the macro page when it is first shown or else just after the
    // window's first paint (unless a theme change comes first).
    applyTheme(userSettings->themeIndex());
    homePage->applyTheme();

    std::fputs("----------------------------------*** Brivex Runing ***--------------------------------\n", stdout);
    std::fflush(stdout);
    qCDebug(lcUi) << "---------------- *** Win *** ----------------";

    // Devices that came or went while the window was being built.
    runDeferredEnumeration();

    // Files that could not be read are named once the window is up, and whenever another one is met.
    fileNotice = new CbNotice(this);
    fileNotice->setObjectName(QStringLiteral("fileNotice"));
    fileNotice->setTextPixelSize(16);
    applyFileNoticeTheme();
    connect(fileNotice, &CbNotice::sigFinished, this, &DMainWidget::showNextFileNotice);
    connect(xmlStore.get(), &xmlInterface::sigFileRefused, this, &DMainWidget::noticeRefusedFiles,
            Qt::QueuedConnection);
    // A settings file set aside later in the run (one that changed under it, or could not take its
    // values) is named as well.
    UserSettings::setSetAsideListener([window = QPointer<DMainWidget>(this)] {
        if (window)
            QMetaObject::invokeMethod(window, &DMainWidget::nameSetAsideSettingsFiles, Qt::QueuedConnection);
    });
    // A link at a saved name is replaced by the save that meets it, in whatever thread it runs.
    ReplacedLinks::setListener([window = QPointer<DMainWidget>(this)] {
        if (window)
            QMetaObject::invokeMethod(window, &DMainWidget::nameReplacedLinks, Qt::QueuedConnection);
    });
    // A save cut short earlier in this run (one whose undo failed) and undone by a later save is
    // said as a start says one.
    CommitRecord::setListener([window = QPointer<DMainWidget>(this)] {
        if (window)
            QMetaObject::invokeMethod(window, &DMainWidget::nameSavesCutShort, Qt::QueuedConnection);
    });
    QTimer::singleShot(0, this, [this] {
        fileNoticesReady = true;
        const QString home = noHomeNotice(options.registerAutoStart);
        if (!home.isEmpty())
            pendingFileNotices.append(home);
        // A settings file that could not be read is named with the other files that could not be.
        nameSetAsideSettingsFiles();
        nameReplacedLinks();
        nameSavesCutShort();
        // A window on the screen goes on with its start after its first paint; one that is not
        // (a start into the tray) has no paint to wait for. Nor does one whose paint never
        // comes (a window system that does not expose it): its devices do not wait for ever.
        if (!isVisible() || isMinimized())
            startAfterWindowIsUp();
        else
            QTimer::singleShot(kFirstPaintWaitMs, this, &DMainWidget::startAfterWindowIsUp);
    });
}

// What the first paint need not wait for: start-up's settings written, the device lists read
// and the first enumeration started in the enumeration thread (the device page and the home
// page's cards follow its result; devices that come or go meanwhile wait for it, and it sees
// them), the tray icon.
void DMainWidget::startAfterWindowIsUp()
{
    // A window that has shut its devices down (it quits) starts none.
    if (startedAfterWindow || devicesShutDown)
        return;
    startedAfterWindow = true;
    saveStartSettings();
    readDeviceLists();
    enumerator->setHidNameList(DDataManager::getInstance()->getHidNameList());
    startHotPlugEnumeration(kListFull);
    createTrayIcon();
}

void DMainWidget::saveStartSettings()
{
    if (startSettingsSaved)
        return;
    startSettingsSaved = true;
    // The application object's language, the data manager's keys and this window's all go to
    // the one file, and a sync writes whatever any object on it has set: the first sync here is
    // the one write of the file, the second finds nothing left.
    const SaveFailure::Watch watch;
    const bool first = DDataManager::getInstance()->saveUserSettings();
    const bool written = userSettings->sync() && first;
    userSettings->holdWrites(false);
    if (written)
        return;
    qCWarning(lcUi) << "the settings of the start could not be written to" << userSettings->fileName();
    // Said on the screen once there is one (a window that goes before it has only the log), unless
    // the start has already said that nothing is saved, for want of a home folder.
    if (!fileNoticesReady || !noHomeNotice(options.registerAutoStart).isEmpty())
        return;
    const QString why = SaveFailureText::reason(watch.reason());
    if (why.isEmpty())
        pendingFileNotices.append(tr("The settings could not be stored."));
    else
        //: %1 says why ("the disk is full").
        pendingFileNotices.append(tr("The settings could not be stored: %1.").arg(why));
    showNextFileNotice();
}

// Only a missing library is made anew; anything else at the path is the user's and stays. The
// pages are its readers: it is made before the first of them is built.
void DMainWidget::ensureMacroLibrary()
{
    if (macroLibraryChecked)
        return;
    macroLibraryChecked = true;
    const QString macroPath = QString::fromLocal8Bit(macroXmlPath);
    // Not made, the library stays missing: every save of the macro page then fails and says so.
    if (!QFileInfo::exists(macroPath) && !QFileInfo(macroPath).isSymLink()
        && !xmlStore->createXmlFile(macroXmlPath.constData()))
        qCWarning(lcUi) << "the macro library could not be made:" << macroPath;
}

void DMainWidget::nameSetAsideSettingsFiles()
{
    if (!fileNoticesReady || !xmlStore)
        return;
    // What stood at the place of a lock (the single-instance lock's, taken before this window, or
    // the one Qt takes for each write of the settings) and was set aside: the settings file's lock is
    // among the settings files as well, and named once, as a lock.
    const QList<LockPlace::SetAside> lockPlaces = LockPlace::setAsideFiles();
    QStringList locks;
    for (const LockPlace::SetAside &file : lockPlaces)
        locks.append(file.path + QLatin1Char('\n') + file.asidePath);
    for (const UserSettings::SetAsideFile &file : UserSettings::setAsideFiles()) {
        if (locks.contains(file.path + QLatin1Char('\n') + file.asidePath))
            continue;
        if (!file.unwritable) {
            xmlStore->noteUnreadable(file.path, file.reason, file.asidePath);
            continue;
        }
        const QString key = file.path + QLatin1Char('\n') + file.asidePath;
        if (noticedFiles.contains(key))
            continue;
        noticedFiles.append(key);
        pendingFileNotices.append(
            tr("The file %1 is too large for the new settings; it was kept as %2 and a new one was made.")
                .arg(shortFileName(file.path), keptName(file.asidePath)));
    }
    // Nothing new is kept at a lock's name (a lock stays there only while it is held): it is named as
    // kept aside, not as replaced.
    for (const LockPlace::SetAside &file : lockPlaces) {
        const QString key = file.path + QLatin1Char('\n') + file.asidePath;
        if (noticedFiles.contains(key))
            continue;
        noticedFiles.append(key);
        DDataManager::getInstance()->writeLog(
            QStringLiteral(
                "-------------------- *** lock file set aside: %1: it was %2 (kept as %3) *** --------------------")
                .arg(file.path, file.what, file.asidePath));
        //: %1 is a lock file's name, %2 the name it was given beside it.
        pendingFileNotices.append(tr("The lock file %1 could not be used; it was kept as %2.")
                                      .arg(shortFileName(file.path), keptName(file.asidePath)));
    }
    noticeRefusedFiles();
}

void DMainWidget::noticeRefusedFiles()
{
    if (!fileNoticesReady || !xmlStore)
        return;
    for (const xmlInterface::RefusedFile &file : xmlStore->refusedFiles()) {
        const QString key = file.path + QLatin1Char('\n') + file.asidePath;
        if (noticedFiles.contains(key))
            continue;
        noticedFiles.append(key);
        // A file the page in front has named itself (the device page names the device's files).
        if (file.named)
            continue;
        if (file.asidePath.isEmpty())
            pendingFileNotices.append(
                tr("The file %1 could not be read; it was left as it is.").arg(shortFileName(file.path)));
        else
            pendingFileNotices.append(tr("The file %1 could not be read; it was kept as %2 and a new one was made.")
                                          .arg(shortFileName(file.path), keptName(file.asidePath)));
    }
    showNextFileNotice();
}

void DMainWidget::nameReplacedLinks()
{
    if (!fileNoticesReady)
        return;
    for (const ReplacedLinks::Link &link : ReplacedLinks::replaced()) {
        const QString key = QStringLiteral("link\n") + link.path + QLatin1Char('\n') + link.target;
        if (noticedFiles.contains(key))
            continue;
        noticedFiles.append(key);
        //: %1 is the saved file ("UserConfig/BrivexConfig.ini"), %2 the file its link led to.
        pendingFileNotices.append(
            tr("The file %1 was a link to %2; the program saved it as a file of its own in the "
               "link's place and left %2 as it was.")
                .arg(shortFileName(link.path), NoticeFileName::of(QDir::toNativeSeparators(link.target))));
    }
    showNextFileNotice();
}

void DMainWidget::nameSavesCutShort()
{
    if (!fileNoticesReady)
        return;
    for (const CommitRecord::Cut &cut : CommitRecord::takeCutsFound()) {
        QStringList names;
        for (const QString &file : cut.files)
            names.append(shortFileName(file));
        const QString files = names.join(QStringLiteral(", "));
        QString text;
        switch (cut.outcome) {
        case CommitRecord::Cut::Outcome::Undone:
            if (files.isEmpty())
                text = tr("A save was cut short when the program last ran.");
            else if (cut.inThisRun)
                //: %1 names the files ("UserConfig/brivexMacro.xml, UserConfig/K100/brivexProFile.xml").
                text = tr("A save that could not be undone earlier in this run was undone now; its files were put "
                          "back as they were before it: %1.")
                           .arg(files);
            else
                //: %1 names the files ("UserConfig/brivexMacro.xml, UserConfig/K100/brivexProFile.xml").
                text = tr("A save was cut short when the program last ran; its files were put back as they were "
                          "before it: %1.")
                           .arg(files);
            break;
        case CommitRecord::Cut::Outcome::Finished:
            //: %1 names the files ("UserConfig/K100/OnboardDefaultProFile.xml, ...").
            text = tr("A save was cut short when the program last ran after all its files were written; it was "
                      "completed: %1.")
                       .arg(files);
            break;
        case CommitRecord::Cut::Outcome::PartlyUndone:
            //: %1 says which file holds what.
            text = tr("A save was cut short when the program last ran and could not be undone whole: %1. The program "
                      "tries again at its next start.")
                       .arg(SaveFailureText::partsHeld(cut.held, cut.keptAs));
            break;
        }
        // Files no longer as the save left them (changed after it) are the user's: each is named.
        for (int i = 0; i < cut.left.size(); ++i) {
            const QString kept = cut.leftKeptAs.value(i);
            text += QLatin1Char(' ');
            if (kept.isEmpty())
                //: %1 is a file's name.
                text += tr("%1 is left as it was found.").arg(shortFileName(cut.left.at(i)));
            else
                //: %1 is a file's name, %2 the name of the file beside it that holds its version from before the save.
                text += tr("%1 is left as it was found; its version from before the save is kept as %2.")
                            .arg(shortFileName(cut.left.at(i)), keptName(kept));
        }
        pendingFileNotices.append(text);
    }
    showNextFileNotice();
}

// The notices waiting are shown together, below those still shown, each on lines of its own, at
// the foot of the pages (below the device cards and the pages' controls), wrapped within the window;
// the whole stays for as long as it takes to read. It never grows over the title bar: those it has
// no room or time for are counted on its last line and shown once it has gone.
void DMainWidget::showNextFileNotice()
{
    // A window that is not on the screen (a start into the tray, or minimised) keeps them until it
    // shows: a notice would count its reading time down unseen.
    if (!fileNotice || !isVisible() || isMinimized())
        return;
    QStringList texts = fileNotice->isHidden() ? fileNotice->textsLeftOut() : fileNotice->lastingTexts();
    if (pendingFileNotices.isEmpty() && (texts.isEmpty() || !fileNotice->isHidden()))
        return;
    texts += pendingFileNotices;
    pendingFileNotices.clear();
    // The area of the pages, below the title bar and its buttons.
    const int titleBarFoot = ui->frame_Main->mapTo(this, QPoint()).y();
    fileNotice->showLastingTexts(texts, QMargins(0, titleBarFoot, 0, 0));
}

void DMainWidget::applyFileNoticeTheme()
{
    if (!fileNotice)
        return;
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    fileNotice->setBackgroundColor(stylesheets::rgbOf(theme.AllBgColor));
    fileNotice->setTextColor(stylesheets::rgbOf(stylesheets::popupAccent(theme, theme.TextCheckedColor)));
    QFont font(theme.TextFont);
    font.setPixelSize(16);
    fileNotice->setTextFont(font);
}

DMainWidget::~DMainWidget()
{
    // A window that goes before its first paint still leaves start-up's settings written.
    saveStartSettings();
    shutDownDevices();
    if (trayIcon)
        trayIcon->hide();
    // The pages (and the device links) use the XML store, which goes with this object's members.
    delete builtDevicePage;
    builtDevicePage = nullptr;
    delete builtMacroPage;
    builtMacroPage = nullptr;
}

void DMainWidget::readDeviceLists()
{
    DDataManager *dataManager = DDataManager::getInstance();

    QList<HidListInfo> hidList;
    xmlStore->readHidList(QFile::encodeName(deviceListPath(QStringLiteral("hidList.xml"))).constData(), &hidList);
    QStringList names;
    QMap<QString, QString> likeNames;
    QMap<QString, QString> productNames;
    QMap<QString, int> keyNums;
    QMap<QString, HidListInfo> entries;
    for (const HidListInfo &entry : qAsConst(hidList)) {
        const QString name = QString::fromUtf8(entry.hidName);
        names.append(name);
        likeNames.insert(name, QString::fromUtf8(entry.likeName));
        productNames.insert(name, QString::fromUtf8(entry.productName));
        keyNums.insert(name, entry.keyNum);
        entries.insert(name, entry);
    }
    dataManager->setHidNameList(names);
    dataManager->setLikeNameMap(likeNames);
    dataManager->setProductNameMap(productNames);
    dataManager->setKeyNumMap(keyNums);
    dataManager->setHidListInfoMap(entries);

    QList<SupportHidInfo> supportList;
    xmlStore->readHidSupportList(QFile::encodeName(deviceListPath(QStringLiteral("hidListSupport.xml"))).constData(),
                                 &supportList);
    dataManager->setHidSupportList(supportList);
    qCDebug(lcUi) << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

void DMainWidget::createPages()
{
    homePage = new DHomePage(ui->page_Home);
    ui->page_Home->layout()->addWidget(homePage);
    // The window switches to the Device page before the page switches to the device.
    connect(homePage, &DHomePage::sigHomePage, this, &DMainWidget::onHomePageDeviceItemClick);
    // No list yet: the home page's card area stays empty until the first enumeration's result
    // says which devices there are, or that there is none.

    linkagePage = new DLinkagePage(ui->page_Linkage);
    ui->page_Linkage->layout()->addWidget(linkagePage);
}

DDevicePage *DMainWidget::devicePage()
{
    if (builtDevicePage)
        return builtDevicePage;
    ensureMacroLibrary();
    builtDevicePage = new DDevicePage(ui->page_Device);
    DDevicePage *page = builtDevicePage;
    ui->page_Device->layout()->addWidget(page);
    page->show();  // at once when its page is in front already
    page->setMacroXml(macroXmlPath.constData(), xmlStore.get());
    connect(page, &DDevicePage::sigCloseWindowForThis_DevicePage, this, &DMainWidget::onCloseWindowForThis_Main);
    connect(page, &DDevicePage::sigHidDeviceListUpdate, homePage, &DHomePage::sigHidDeviceListUpdateHome);
    if (builtMacroPage)
        connectMacroToDevicePage(builtMacroPage, page);
    page->setMainWindow(this);
    deviceThemeWhenShown = new FirstShowAction(page, [page] { page->applyTheme(); });
    return page;
}

DMacroPage *DMainWidget::macroPage()
{
    if (builtMacroPage)
        return builtMacroPage;
    ensureMacroLibrary();
    builtMacroPage = new DMacroPage(ui->page_Macro);
    DMacroPage *page = builtMacroPage;
    ui->page_Macro->layout()->addWidget(page);
    page->show();
    page->setMacroXml(macroXmlPath.constData(), xmlStore.get());
    if (builtDevicePage)
        connectMacroToDevicePage(page, builtDevicePage);
    // Themed when first shown, or else (with its list read) just after the window's next paint.
    page->applyThemeLater();
    return page;
}

// Whichever of the two pages is built second connects them.
void DMainWidget::connectMacroToDevicePage(DMacroPage *macro, DDevicePage *device)
{
    // The profiles' copies of an edited macro are stored with the edit.
    connect(macro, &DMacroPage::sigMacroStoring, device, &DDevicePage::sigMacroListHaveChangedSendToDevice);
    connect(macro, &DMacroPage::sigHookKeyboardRecviveStream, device,
            &DDevicePage::sigHookKeyboardRecviveStreamToDevice);
}

bool DMainWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Paint && !pagesScheduled) {
        pagesScheduled = true;
        QTimer::singleShot(0, this, &DMainWidget::buildPagesAfterFirstPaint);
    }
    const bool result = QWidget::event(event);
    // A window back on the screen shows the notices it kept meanwhile.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        showNextFileNotice();
    return result;
}

void DMainWidget::buildPagesAfterFirstPaint()
{
    startAfterWindowIsUp();
    const bool macroWasBuilt = builtMacroPage != nullptr;
    devicePage();
    macroPage();
    // A macro page built now waits for a paint to read its list: the window gives it one.
    if (!macroWasBuilt)
        update();
}

void DMainWidget::registerDeviceNotifications()
{
    deviceNotifier = options.createNotifier ? options.createNotifier(this) : createSystemDeviceNotifier(this);
    if (!deviceNotifier || !deviceNotifier->isActive()) {
        qCDebug(lcUi) << "---------------- *** Device notification registration failed: devices that come or go"
                         " are not followed *** ----------------";
        if (!deviceNotifier)
            return;
    }
    connect(deviceNotifier, &DeviceNotifier::deviceArrived, this, &DMainWidget::onDeviceArrived);
    connect(deviceNotifier, &DeviceNotifier::deviceRemoved, this, &DMainWidget::onDeviceRemoved);

    settleTimer = new QTimer(this);
    settleTimer->setSingleShot(true);
    settleTimer->setInterval(kSettleMs);
    connect(settleTimer, &QTimer::timeout, this, &DMainWidget::onSettled);

    bootloaderTimer = new QTimer(this);
    bootloaderTimer->setSingleShot(true);
    bootloaderTimer->setInterval(options.firmwareWaits.handOver);
    connect(bootloaderTimer, &QTimer::timeout, this, &DMainWidget::ontheHidIntoFirmwareUpgrade);
}

int DMainWidget::supportedEntryFor(const QString &devicePath) const
{
    int vendorId = 0;
    int productId = 0;
    if (!DeviceNotifier::idsFromPath(devicePath, &vendorId, &productId))
        return -1;
    return supportedEntryIndex(DDataManager::getInstance()->getHidSupportList(), vendorId, productId);
}

bool DMainWidget::isBootloaderPath(const QString &devicePath)
{
    int vendorId = 0;
    int productId = 0;
    if (!DeviceNotifier::idsFromPath(devicePath, &vendorId, &productId))
        return false;
    return models::isBootloaderId(vendorId, productId);
}

void DMainWidget::onDeviceArrived(const QString &devicePath)
{
    qCDebug(lcUi) << "-------------------------- ******** Path:" << devicePath;
    if (supportedEntryFor(devicePath) >= 0) {
        replugs.noteArrival(devicePath);
        noteSettlingEvent(kListArrival, devicePath);
    }
    if (isBootloaderPath(devicePath)) {
        // Every interface of the bootloader restarts the one timer.
        upgradeRetryCount = 0;
        bootloaderTimer->start();
    }
}

void DMainWidget::onDeviceRemoved(const QString &devicePath)
{
    if (supportedEntryFor(devicePath) >= 0) {
        replugs.noteRemoval(devicePath);
        noteSettlingEvent(kListRemoval, devicePath);
    }
}

void DMainWidget::noteSettlingEvent(int listType, const QString &devicePath)
{
    if (!settlingListTypes.contains(listType))
        settlingListTypes.append(listType);
    if (listType == kListArrival)
        settlingArrivalPath = devicePath;
    else
        settlingRemovalPath = devicePath;
    settleTimer->start();
}

void DMainWidget::onSettled()
{
    const QList<int> types = settlingListTypes;
    settlingListTypes.clear();
    for (const int type : types) {
        if (type == kListArrival)
            emit sigHidDeviceConnectChanging_Into(settlingArrivalPath);
        else
            emit sigHidDeviceConnectChanging_Remove(settlingRemovalPath);
    }
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString)
{
    requestHotPlugEnumeration(kListArrival);
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString)
{
    requestHotPlugEnumeration(kListRemoval);
}

bool DMainWidget::isEnumerationBusy() const
{
    // Before the first enumeration has started, others wait for it.
    return hotPlugThread != nullptr || pendingHotPlug || handlingResult || !startedAfterWindow;
}

void DMainWidget::requestHotPlugEnumeration(int listType)
{
    if (isEnumerationBusy() || !deferredListTypes.isEmpty()) {
        // An enumeration of the same kind that has not started yet will see this device too.
        if (!deferredListTypes.contains(listType))
            deferredListTypes.append(listType);
        return;
    }
    startHotPlugEnumeration(listType);
}

void DMainWidget::startHotPlugEnumeration(int listType)
{
    pendingListType = listType;
    pendingHotPlug = true;
    hotPlugThread = new WorkerThread([this, listType] {
        runPendingEnumeration(listType);
        hotPlugEnd.finished();
    });
    hotPlugThread->setObjectName(QStringLiteral("hotPlugEnumeration"));
    connect(hotPlugThread, &QThread::finished, this, &DMainWidget::onHotPlugThreadFinished);
    hotPlugThread->start();
}

void DMainWidget::runPendingEnumeration(int listType)
{
    // Its result signal reaches onGetHidListSuccessful in the GUI thread as a queued call.
    enumerate(listType);
}

void DMainWidget::enumerate(int listType)
{
    if (options.enumerate)
        options.enumerate(*enumerator, listType);
    else
        enumerator->getHidList(listType);
}

void DMainWidget::onHotPlugThreadFinished()
{
    if (!hotPlugThread)
        return;
    ThreadEnd::aboutToWait(hotPlugThread);
    hotPlugThread->wait();
    hotPlugEnd.waited();
    hotPlugThread->deleteLater();
    hotPlugThread = nullptr;
    // The result is queued before the thread ends; if it has not come by now, it never will.
    if (pendingHotPlug && !handlingResult) {
        qCDebug(lcUi) << "---------------- *** Enumeration ended without a result *** ----------------";
        pendingHotPlug = false;
        if (!firstEnumerationApplied) {
            // No device was opened, and no later result is on its way.
            homePage->showDeviceList(QList<hidStructInfo>());
            finishFirstEnumeration();
        }
    }
    runDeferredEnumeration();
}

void DMainWidget::runDeferredEnumeration()
{
    if (isEnumerationBusy() || deferredListTypes.isEmpty())
        return;
    startHotPlugEnumeration(deferredListTypes.takeFirst());
}

void DMainWidget::onGetHidListSuccessful()
{
    handlingResult = true;
    const QList<hidStructInfo> list = enumerator->getHidStructInfoList();
    DDevicePage *page = devicePage();
    page->reopenOnNextResult(replugs.takeReplugged());
    const bool built = page->setHidStructInfoList(list);
    if (!built && pendingHotPlug && pendingListType != kListFull)
        page->onDeviceListChanged(pendingListType == kListArrival, QString());
    pendingHotPlug = false;
    handlingResult = false;

    if (upgradeJob && !upgradeRunning && normalDeviceOf(*upgradeJob)) {
        // The unit of a kept update is back in normal mode: nothing is left to finish.
        qCInfo(lcFirmware).noquote() << "The device of a kept firmware update is back:" << upgradeJob->model;
        upgradeJob.reset();
        FirmwareUpdateJob::forget(*userSettings);
        // Best effort: a record left in the file is found done again at the next start.
        if (!userSettings->sync())
            qCWarning(lcFirmware) << "the record of a finished firmware update could not be removed";
    }
    checkUpgradedDeviceReturn();

    if (DDataManager::getInstance()->getAppVersionChanged())
        checkFirmwareUpgrade(0);

    if (!firstEnumerationApplied)
        finishFirstEnumeration();

    // Let the hot-plug thread end first when it has not yet; its end runs the next one.
    runDeferredEnumeration();
}

void DMainWidget::finishFirstEnumeration()
{
    firstEnumerationApplied = true;
    writeEndOfStartLog();
    // An update that failed in an earlier run, its unit perhaps still in its bootloader.
    FirmwareUpdateJob keptJob = FirmwareUpdateJob::stored(*userSettings);
    if (keptJob.isValid()) {
        if (normalDeviceOf(keptJob)) {
            FirmwareUpdateJob::forget(*userSettings);
            // Best effort: a record left in the file is found done again at the next start.
            if (!userSettings->sync())
                qCWarning(lcFirmware) << "the record of a finished firmware update could not be removed";
        } else {
            upgradeJob = std::make_unique<FirmwareUpdateJob>(keptJob);
            QTimer::singleShot(0, this, &DMainWidget::offerStoredUpgradeJob);
        }
    } else {
        FirmwareUpdateJob::forget(*userSettings);  // nothing, or nothing usable
    }
    emit sigFirstEnumerationApplied();
}

// The start's last line in the daily log comes after the lines of the first enumeration, which
// now runs after the window shows; a window that quits before it has any writes it before its
// "Stop collect log" line.
void DMainWidget::writeEndOfStartLog()
{
    if (endOfStartLogged)
        return;
    endOfStartLogged = true;
    DDataManager::getInstance()->writeLog(
        QStringLiteral("********************--------------------END DMainWidget INIT:") + timeStamp());
}

bool DMainWidget::isFirstEnumerationApplied() const
{
    return firstEnumerationApplied;
}

bool DMainWidget::checkFirmwareUpgrade(int flag)
{
    upgradeList.clear();
    const QList<HidDeviceInfo> records = enumerator ? enumerator->getHidDeviceInfoList() : QList<HidDeviceInfo>();
    for (HidDeviceInfo record : records) {
        newVersionText.clear();
        if (checkDeviceFirmware(record)) {
            const QByteArray version = newVersionText.toLatin1();
            std::memset(record.newVersion, 0, sizeof(record.newVersion));
            std::strncpy(record.newVersion, version.constData(), sizeof(record.newVersion) - 1);
            upgradeList.append(record);
        }
    }
    if (upgradeList.isEmpty())
        return flag == 0;  // only a manual check reports that nothing was found
    upgradeWindowManual = flag;
    if (flag != 0)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(kAutoUpgradeDelayMs, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

bool DMainWidget::checkDeviceFirmware(const HidDeviceInfo &record)
{
    if (!firmwareImages)
        firmwareImages = std::make_unique<FirmwareImageCatalog>(options.firmwareImageFolder, mouseChipName());
    const QString version = firmwareImages->newerVersionFor(record);
    if (version.isEmpty())
        return false;
    newVersionText = version;
    return true;
}

QList<HidDeviceInfo> DMainWidget::getUpgradeList() const
{
    return upgradeList;
}

void DMainWidget::onFirmwareUpgradeCheck()
{
    qCDebug(lcUi) << "----------------------------- *** Firmware Upgrade Check *** -----------------------------";
    if (checkFirmwareUpgrade(1))
        return;
    if (settingsDia)
        settingsDia->showNoUpgradeableNotice();
}

DUpdateFirmwareDia *DMainWidget::getUpgradeDialog() const
{
    return upgradeDialog.data();
}

bool DMainWidget::isUpgradeRunning() const
{
    return upgradeRunning;
}

QString DMainWidget::mouseChipName() const
{
    // The mouse's chip name comes from the supported-device list.
    for (const SupportHidInfo &entry : DDataManager::getInstance()->getHidSupportList()) {
        if (qstrcmp(entry.hidType, "mouse") == 0)
            return QString::fromLatin1(entry.nucName, int(qstrnlen(entry.nucName, sizeof(entry.nucName))));
    }
    return QString();
}

void DMainWidget::onUpdateFirmwareWindowOpen()
{
    if (upgradeDialog)
        return;
    ++m_testNum;
    qCInfo(lcFirmware) << "---------------------------------------(Upgrade Firmware)m_testNum:" << m_testNum;

    auto *mask = new QWidget(this);
    mask->setObjectName(QStringLiteral("widget"));
    mask->setWindowFlags(Qt::FramelessWindowHint);
    mask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    mask->setGeometry(rect());
    mask->setVisible(upgradeWindowManual == 0);
    upgradeMask = mask;

    auto *dialog = new DUpdateFirmwareDia(this);
    upgradeDialog = dialog;
    dialog->setUpgradeDevices(upgradeList, devicePage()->getDeviceLinkMap());
    connect(dialog, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this, &DMainWidget::onUpdateFirmwareWindowClose);
    connect(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade, this, &DMainWidget::onStartHidUpgrade);
    dialog->move(pos() + QPoint((width() - dialog->width()) / 2, (height() - dialog->height()) / 2));
    // Window-modal, without a nested event loop: the update goes on behind it.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

void DMainWidget::onUpdateFirmwareWindowClose()
{
    if (upgradeMask) {
        upgradeMask->hide();
        upgradeMask->deleteLater();
    }
    if (upgradeDialog)
        upgradeDialog->deleteLater();  // it asked from its own slot
    upgradeDialog.clear();
}

MainHidInterFace *DMainWidget::normalDeviceOf(const FirmwareUpdateJob &job) const
{
    if (!builtDevicePage)
        return nullptr;  // no page, no open device
    const QMap<QString, DDeviceKeyboardLink *> links = builtDevicePage->getDeviceLinkMap();
    for (const hidStructInfo &info : builtDevicePage->getHidStructInfoList()) {
        const QString path = QString::fromLatin1(info.hidPath, int(qstrnlen(info.hidPath, sizeof(info.hidPath))));
        DDeviceKeyboardLink *link = links.value(path, nullptr);
        if (!link || QString::fromLatin1(info.hidName) != job.model || link->getSerialNumber() != job.serial)
            continue;
        MainHidInterFace *transport = link->getHidInterface();
        if (transport && transport->isHidOpen())
            return transport;
    }
    return nullptr;
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName)
{
    qCInfo(lcFirmware).noquote() << "----------------------------------------- strHidPath:" << strHidPath
                                 << " strSN:" << strSN << " strHidName:" << strHidName;
    DUpdateFirmwareDia *dialog = upgradeDialog.data();
    UpdateFirmwareInfoItem *row = dialog ? dialog->getCurrentRow() : nullptr;
    if (!row)
        return;
    const auto refuse = [dialog](const QString &why) {
        qCWarning(lcFirmware).noquote() << "Upgrade failed:" << why;
        dialog->emitUpgradeFailed();
    };
    if (upgradeRunning) {
        refuse(QStringLiteral("another update runs"));
        return;
    }
    const HidDeviceInfo record = row->getDeviceInfo();
    const bool rerun = upgradeJob && upgradeJob->model == strHidName && upgradeJob->serial == strSN;
    auto job = std::make_unique<FirmwareUpdateJob>(rerun ? *upgradeJob : FirmwareUpdateJob());
    if (!rerun) {
        if (strSN.isEmpty()) {
            refuse(QStringLiteral("the device's serial number is not known"));
            return;
        }
        job->hidPath = strHidPath;
        job->serial = strSN;
        job->model = strHidName;
        job->imageName = strHidName + QStringLiteral(".hex");
        job->chipFamily = QString::fromLatin1(record.chipName, int(qstrnlen(record.chipName, sizeof(record.chipName))));
        job->oldVersion = QString::fromLatin1(record.version, int(qstrnlen(record.version, sizeof(record.version))));
        job->newVersion =
            QString::fromLatin1(record.newVersion, int(qstrnlen(record.newVersion, sizeof(record.newVersion))));
        job->imageLength = FirmwareImageLayout::forChipFamily(job->chipFamily, mouseChipName()).imageLength;
        int vendorId = 0;
        for (const hidStructInfo &info : devicePage()->getHidStructInfoList()) {
            if (QString::fromLatin1(info.hidPath) == strHidPath)
                vendorId = info.vid;
        }
        job->bootloaderIds = FirmwareUpdateJob::bootloaderIdsForVendor(vendorId);
    }
    // The device is looked up now, by its path and serial number: the row's transport may be gone.
    MainHidInterFace *transport = normalDeviceOf(*job);
    if (!transport && (!rerun || !BootloaderWriter::isPresent(job->bootloaderIds))) {
        refuse(QStringLiteral("the device is gone"));
        return;
    }
    QString reason;
    if (!job->isValid() || !job->loadImage(options.firmwareImageFolder, record, mouseChipName(), &reason)) {
        refuse(reason.isEmpty() ? QStringLiteral("the device has no image layout") : reason);
        return;
    }
    upgradeJob = std::move(job);
    upgradeFileName = upgradeJob->imageName;
    upgradeImageLength = upgradeJob->imageLength;
    upgradeRunning = true;
    upgradeWaitsForReturn = false;
    upgradeRetryCount = 0;
    // A unit back from its bootloader may have another path: every device of the model that
    // opens meanwhile is handed the serial number, which it writes only when it has none.
    devicePage()->setHidUpgradeInfo(true, strHidPath, upgradeJob->serial, upgradeJob->model);
    dialog->acceptStart(transport);
    if (transport) {
        upgradeBootloaderDeadline->start(options.firmwareWaits.bootloader);  // 0x0B follows
    } else {
        startUpgradeAttempt();  // in its bootloader already
    }
}

void DMainWidget::ontheHidIntoFirmwareUpgrade()
{
    qCDebug(lcUi) << "---------------- *** Bootloader arrived: firmware hand-over, attempt" << upgradeRetryCount
                  << "*** ----------------";
    if (!upgradeJob) {
        qCInfo(lcFirmware) << "A bootloader arrived, but no firmware update waits for it; ignored";
        return;
    }
    if (!upgradeRunning) {
        // A kept update: its failed row runs it again, or the window offers it.
        if (upgradeDialog) {
            for (UpdateFirmwareInfoItem *row : upgradeDialog->getRows()) {
                if (row->getHidName() == upgradeJob->model && row->getSerialNumber() == upgradeJob->serial
                    && row->isUpgradeStarted()) {
                    QMetaObject::invokeMethod(row, "on_pushButton_Update_clicked");
                    return;
                }
            }
        }
        offerStoredUpgradeJob();
        return;
    }
    if (upgradeWaitsForReturn || upgradeWriter->isRunning() || upgradeRetryTimer->isActive()) {
        qCInfo(lcFirmware) << "A bootloader arrived while the update runs; its attempts count again";
        return;
    }
    startUpgradeAttempt();
}

void DMainWidget::startUpgradeAttempt()
{
    if (!upgradeRunning || !upgradeJob || upgradeWriter->isRunning())
        return;  // never two writers
    upgradeBootloaderDeadline->stop();
    if (upgradeDialog) {
        MainHidInterFace *transport = upgradeDialog->getCurrentHidInterface();
        if (transport && transport->isHidOpen())
            transport->closeHidDevice();
    }
    qCInfo(lcFirmware) << "-------------------------- ******** [ Hid into update firmware ] ******** "
                          "--------------------------";
    upgradeWriter->setReplyTimeout(options.firmwareWaits.reply);
    upgradeWriter->start(upgradeJob->writerJob());
}

void DMainWidget::onUpgradeProgress(int total, int done)
{
    if (upgradeDialog)
        upgradeDialog->emitUpgradeProgress(total, done);
}

void DMainWidget::onUpgradeAttemptEnded(int outcome)
{
    if (!upgradeRunning)
        return;
    if (outcome == BootloaderWriter::kSucceeded) {
        // Done only once the unit itself is back with the new firmware.
        upgradeWaitsForReturn = true;
        upgradeReturnDeadline = QDateTime::currentMSecsSinceEpoch() + options.firmwareWaits.deviceReturn;
        upgradeReturnTimer->start();
        return;
    }
    retryFirmwareUpgrade();
}

void DMainWidget::retryFirmwareUpgrade()
{
    if (upgradeRetryCount >= 4) {
        finishUpgrade(false, QStringLiteral("five attempts failed"));
        return;
    }
    ++upgradeRetryCount;
    upgradeRetryTimer->start(options.firmwareWaits.retry);
}

bool DMainWidget::upgradedUnitIsBack(QString *version) const
{
    if (!upgradeJob || !builtDevicePage || !enumerator)
        return false;
    const QMap<QString, DDeviceKeyboardLink *> links = builtDevicePage->getDeviceLinkMap();
    const QList<HidDeviceInfo> records = enumerator->getHidDeviceInfoList();
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        DDeviceKeyboardLink *link = it.value();
        if (!link || link->getSerialNumber() != upgradeJob->serial)
            continue;
        for (const HidDeviceInfo &record : records) {
            if (QString::fromLatin1(record.hidPath) != it.key()
                || QString::fromLatin1(record.hidName) != upgradeJob->model)
                continue;
            *version = QString::fromLatin1(record.version, int(qstrnlen(record.version, sizeof(record.version))));
            return true;
        }
    }
    return false;
}

void DMainWidget::checkUpgradedDeviceReturn()
{
    if (!upgradeWaitsForReturn)
        return;
    QString version;
    if (upgradedUnitIsBack(&version)) {
        if (version.compare(upgradeJob->newVersion, Qt::CaseInsensitive) == 0)
            finishUpgrade(true, QString(), version);
        else
            finishUpgrade(false,
                          QStringLiteral("the device came back with %1, not %2").arg(version, upgradeJob->newVersion));
        return;
    }
    if (QDateTime::currentMSecsSinceEpoch() < upgradeReturnDeadline)
        return;
    if (BootloaderWriter::isPresent(upgradeJob->bootloaderIds))
        finishUpgrade(false, QStringLiteral("the device stayed in its bootloader"));
    else
        finishUpgrade(false, QStringLiteral("the device did not come back"));
}

void DMainWidget::finishUpgrade(bool succeeded, const QString &why, const QString &reportedVersion)
{
    upgradeRunning = false;
    upgradeWaitsForReturn = false;
    upgradeRetryTimer->stop();
    upgradeBootloaderDeadline->stop();
    upgradeReturnTimer->stop();
    devicePage()->setHidUpgradeInfo(false, QString(), QString());
    if (succeeded) {
        qCInfo(lcFirmware).noquote() << "Upgrade successful:" << upgradeJob->model << upgradeJob->newVersion;
        upgradeJob.reset();
        FirmwareUpdateJob::forget(*userSettings);
        if (!userSettings->sync())
            qCWarning(lcFirmware) << "The settings file could not be written:" << userSettings->fileName();
        if (upgradeDialog) {
            upgradeDialog->showReportedVersion(reportedVersion);
            upgradeDialog->emitUpgradeSucceeded();
        }
        return;
    }
    qCWarning(lcFirmware).noquote() << "Upgrade failed:" << why;
    // A unit that is not back in normal mode may sit in its bootloader: keep its update.
    if (!normalDeviceOf(*upgradeJob)) {
        upgradeJob->store(*userSettings);
        if (!userSettings->sync())
            qCWarning(lcFirmware) << "The settings file could not be written:" << userSettings->fileName();
    }
    if (upgradeDialog)
        upgradeDialog->emitUpgradeFailed();
}

void DMainWidget::offerStoredUpgradeJob()
{
    if (!upgradeJob || upgradeRunning)
        return;
    if (!BootloaderWriter::isPresent(upgradeJob->bootloaderIds)) {
        qCInfo(lcFirmware) << "A kept firmware update waits for its device's bootloader";
        return;
    }
    if (!upgradeDialog) {
        const QList<HidDeviceInfo> list = upgradeList;
        upgradeList.clear();
        upgradeWindowManual = 1;
        onUpdateFirmwareWindowOpen();
        upgradeList = list;
    }
    for (UpdateFirmwareInfoItem *row : upgradeDialog->getRows()) {
        if (row->getHidName() == upgradeJob->model && row->getSerialNumber() == upgradeJob->serial)
            return;
    }
    qCInfo(lcFirmware).noquote() << "A kept firmware update of" << upgradeJob->model << "is offered again";
    upgradeDialog->addWaitingDevice(upgradeJob->deviceInfo(), upgradeJob->serial);
}

int DMainWidget::firmwareAttemptCount() const
{
    return upgradeRetryCount;
}

QString DMainWidget::getCompanyName() const
{
    return companyName;
}

void DMainWidget::onCurIndexChanged(int selIndex)
{
    if (selIndex == currentPageId)
        return;
    // A page not built yet has nothing unsaved and is not current.
    if (builtDevicePage && !builtDevicePage->mayLeaveLighting()) {
        ui->pushButton_Device->setChecked(true);
        return;
    }
    if (builtMacroPage)
        builtMacroPage->setPageCurrent(false);
    stopMacroRecording();
    switch (selIndex) {
    case 10:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Home);
        break;
    case 11:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
        devicePage()->loadFirstDevice();
        break;
    case 12:
        macroPage()->setPageCurrent(true);
        macroPage()->loadKeyboardInfo();
        macroPage()->loadMacroList();
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Macro);
        break;
    case 13:
        ui->stackedWidget_Main->setCurrentWidget(ui->page_Linkage);
        break;
    default:
        break;
    }
    if (pageAnimation && DDataManager::getInstance()->getSupportAnimation()) {
        const int w = ui->stackedWidget_Main->width();
        const int h = ui->stackedWidget_Main->height();
        pageAnimation->stop();
        pageAnimation->setStartValue(selIndex > currentPageId ? QRect(w, 1, w, h) : QRect(-w, 1, w, h));
        pageAnimation->setEndValue(QRect(10, 1, w, h));
        pageAnimation->start();
    }
    currentPageId = selIndex;
}

void DMainWidget::onHomePageDeviceItemClick(QString hidPath)
{
    DDevicePage *page = devicePage();
    currentPageId = 11;
    ui->pushButton_Device->setChecked(true);
    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);
    emit page->sigHomePageDeviceItemClicked(hidPath);
}

void DMainWidget::onChangAppTheme(int index)
{
    qCDebug(lcUi) << "------------------------selThemeIndex:" << index;
    applyTheme(index);
    delete deviceThemeWhenShown;
    homePage->applyTheme();
    // A page built later gets the new theme then.
    if (builtMacroPage)
        builtMacroPage->applyTheme();
    if (builtDevicePage)
        builtDevicePage->applyTheme();
}

void DMainWidget::applyTheme(int index)
{
    DDataManager *dataManager = DDataManager::getInstance();
    const ThemeColorConfig theme = dataManager->getThemeColor();
    const QString name = themeName(index);

    QFont nameFont = dataManager->getFont(0);
    nameFont.setPointSize(16);
    ui->label_AppName->setFont(nameFont);
    // The title's accent reads at both ends of its gradient.
    const QString titleAccent = stylesheets::readableColour(
        stylesheets::readableColour(theme.TextCheckedColor, theme.MainWidgetTitleColorStart),
        theme.MainWidgetTitleColorStop);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: %1;}").arg(stylesheets::colour(titleAccent)));

    ui->frame_ChangPage->setStyleSheet(
        QStringLiteral("QPushButton{\tbackground-color:transparent;\tcolor: %1;\tborder: none;}\n"
                       "QPushButton::unchecked{\tcolor: %1;\tborder: none;}\n"
                       "QPushButton::hover{\tcolor: %2;\tborder: none;}\n"
                       "QPushButton::pressed{\tcolor: %3;\tborder: none;}\n"
                       "QPushButton::checked{\tcolor: %3;\tborder-bottom: 3px solid %3;}")
            .arg(stylesheets::colour(theme.TextDefaultColor), stylesheets::colour(theme.TextHoverColor),
                 stylesheets::colour(titleAccent)));

    QFont buttonFont = dataManager->getFont(0);
    buttonFont.setPointSize(14);
    for (QPushButton *button :
         {ui->pushButton_Home, ui->pushButton_Device, ui->pushButton_Macro, ui->pushButton_Linkage})
        button->setFont(buttonFont);

    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    // The outer frame takes the theme in both modes; under a background picture its colour, like
    // the title's and the main area's, is opaque: where the picture is missing or clear, the
    // theme's own colours lie under the translucent panels and not the last theme's.
    const QString titleGradient = QStringLiteral("background-color: qlineargradient(spread:pad, x1:0.388273, y1:1, "
                                                 "x2:0.446909, y2:0, stop:0 %1, stop:1 %2);")
                                      .arg(stylesheets::translucent(theme.MainWidgetTitleColorStart, 255),
                                           stylesheets::translucent(theme.MainWidgetTitleColorStop, 255));
    const QString mainBackground = stylesheets::translucent(theme.MainWidgetBgColor, 255);
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid %1;background-color: %2;}")
            .arg(stylesheets::colour(theme.MainWidgetBorderColor), mainBackground));
    if (dataManager->getBgImageIsUsing()) {
        const QString dir = QCoreApplication::applicationDirPath();
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{border-image:url(%1); %2}")
                .arg(dir + QStringLiteral("/images/bgImageTitle_%1.png").arg(name), titleGradient));
        ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{border-image:url(%1); background-color: %2;}")
                .arg(dir + QStringLiteral("/images/bgImageMain_%1.png").arg(name), mainBackground));
    } else {
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{%1}").arg(titleGradient));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{\tbackground-color:%1; }")
                                          .arg(stylesheets::colour(theme.MainWidgetBgColor)));
    }
    applyFileNoticeTheme();
}

void DMainWidget::createTrayMenu()
{
    minimizeAction = new QAction(tr("Minimize(&N)"), this);
    connect(minimizeAction, &QAction::triggered, this, &DMainWidget::onMinApp);
    maximizeAction = new QAction(tr("Maximize(&X)"), this);
    connect(maximizeAction, &QAction::triggered, this, &QWidget::showMaximized);
    restoreAction = new QAction(tr("Revert(&R)"), this);
    connect(restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    quitAction = new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), tr("Quit(&Q)"), this);
    connect(quitAction, &QAction::triggered, this, &DMainWidget::onQuitRequested);

    trayMenu = std::make_unique<QMenu>(QApplication::desktop());
    trayMenu->addAction(minimizeAction);
    trayMenu->addAction(maximizeAction);
    trayMenu->addAction(restoreAction);
    trayMenu->addSeparator();
    trayMenu->addAction(quitAction);
}

void DMainWidget::createTrayIcon()
{
    createTrayMenu();
    // Made whether or not a tray host runs now: Qt shows it once one appears.
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    trayIcon->setToolTip(companyName);
    trayIcon->setContextMenu(trayMenu.get());
    trayIcon->show();
    connect(trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::stopMacroRecording()
{
    if (builtMacroPage && builtMacroPage->isRecording())
        builtMacroPage->toggleRecording();
}

void DMainWidget::onMinApp()
{
    hide();
}

void DMainWidget::onQuitApp()
{
    // Devices and threads end before the log's last line; then the event loop ends with 0.
    shutDownDevices();
    saveStartSettings();
    writeEndOfStartLog();
    DDataManager::getInstance()->writeLog(
        QStringLiteral("********************--------------------*** Stop collect log:") + timeStamp());
    quitting = true;
    close();
    // Outside an event loop (a window built without one) there is no loop to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void DMainWidget::onQuitRequested()
{
    if (mayEndWithUnsavedLighting())
        onQuitApp();
}

bool DMainWidget::mayEndWithUnsavedLighting()
{
    if (!builtDevicePage || !builtDevicePage->isLightChanged())
        return true;
    // The question is about what the window shows: from the tray it comes back first.
    if (!isVisible() || isMinimized())
        showNormal();
    return builtDevicePage->mayLeaveLighting(true);
}

void DMainWidget::shutDownDevices()
{
    if (devicesShutDown)
        return;
    devicesShutDown = true;
    if (settleTimer)
        settleTimer->stop();
    if (bootloaderTimer)
        bootloaderTimer->stop();
    if (upgradeRetryTimer)
        upgradeRetryTimer->stop();
    if (upgradeReturnTimer)
        upgradeReturnTimer->stop();
    if (upgradeBootloaderDeadline)
        upgradeBootloaderDeadline->stop();
    if (deviceNotifier)
        deviceNotifier->disconnect(this);
    deferredListTypes.clear();
    if (hotPlugThread) {
        hotPlugThread->disconnect(this);
        ThreadEnd::aboutToWait(hotPlugThread);
        hotPlugThread->wait();
        hotPlugEnd.waited();
        delete hotPlugThread;
        hotPlugThread = nullptr;
    }
    pendingHotPlug = false;
    if (enumerator) {
        enumerator->disconnect(this);
        enumerator->closeHidDevice();
    }
    if (builtDevicePage)
        builtDevicePage->closeAllDevices();
}

bool DMainWidget::isTrayAvailable() const
{
    return options.trayAvailable ? options.trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

DSettingsDia *DMainWidget::settingsDialog() const
{
    return settingsDia;
}

void DMainWidget::omUpdataAllUI()
{
    ui->retranslateUi(this);
    ui->pushButton_Linkage->hide();
    setWindowTitle(companyName);
    ui->label_AppName->setText(companyName);
    if (trayMenu) {  // made once the window is up
        minimizeAction->setText(tr("Minimize(&N)"));
        maximizeAction->setText(tr("Maximize(&X)"));
        restoreAction->setText(tr("Revert(&R)"));
        quitAction->setText(tr("Quit(&Q)"));
    }
    // A page built later is built in the new language.
    if (builtDevicePage)
        builtDevicePage->updataAllUI();
    if (builtMacroPage)
        builtMacroPage->retranslate();
    homePage->retranslate();
}

void DMainWidget::onSettingsWindowClose()
{
    if (settingsMask)
        settingsMask->hide();
}

void DMainWidget::onUpdateApp() {}

void DMainWidget::on_pushButton_Setting_clicked()
{
    stopMacroRecording();

    // The dimming cover over the window while the dialog runs; it goes however the dialog ends.
    auto *mask = new QWidget(this, Qt::FramelessWindowHint);
    mask->setObjectName(QStringLiteral("widget"));
    mask->setAttribute(Qt::WA_StyledBackground);
    mask->setStyleSheet(QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100);}"));
    mask->resize(size());
    mask->show();
    settingsMask = mask;

    auto *dialog = new DSettingsDia(options.defaultConfigPath, this);
    settingsDia = dialog;
    dialog->setAutoStartAllowed(options.registerAutoStart);
    // Read when the information window opens: an update may end while this dialog stays open.
    dialog->setFirmwareInfoSource(
        [this] { return enumerator ? enumerator->getFirmwareInfoMap() : QMap<QString, QString>(); });
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    connect(dialog, &QDialog::finished, mask, [mask] {
        mask->hide();
        mask->deleteLater();
    });
    connect(dialog, &QObject::destroyed, mask, &QObject::deleteLater);

    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
    // Esc and the window manager end the dialog without closing it: it goes all the same.
    if (settingsDia)
        settingsDia->deleteLater();
    if (settingsMask) {
        settingsMask->hide();
        settingsMask->deleteLater();
    }
}

void DMainWidget::on_pushButton_Min_clicked()
{
    stopMacroRecording();
    showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    auto style = [](const QString &normal, const QString &active) {
        return QStringLiteral("QPushButton{\tborder-image:url(%1);}\n"
                              "QPushButton:hover{\tborder-image:url(%2);}\n"
                              "QPushButton:pressed{\tborder-image:url(%2);}")
            .arg(normal, active);
    };
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(style(QStringLiteral(":/images/mainpage/maxWindowDef.png"),
                                                QStringLiteral(":/images/mainpage/maxWindowSel.png")));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(style(QStringLiteral(":/images/mainpage/intoMaxWindowDef.png"),
                                                QStringLiteral(":/images/mainpage/intoMaxWindowSel.png")));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Close_clicked()
{
    stopMacroRecording();
    if (!UserSettings().closeToTray()) {
        onQuitRequested();
        return;
    }
    // Without a tray host a hidden window could not be brought back: minimise it instead.
    if (isTrayAvailable())
        hide();
    else
        showMinimized();
}

void DMainWidget::onCloseWindowForThis_Main()
{
    showMinimized();
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // A close from outside the program's own quit (the window manager's, Alt+F4) ends the program
    // as well, whatever the close button would do: unsaved lighting is asked about first, and
    // staying (or a Save that failed) keeps the window open. A close that comes while the question
    // is open is refused by it: the page asks one question at a time, and no other begins.
    if (!quitting && !mayEndWithUnsavedLighting()) {
        event->ignore();
        return;
    }
    if (trayIcon)
        trayIcon->hide();
    QWidget::closeEvent(event);
}

// Compiled here, so that a program that does not use the main window does not link its parts.
#include "moc_DMainWidget.cpp"
