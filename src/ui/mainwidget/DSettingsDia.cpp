// SPDX-License-Identifier: GPL-3.0-or-later
#include "DSettingsDia.h"
#include "ui_DSettingsDia.h"

#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DFirwareInfoShow.h"
#include "LogCategories.h"
#include "SaveFailureText.h"
#include "ThemeStyleSheets.h"
#include "UserSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

const QString kDefaultConfig = QStringLiteral(":/images/configDir/BrivexDefaultConfig.ini");
const QString kLogo = QStringLiteral(":/images/brivexLogo.png");
constexpr int kNoticeGap = 8;  // between a toast and the button it answers

// Web addresses behind the (hidden) link buttons and the company link without a configured one.
const QString kCompanyAddress = QStringLiteral("https://www.example.com/");
// Each of these is opened by one button slot below, and kCompanyAddress is only the fallback when
// the configuration has no CompanyLink/ComLink value.
const QString kShopAddress = QStringLiteral("https://www.example.com/shop");
const QString kDownloadAddress = QStringLiteral("https://www.example.com/download");
const QString kFeedbackAddress = QStringLiteral("https://www.example.com/feedback");
const QString kSupportAddress = QStringLiteral("https://www.example.com/support");

// Fixed dialog size; the constructor also uses these values to centre the dialog against its
// parent.
constexpr int kWidth = 700;
constexpr int kHeight = 460;
// The alpha of a button's hover background over the control colour.
constexpr int kHoverAlpha = 130;

// The loader is a function-local static, created on first use and shared by every dialog, so
// setLanguageLoader affects all of them. While it is empty, the language slot asks the
// DAppllication instance instead.
DSettingsDia::LanguageLoader &languageLoader()
{
    static DSettingsDia::LanguageLoader loader;
    return loader;
}

// Pairs a language name shown in the box with the value passed to the translation loader; one
// value may appear at a different position in each of the two tables below.
struct LanguageEntry {
    const char *name;  // UTF-8
    int language;      // the translation loader's value
};

// The language box, in list order.
const LanguageEntry kLanguages[] = {
    {"简体中文", 1}, {"English", 3},   {"繁體中文", 2},  {"한국어", 5},   {"Русский", 6},
    {"日本語", 4},   {"Español", 8},   {"Português", 9}, {"Deutsch", 10}, {"Italiano", 11},
    {"Polski", 12},  {"Français", 13}, {"العربية", 7},   {"Україна", 14},
};

// The order in which a box text is recognised.
const LanguageEntry kRecognition[] = {
    {"English", 3},   {"简体中文", 1}, {"繁體中文", 2},  {"한국어", 5},   {"Русский", 6},
    {"日本語", 4},    {"Español", 8},  {"Português", 9}, {"العربية", 7},  {"Deutsch", 10},
    {"Italiano", 11}, {"Polski", 12},  {"Français", 13}, {"Україна", 14},
};

// The first three comma-separated fields of a theme colour text.
QColor themeColor(const QString &text, int alpha)
{
    // Missing fields count as 0 and non-numeric ones become 0 through toInt; every channel is
    // clamped. For example, "30, 300" gives red 30, green 255 and blue 0.
    const QStringList parts = text.split(QLatin1Char(','));
    auto field = [&parts](int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; };
    return QColor(qBound(0, field(0), 255), qBound(0, field(1), 255), qBound(0, field(2), 255), alpha);
}

}  // namespace

// Delegates to the main constructor with the bundled default configuration.
DSettingsDia::DSettingsDia(QWidget *parent)
    : DSettingsDia(kDefaultConfig, parent)
{
}

DSettingsDia::DSettingsDia(const QString &defaultConfigPath, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DSettingsDia>())
    , m_defaultConfigPath(defaultConfigPath)
{
    // Must come first: every ui-> access below needs the widgets that setupUi creates.
    ui->setupUi(this);
    // Without a frame the dialog has no system close button, so on_pushButton_Close_clicked is the
    // way out.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(kWidth, kHeight);
    // close() deletes the dialog, so whoever opened it must not keep a plain pointer past the
    // close signal.
    setAttribute(Qt::WA_DeleteOnClose);

    // Lets eventFilter swallow left presses on the logo before they reach the frame.
    ui->frame_CompanyLogo->installEventFilter(this);
    // The second logo takes its style with the theme, below.
    ui->frame_CompanyLogo->setStyleSheet(QStringLiteral("QFrame{border-image: url(%1);}").arg(kLogo));

    // Centres using only the parent's size. For example, a 1000 x 700 parent gives (150, 120);
    // without a parent the position is left to Qt.
    if (parent)
        move((parent->width() - kWidth) / 2, (parent->height() - kHeight) / 2);

    // Parented to the dialog, so it is destroyed with it and can be positioned in the dialog's
    // coordinates.
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(16);

    // Must exist before the check boxes below read their stored states.
    m_settings = std::make_unique<UserSettings>();

    // These controls are hidden, but their states are still loaded and their slots still store
    // values when they are toggled.
    ui->frame_15->hide();
    ui->checkBox_Minimize->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();

    ui->checkBox_AutoStart->setChecked(m_settings->autoStart());
    ui->checkBox_Minimize->setChecked(m_settings->minimizeToTray());
    ui->checkBox_Close->setChecked(m_settings->closeToTray());
    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // Button ids 0 and 1 are the values onCurIndexChanged switches on. The group is parented to
    // the dialog, so it needs no explicit delete.
    auto *pageButtons = new QButtonGroup(this);
    pageButtons->addButton(ui->pushButton_General, 0);
    pageButtons->addButton(ui->pushButton_About, 1);
    connect(pageButtons, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    // Filling and selecting in the boxes would otherwise fire the currentIndexChanged slots, which
    // store settings and load a language during construction.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    ui->comboBox_Language->addItems(languageNames());
    fillThemeBox();

    showLanguageIndex();

    // showThemeIndex reads m_themeIndex, so it has to be set first.
    m_themeIndex = m_settings->themeIndex();
    showThemeIndex();
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);

    ui->checkBox_UsingBgImage->setChecked(DDataManager::getInstance()->getBgImageIsUsing());

    // Fills the About page before applyTheme, which rebuilds the link text in the theme's colours.
    loadAboutInfo();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited);
    applyTheme();
    // The settings logo only reacts to double-clicks half a second after construction. Using
    // `this` as context drops the timer if the dialog is deleted first.
    QTimer::singleShot(500, this, &DSettingsDia::onInstallEventFilterOpen);
}

DSettingsDia::~DSettingsDia() = default;

// Replaces the shared loader for every dialog; an empty function brings back the fallback to the
// application object.
void DSettingsDia::setLanguageLoader(LanguageLoader loader)
{
    languageLoader() = std::move(loader);
}

QStringList DSettingsDia::languageNames()
{
    QStringList names;
    for (const LanguageEntry &entry : kLanguages)
        names << QString::fromUtf8(entry.name);
    return names;
}

// The first kRecognition name contained in the text wins, so table order decides overlaps. For
// example, "English" gives 3. Text with no known name gives 1.
int DSettingsDia::languageOfText(const QString &text)
{
    for (const LanguageEntry &entry : kRecognition) {
        if (text.contains(QString::fromUtf8(entry.name), Qt::CaseSensitive))
            return entry.language;
    }
    return 1;
}

// "Other" (theme index 4) can only be selected when DDataManager holds a user configuration;
// otherwise the box has four entries.
void DSettingsDia::fillThemeBox()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItems({tr("Dark"), tr("Light"), tr("Blue"), tr("Pink")});
    if (DDataManager::getInstance()->getUserConfig())
        ui->comboBox_Theme->addItem(tr("Other"));
}

// A stored value found in no entry leaves the box on position 0. The blocker keeps the language
// slot from storing the value it is only displaying.
void DSettingsDia::showLanguageIndex()
{
    const int language = m_settings->languageIndex();
    int position = 0;
    for (int i = 0; i < int(std::size(kLanguages)); ++i) {
        if (kLanguages[i].language == language)
            position = i;
    }
    const QSignalBlocker blocker(ui->comboBox_Language);
    ui->comboBox_Language->setCurrentIndex(position);
}

// Maps the index to its translated name and searches the box for it, so the result is correct
// after the box is refilled in another language. An index outside 0..4 shows Dark, and index 4
// without an "Other" entry falls back to position 0.
void DSettingsDia::showThemeIndex()
{
    const QStringList names{tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
    const QString text = (m_themeIndex >= 0 && m_themeIndex < names.size()) ? names.at(m_themeIndex) : names.first();
    // A text the list lacks leaves the box on its first entry.
    ui->comboBox_Theme->setCurrentIndex(qMax(0, ui->comboBox_Theme->findText(text)));
}

// The lambda holds its own copy of the map and returns it each time; setFirmwareInfoSource lets a
// caller compute the map when the window opens instead.
void DSettingsDia::setFirmwareInfoMap(QMap<QString, QString> firmwareInfoMap)
{
    m_firmwareInfo = [firmwareInfoMap] { return firmwareInfoMap; };
}

void DSettingsDia::setFirmwareInfoSource(std::function<QMap<QString, QString>()> source)
{
    m_firmwareInfo = std::move(source);
}

// Called from outside the dialog when a firmware check finds nothing to upgrade.
void DSettingsDia::showNoUpgradeableNotice()
{
    qCDebug(lcUi) << "--------------------------- None of them ------------------------";
    // Centred under the check's button, which it answers, and clear of it.
    const QWidget *button = ui->pushButton_UpgradeCheck;
    // The button's bottom edge mapped into dialog coordinates, plus the gap. For example, a button
    // whose bottom edge is at y 300 puts the toast at y 308.
    const int below = button->mapTo(this, QPoint(0, button->height())).y() + kNoticeGap;
    m_notice->showTextAt(tr("No upgradeable devices found"), QPoint(rect().center().x(), below));
    // Keeps the horizontal position chosen by showTextAt but forces the top edge to the computed
    // y.
    m_notice->move(m_notice->x(), below);
}

// Id 0 shows the settings page. Any other id reloads the About texts from the configuration before
// showing that page.
void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
        return;
    }
    loadAboutInfo();
    ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
}

void DSettingsDia::onInstallEventFilterOpen()
{
    ui->frame_LogoSet->installEventFilter(this);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    // Emitted before close(), because close() deletes the dialog.
    emit sigSettingsWindowClose();
    close();
}

bool DSettingsDia::storeValue(const char *key, const QVariant &value)
{
    // An invalid QVariant here means the key did not exist; takeBack then removes it rather than
    // writing a value.
    const QVariant before = m_settings->value(key);
    // Created before the write so it can report why the following sync failed.
    const SaveFailure::Watch failure;
    m_settings->setValue(key, value);
    if (m_settings->sync())
        return true;
    // On failure the in-memory value is reverted first, and then the user is told; the caller gets
    // false and restores its control.
    takeBack(key, before);
    showNotStored(failure.reason());
    return false;
}

// Leaves both the in-memory settings and the pending writes as they were before the failed store.
void DSettingsDia::takeBack(const char *key, const QVariant &before)
{
    qCDebug(lcUi) << "---------------- *** Settings not written:" << m_settings->fileName() << "*** ----------------";
    // What was set goes back, so that no later save writes it behind the control's back.
    if (before.isValid())
        m_settings->setValue(key, before);
    else
        m_settings->remove(key);
    // The file still holds the value from before: this only drops what waits to be written, and
    // a failure of it changes nothing on the disk.
    (void)m_settings->sync();
}

void DSettingsDia::showNotStored(SaveFailure::Reason reason)
{
    m_notice->showTextAt(SaveFailureText::withReason(tr("Set config failed"), reason), rect().center());
}

// apply runs only after the key is on disk. If apply fails, both the key and the box are reverted,
// and the success toast appears only when both steps succeed. apply may be empty.
void DSettingsDia::saveBox(QCheckBox *box, const char *key, const std::function<bool(bool)> &apply)
{
    const bool checked = box->isChecked();
    // Read here as well as in storeValue, so this function can revert after apply fails. If the
    // key was absent, toBool turns the invalid value into false.
    const QVariant before = m_settings->value(key);
    // A second watch, covering apply as well, so a failure reported by apply has its own reason.
    const SaveFailure::Watch failure;
    if (!storeValue(key, checked)) {
        box->setChecked(before.toBool());
        return;
    }
    // The entry follows a stored key only: a key that failed leaves the entry as it was.
    if (apply && !apply(checked)) {
        takeBack(key, before);
        box->setChecked(before.toBool());
        showNotStored(failure.reason());
        return;
    }
    m_notice->showTextAt(tr("Set config success"), rect().center());
}

void DSettingsDia::setAutoStartAllowed(bool allowed)
{
    ui->checkBox_AutoStart->setEnabled(allowed);
}

// name is captured by reference; this is valid because saveBox calls the lambda synchronously
// before this slot returns.
void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const QString name = QCoreApplication::applicationName();
    // The autostart entry is added or removed only after the AutoStart key was stored; if the
    // entry cannot be changed, the key and the box go back.
    saveBox(ui->checkBox_AutoStart, UserSettingsKey::AutoStart, [&name](bool checked) {
        return checked ? AutoStartEntry::enable(name, QCoreApplication::applicationFilePath())
                       : AutoStartEntry::disable(name);
    });
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    saveBox(ui->checkBox_Minimize, UserSettingsKey::MinimizeToTray);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    saveBox(ui->checkBox_Close, UserSettingsKey::CloseToTray);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    // Always reports success, so after the key is stored the flag is set, the current theme is
    // reloaded with it, this dialog is restyled and the rest of the application is told.
    saveBox(ui->checkBox_UsingBgImage, UserSettingsKey::BgImage, [this](bool checked) {
        DDataManager *dataManager = DDataManager::getInstance();
        dataManager->setBgImageIsUsing(checked);
        dataManager->loadThemeConfig(m_themeIndex);
        applyTheme();
        emit sigChangAppTheme(m_themeIndex);
        return true;
    });
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    QDesktopServices::openUrl(QUrl(kShopAddress));
}

void DSettingsDia::on_pushButton_support_clicked()
{
    QDesktopServices::openUrl(QUrl(kDownloadAddress));
}

void DSettingsDia::on_pushButton_feedbock02_clicked()
{
    QDesktopServices::openUrl(QUrl(kFeedbackAddress));
}

void DSettingsDia::on_pushButton_support02_clicked()
{
    QDesktopServices::openUrl(QUrl(kSupportAddress));
}

// The value is stored before loading: a failed store puts the box back on the stored language and
// nothing is loaded.
void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    qCDebug(lcUi) << "----------------------------------------Language:" << text;
    const int language = languageOfText(text);
    // A language the file does not keep is not shown either: the next start would not have it.
    if (!storeValue(UserSettingsKey::Language, language)) {
        showLanguageIndex();
        return;
    }

    bool loaded = false;
    // An injected loader takes precedence. With none, and an application that is not a
    // DAppllication, loaded stays false and the language is stored but not applied until the next
    // start.
    if (const LanguageLoader &loader = languageLoader())
        loaded = loader(language);
    else if (auto *app = qobject_cast<DAppllication *>(QCoreApplication::instance()))
        loaded = app->loadLanguage(language);
    if (!loaded) {
        qCDebug(lcUi) << "---------------- *** Language not loaded:" << language << "*** ----------------";
        return;
    }

    // fillThemeBox clears and refills the box, which would otherwise trigger the theme slot and
    // store a theme.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    // The form's texts are back; the About page's come from the configuration again.
    loadAboutInfo();
    // Refilled so the theme names come out in the new language, then reselected from m_themeIndex.
    fillThemeBox();
    showThemeIndex();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    // The first translated name contained in the text decides. For example, "Blue" gives 2; a text
    // with no match gives 0 (Dark).
    int index = 0;
    const QStringList names{tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
    for (int i = 0; i < names.size(); ++i) {
        if (text.contains(names.at(i), Qt::CaseSensitive)) {
            index = i;
            break;
        }
    }
    if (!storeValue(UserSettingsKey::Theme, index)) {
        // The blocker stops the reselection from calling this slot again and storing a theme.
        const QSignalBlocker blocker(ui->comboBox_Theme);
        showThemeIndex();
        return;
    }
    // Changed only after the store succeeded, so m_themeIndex always matches what the file holds.
    m_themeIndex = index;
    // The theme data must be reloaded before applyTheme reads it, and the signal comes last so
    // listeners see the new colours.
    DDataManager::getInstance()->loadThemeConfig(index);
    applyTheme();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

// Left presses on the company logo are consumed and do nothing; a left double-click on the
// settings logo opens the firmware window. Everything else goes to QDialog.
bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_CompanyLogo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        return true;
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::showFirmwareInfo()
{
    // Goes when it ends; guarded, as the settings dialog may go while it runs.
    QPointer<DFirwareInfoShow> window = new DFirwareInfoShow(this);
    // Without a source, the window gets an empty map.
    window->setFirmwareInfoMap(m_firmwareInfo ? m_firmwareInfo() : QMap<QString, QString>());
    window->exec();
    // If the pointer was cleared while exec ran, delete does nothing.
    delete window;
}

void DSettingsDia::loadAboutInfo()
{
    // A new QSettings is opened on each call, so edits to the file show up the next time the About
    // page is loaded.
    QSettings config(m_defaultConfigPath, QSettings::IniFormat);
    config.setIniCodec("UTF-8");
    ui->label_AppVersion->setText(
        config.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString());
    m_companyName = config.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    ui->label_AppName->setText(m_companyName);
    QString copyright = config.value(QStringLiteral("Copyright/CopyrightStr"), QStringLiteral("Copyright")).toString();
    // Each '*' in the stored text is shown as a comma; an unquoted comma in an INI value would
    // make QSettings read it as a list.
    copyright.replace(QLatin1Char('*'), QLatin1Char(','));
    // The holder from the configuration, then the program's licence.
    ui->label_Copyright->setText(copyright + QStringLiteral(". ")
                                 + tr("Free software under the GNU GPL, version 3 or later."));
    m_companyLink = config.value(QStringLiteral("CompanyLink/ComLink"), kCompanyAddress).toString();
    // The link is hidden unless the configuration sets showStatus to true.
    ui->label_Link->setVisible(config.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}

// %1 is the company name, %2 the theme's accent colour and %3 its font. The href value is not
// used: onLickActivited always opens m_companyLink.
QString DSettingsDia::linkText() const
{
    const ThemeColorConfig theme = DDataManager::getInstance()->getThemeColor();
    return tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\">"
              "<span style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
        .arg(m_companyName, stylesheets::accentText(theme), theme.TextFont);
}

// Ignores the activated link text and opens the configured address, or the default one.
void DSettingsDia::onLickActivited(QString)
{
    QDesktopServices::openUrl(QUrl(m_companyLink));
}

// Reads whatever theme DDataManager holds, so callers reload the theme config first. Each widget
// gets a stylesheet rebuilt from that theme.
void DSettingsDia::applyTheme()
{
    DDataManager *dataManager = DDataManager::getInstance();
    const ThemeColorConfig t = dataManager->getThemeColor();
    const QFont boldFont = dataManager->getFont(0);

    // The toast background uses alpha 200 of 255, so it is partly see-through; the text is opaque.
    m_notice->setBackgroundColor(themeColor(t.AllBgColor, 200));
    m_notice->setTextColor(themeColor(stylesheets::popupAccent(t, t.TextCheckedColor), 255));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);

    ui->frame_16->setStyleSheet(QStringLiteral("QFrame#frame_16{border:none; border:1px solid %1;}")
                                    .arg(stylesheets::colour(t.MainWidgetBorderColor)));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("QFrame#frame_Title{background-color: %1; border:none; border-bottom:3px solid %2;}\n"
                       "QLabel#label_Title{color: %3; font: bold 13pt \"%4\";}")
            .arg(stylesheets::colour(t.SettingsTitleColorStart), stylesheets::colour(t.SettingsBorderColor),
                 stylesheets::colour(stylesheets::readableColour(t.TextCheckedColor, t.SettingsTitleColorStart)),
                 t.TextFont));
    // The settings logo gets the same image as the company logo, set here along with the theme
    // styles.
    ui->frame_LogoSet->setStyleSheet(QStringLiteral("QFrame{border-image: url(%1);}").arg(kLogo));
    ui->frame_Bg->setStyleSheet(
        QStringLiteral("QFrame#frame_Bg{background-color: %1;}").arg(stylesheets::colour(t.SettingsBgColor)));
    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border:none; border-right:3px solid %1;}")
                                   .arg(stylesheets::colour(t.SettingsBorderColor)));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{border:0px solid rgb(20, 20, 20); background-color: %1; color: %4;"
                       " font: bold 11pt \"%6\";}\n"
                       "QPushButton:hover{background-color: %2;}\n"
                       "QPushButton:pressed{color: %5; background-color: %3;}\n"
                       "QPushButton::unchecked{color: %4; font: bold 11pt \"%6\";}\n"
                       "QPushButton::checked{color: %5; background-color: %3;}")
            .arg(stylesheets::colour(t.SettingsControlDefaultColor), stylesheets::colour(t.SettingsControlHoverBgColor),
                 stylesheets::colour(t.SettingsControlSelectedBgColor), stylesheets::colour(t.TextDefaultColor),
                 stylesheets::colour(stylesheets::accentText(t)), t.TextFont));
    ui->page_Settings->setStyleSheet(QStringLiteral("QLabel{color: %1; font: bold 10pt \"%2\";}\n")
                                         .arg(stylesheets::colour(stylesheets::accentText(t)), t.TextFont)
                                     + stylesheets::comboBox(t, t.SettingsControlDefaultColor));
    const QString checkBoxStyle =
        QStringLiteral("QCheckBox, QCheckBox:unchecked{color: %1; font: bold 10pt \"%3\";}\n"
                       "QCheckBox:checked{color: %2;}\n"
                       "QCheckBox::indicator{width: 13px; height: 13px;}\n"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}\n"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}")
            .arg(stylesheets::colour(t.TextDefaultColor), stylesheets::colour(stylesheets::accentText(t)), t.TextFont);
    ui->frame_7->setStyleSheet(checkBoxStyle);
    ui->checkBox_UsingBgImage->setStyleSheet(checkBoxStyle);
    ui->label_AppName->setStyleSheet(QStringLiteral("color: %1; font: bold 16pt \"%2\";")
                                         .arg(stylesheets::colour(stylesheets::accentText(t)), t.TextFont));
    ui->label_APP->setStyleSheet(QStringLiteral("color: %1; font: bold 12pt \"%2\";")
                                     .arg(stylesheets::colour(stylesheets::accentText(t)), t.TextFont));
    ui->label_Copyright->setStyleSheet(QStringLiteral("color: %1; font: bold 10pt \"%2\";")
                                           .arg(stylesheets::colour(stylesheets::accentText(t)), t.TextFont));
    ui->label_AppVersion->setStyleSheet(
        QStringLiteral("color: %1;").arg(stylesheets::colour(stylesheets::accentText(t))));
    const QString buttonStyle =
        QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid %1; padding: 0px 6px; background-color: %2;"
                       " color: %4; font: bold 10pt \"%6\";}\n"
                       "QPushButton:hover{background-color: %7; border: 1px solid %5;}\n"
                       "QPushButton:pressed{color: %5; background-color: %3; border: 1px solid %5;}")
            .arg(stylesheets::colour(t.SettingsControlBorderColor), stylesheets::colour(t.SettingsControlDefaultColor),
                 stylesheets::colour(t.SettingsControlHoverBgColor), stylesheets::colour(t.TextDefaultColor),
                 stylesheets::colour(stylesheets::accentText(t)), t.TextFont,
                 stylesheets::translucent(t.SettingsControlHoverBgColor, kHoverAlpha));
    // All six action buttons share one stylesheet, so a style change here applies to each of them.
    for (QPushButton *button : {ui->pushButton_CheckUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
                                ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02})
        button->setStyleSheet(buttonStyle);

    QFont versionFont = boldFont;
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);

    // Rebuilt so the link's colour and font follow the new theme.
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkText());
}
