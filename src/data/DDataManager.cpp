// SPDX-License-Identifier: GPL-3.0-or-later
#include "DDataManager.h"

#include "CommitRecord.h"
#include "LogCategories.h"
#include "LogCollectClass.h"
#include "ReplacedFile.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Keys read from this file are MyselfConfig/userConfig, AppVersion/Version,
// LightSynchronize/isSynchronize, AppIndexNum/CurrentAppIndexNum and
// SupportAnimation/isSupportAnimation; each read names its own default for a missing key.
const QString kDefaultConfigPath = QStringLiteral(":/images/configDir/BrivexDefaultConfig.ini");
// Set on m_defaultFont by the constructor and mapped to the substitute by
// registerFontSubstitute().
const QString kUiFamily = QStringLiteral("Microsoft YaHei");
// The family the theme files name is not found on Linux; this one carries the Chinese glyphs.
const QString kUiFamilySubstitute = QStringLiteral("WenQuanYi Micro Hei");

// Only this index can take its theme file from the program's folder instead of the resources.
const int kOtherThemeIndex = 4;

// Picks the theme file for an index. Only index 4 with userConfig true reads from disk
// (programDir/configDir/OtherThemeConfig.ini); index 4 without it reads the resource copy, and -1
// or 7 fall to the Dark file.
QString themeFilePath(int themeIndex, bool userConfig, const QString &programDir)
{
    switch (themeIndex) {
    case 1:
        return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2:
        return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3:
        return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case kOtherThemeIndex:
        return userConfig ? programDir + QStringLiteral("/configDir/OtherThemeConfig.ini")
                          : QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default:
        return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

// Local time with the short weekday name, used on the log's start line.
QString currentStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd"));
}

}  // namespace

DDataManager *DDataManager::getInstance()
{
    // A function-local static is built once, even when first calls race; the empty program folder
    // makes the constructor use the application's folder.
    static DDataManager *const instance = new DDataManager(kDefaultConfigPath);
    return instance;
}

DDataManager::DDataManager(const QString &defaultConfigPath, const QString &programDir, QObject *parent)
    : QObject(parent)
    , m_programDir(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
{
    // Done here too so that tests, which build their own object, get the same substitution before
    // any text is measured.
    registerFontSubstitute();

    // Folders are made with every missing parent: "~/.local/share" need not exist yet.
    m_appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also makes missing parents; a folder that cannot be made is only warned about, and
    // start-up goes on.
    m_userConfigDir = UserSettings::folder();
    const QString logDir = QStringLiteral("%1/LogCollect").arg(m_appDataDir);
    for (const QString &dir : {m_userConfigDir, logDir}) {
        if (!QDir().mkpath(dir))
            qCWarning(lcData, "DDataManager: cannot create %s", qPrintable(dir));
    }

    // Without a log the program runs on; the writer has said why on the standard output.
    m_log = new LogCollectClass(this);
    // m_log must exist before the first writeLog() call, and writeLog() dereferences it without a
    // check.
    m_log->openLogFile(QFile::encodeName(logDir), true);
    // The first line of each run, so the runs can be told apart in the log.
    writeLog(QStringLiteral("********************--------------------Start collect log:") + currentStamp());

    // Before anything writes the store: what saves of an earlier run cut short left.
    finishSavesCutShort(m_userConfigDir, [this](const QString &line) { writeLog(line); });

    // What a first run writes waits for saveUserSettings(): the way to the window has no write.
    m_userSettings = std::make_unique<UserSettings>();
    // Must come before the setValue calls below, or the keys a first run adds would be written
    // during start-up.
    m_userSettings->holdWrites(true);
    UserSettings &userSettings = *m_userSettings;
    int themeIndex = 0;
    // A missing Theme key is stored as 0 (Dark), and Dark is loaded.
    if (userSettings.contains(UserSettingsKey::Theme))
        themeIndex = userSettings.themeIndex();
    else
        userSettings.setValue(UserSettingsKey::Theme, 0);
    // Only "true" turns the pictures on: any other text would show pictures that do not exist.
    if (userSettings.contains(UserSettingsKey::BgImage))
        m_bgImageIsUsing = userSettings.value(UserSettingsKey::BgImage).toString() == QLatin1String("true");
    else
        userSettings.setValue(UserSettingsKey::BgImage, false);

    // A missing or unreadable file gives every key its default: no user configuration, version
    // "V_1.00.00".
    QSettings defaultConfig(defaultConfigPath, QSettings::IniFormat);
    defaultConfig.setIniCodec("UTF-8");
    // Read before the fallback below and before loadThemeConfig(), since themeFilePath() depends
    // on it.
    m_userConfig = defaultConfig.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();

    // The "Other" theme is offered only with the user configuration; without it, fall back.
    if (!m_userConfig && themeIndex == kOtherThemeIndex) {
        themeIndex = 0;
        userSettings.setValue(UserSettingsKey::Theme, 0);
    }

    // Runs after BgImage is read: adjustColorAlpha() consults m_bgImageIsUsing while each colour
    // is loaded.
    loadThemeConfig(themeIndex);
    // The application font as it is at this moment, with only its family replaced.
    m_defaultFont = QGuiApplication::font();
    m_defaultFont.setFamily(kUiFamily);

    checkVersion(userSettings, defaultConfig);

    m_lightSynchronize = defaultConfig.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    m_currentAppIndexNum = defaultConfig.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    m_supportAnimation = defaultConfig.value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();
}

DDataManager::~DDataManager() = default;

void DDataManager::finishSavesCutShort(const QString &folder, const std::function<void(const QString &)> &log)
{
    // Every later commit of several files keeps its record here.
    CommitRecord::setFolder(folder);
    // Saves cut short by a kill in an earlier run each left a whole copy of their file behind; they
    // go while no commit can run (a record that stays keeps what it names).
    const auto tidy = [&] {
        // The count is logged only when something was removed.
        if (const int leftovers = ReplacedFile::removeLeftovers(folder, 3))
            log(QStringLiteral("Removed %1 temporary files of saves cut short").arg(leftovers));
    };
    CommitRecord::Cut cut;
    // tidy is handed to finishCut() rather than run here, so the record decides when the leftovers
    // may go. Nothing and Busy return without further lines; only Settled fills cut and goes on.
    switch (CommitRecord::finishCut(folder, &cut, tidy)) {
    case CommitRecord::Start::Nothing:
        return;
    case CommitRecord::Start::Busy:
        log(QStringLiteral("Another copy of the program is saving in %1: its files are left as they are").arg(folder));
        return;
    case CommitRecord::Start::Settled:
        break;
    }
    // Used by the Finished and Undone lines; PartlyUndone lists cut.held instead.
    const QString files = cut.files.join(QStringLiteral(", "));
    switch (cut.outcome) {
    case CommitRecord::Cut::Outcome::PartlyUndone:
        // The backups its record names are the only copies of what the files held: they stay, with
        // every other leftover, for a later start.
        log(QStringLiteral("A save cut short could not be put back whole: %1")
                .arg(cut.held.join(QStringLiteral(", "))));
        break;
    case CommitRecord::Cut::Outcome::Finished:
        log(QStringLiteral("A save cut short was finished: %1").arg(files));
        break;
    case CommitRecord::Cut::Outcome::Undone:
        log(QStringLiteral("A save cut short was undone: %1").arg(files));
        break;
    }
    // cut.left and cut.leftKeptAs are paired by index; an empty kept name drops the parenthesis,
    // so "a.ini" with "" logs just "a.ini".
    for (int i = 0; i < cut.left.size(); ++i)
        log(QStringLiteral("A file of a save cut short was left as it was found: %1%2")
                .arg(cut.left.at(i),
                     cut.leftKeptAs.at(i).isEmpty()
                         ? QString()
                         : QStringLiteral(" (its earlier version kept as %1)").arg(cut.leftKeptAs.at(i))));
}

void DDataManager::registerFontSubstitute()
{
    QFont::insertSubstitution(kUiFamily, kUiFamilySubstitute);  // once, however often it is called
}

bool DDataManager::saveUserSettings()
{
    // The hold is lifted even when sync() fails, so later writes are not held back.
    const bool written = m_userSettings->sync();
    m_userSettings->holdWrites(false);
    // A settings file that cannot be written leaves the values read in memory; say so.
    if (!written)
        qCWarning(lcData, "DDataManager: cannot write %s", qPrintable(m_userSettings->fileName()));
    return written;
}

void DDataManager::checkVersion(UserSettings &userSettings, QSettings &defaultConfig)
{
    // A default configuration without the key counts as version "V_1.00.00".
    const QString current =
        defaultConfig.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
    QString stored;
    // On a first run the key is absent, stored stays empty and differs from current, so a first
    // run counts as a changed version.
    if (userSettings.contains(UserSettingsKey::OldVersion))
        stored = userSettings.value(UserSettingsKey::OldVersion).toString();
    else
        userSettings.setValue(UserSettingsKey::OldVersion, current);

    // Example: stored "V_1.00.00", current "V_1.01.00" gives true and stores the new version,
    // still held until saveUserSettings().
    m_appVersionChanged = stored != current;
    if (m_appVersionChanged)
        userSettings.setValue(UserSettingsKey::OldVersion, current);
}

void DDataManager::writeLog(const QString &text)
{
    // The line goes to the log in the local 8-bit encoding.
    m_log->writeLine(text.toLocal8Bit());
}

void DDataManager::loadThemeConfig(int themeIndex)
{
    QSettings file(themeFilePath(themeIndex, m_userConfig, m_programDir), QSettings::IniFormat);
    file.setIniCodec("UTF-8");

    ThemeColorConfig theme;
    for (const ThemeColorConfig::ColorField &entry : ThemeColorConfig::colorFields()) {
        QString value = file.value(QStringLiteral("ThemeColor/") + QLatin1String(entry.key)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        theme.*entry.field = adjustColorAlpha(value);
    }
    theme.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();

    // m_theme is replaced whole only after every field is read, then the two theme fonts follow
    // its TextFont.
    m_theme = theme;
    rebuildThemeFonts();
}

void DDataManager::rebuildThemeFonts()
{
    // Qt 5 weights: 75 is bold and 50 normal, both at 10 points.
    m_boldFont = QFont(m_theme.TextFont, 10, 75, false);
    m_normalFont = QFont(m_theme.TextFont, 10, 50, false);
}

ThemeColorConfig DDataManager::getThemeColor() const
{
    return m_theme;
}

QString DDataManager::adjustColorAlpha(const QString &color) const
{
    if (m_bgImageIsUsing)
        return color;
    // Only exactly three commas count: "1,2,3,4" becomes "1,2,3", while "1,2,3" and "1,2,3,4,5"
    // are returned unchanged.
    if (color.count(QLatin1Char(',')) == 3)
        return color.left(color.lastIndexOf(QLatin1Char(',')));
    return color;
}

QFont DDataManager::getFont(int kind) const
{
    // m_useLocalFont starts false, so every kind gets the default font until
    // setUseFontStatus(true).
    if (!m_useLocalFont)
        return m_defaultFont;
    switch (kind) {
    case 0:
        return m_boldFont;
    case 1:
        return m_normalFont;
    default:
        return m_defaultFont;
    }
}

QString DDataManager::getElidedText(const QFont &font, const QString &text, int maxWidth) const
{
    const QFontMetrics metrics(font);
    // A text exactly maxWidth wide also goes to elidedText(), which returns it whole because it
    // fits.
    if (metrics.horizontalAdvance(text) >= maxWidth)
        return metrics.elidedText(text, Qt::ElideRight, maxWidth);
    return text;
}

QString DDataManager::getUserConfigDir() const
{
    return m_userConfigDir;
}
bool DDataManager::getUserConfig() const
{
    return m_userConfig;
}
bool DDataManager::getBgImageIsUsing() const
{
    return m_bgImageIsUsing;
}
// Affects only later calls of adjustColorAlpha(): colours already in m_theme keep their form until
// loadThemeConfig() runs again.
void DDataManager::setBgImageIsUsing(bool isUsing)
{
    m_bgImageIsUsing = isUsing;
}
bool DDataManager::getUseFontStatus() const
{
    return m_useLocalFont;
}
// Takes effect on the next getFont() call; the theme fonts themselves are not rebuilt.
void DDataManager::setUseFontStatus(bool status)
{
    m_useLocalFont = status;
}
qint32 DDataManager::getCurrentAppIndexNum() const
{
    return m_currentAppIndexNum;
}
bool DDataManager::getLightSynchronize() const
{
    return m_lightSynchronize;
}
bool DDataManager::getAppVersionChanged() const
{
    // Also true on a first run, as checkVersion() shows.
    return m_appVersionChanged;
}
bool DDataManager::getSupportAnimation() const
{
    return m_supportAnimation;
}

// Each setter replaces its whole table; nothing merges with an earlier value.
void DDataManager::setHidNameList(const QStringList &list)
{
    m_hidNameList = list;
}
QStringList DDataManager::getHidNameList() const
{
    return m_hidNameList;
}
void DDataManager::setLikeNameMap(const QMap<QString, QString> &map)
{
    m_likeNameMap = map;
}
QMap<QString, QString> DDataManager::getLikeNameMap() const
{
    return m_likeNameMap;
}
void DDataManager::setProductNameMap(const QMap<QString, QString> &map)
{
    m_productNameMap = map;
}
QMap<QString, QString> DDataManager::getProductNameMap() const
{
    return m_productNameMap;
}
void DDataManager::setKeyNumMap(const QMap<QString, int> &map)
{
    m_keyNumMap = map;
}
QMap<QString, int> DDataManager::getKeyNumMap() const
{
    return m_keyNumMap;
}
void DDataManager::setHidListInfoMap(const QMap<QString, HidListInfo> &map)
{
    m_hidListInfoMap = map;
}
QMap<QString, HidListInfo> DDataManager::getHidListInfoMap() const
{
    return m_hidListInfoMap;
}
void DDataManager::setHidSupportList(const QList<SupportHidInfo> &list)
{
    m_hidSupportList = list;
}
QList<SupportHidInfo> DDataManager::getHidSupportList() const
{
    return m_hidSupportList;
}
