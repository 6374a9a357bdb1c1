// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageLoad.h"

#include "ColorWheelTool.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageDevices.h"
#include "DevicePageTables.h"
#include "DmouseConfigView.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "mouseLightDealMain.h"
#include "NoticeFileName.h"
#include "ProfileFiles.h"
#include "SaveFailureText.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QFileInfo>

namespace {

// When the data manager's current app index equals this value, the work-mode row stays hidden even
// for a device that supports on-board mode.
constexpr int kHiddenAppIndexNum = 789;

// Builds the notice for a profile file that could not be written. When SaveFailureText gives no
// reason (an empty string), the sentence without a cause is used, so the notice never ends in an
// empty ": ".
QString profileFileNotWritten(SaveFailure::Reason reason)
{
    const QString why = SaveFailureText::reason(reason);
    if (why.isEmpty())
        return DDevicePage::tr("The profile file could not be written.");
    //: %1 says why ("the disk is full").
    return DDevicePage::tr("The profile file could not be written: %1.").arg(why);
}

// Hides every button in all, then shows only the ids the device reports that have a widget in
// byId. A reported id with no entry gets nullptr and is skipped. For example, with the keyboard
// map, ids {0, 3} show Static and Neon and hide the rest.
void setEffectButtons(const QList<QWidget *> &all, const QMap<int, QWidget *> &byId, const QList<int> &ids)
{
    for (QWidget *button : all)
        button->hide();
    for (int id : ids) {
        if (QWidget *button = byId.value(id, nullptr))
            button->show();
    }
}

}  // namespace

// Each method reaches the page's ui and members through p.
DevicePageLoad::DevicePageLoad(DDevicePage *page)
    : p(page)
{
}

// Runs in a fixed order: the kind's tool pages and engines, then the profile file, the current
// profile's lighting state, the pages fed from it, the profile name and the work-mode row. Type 0
// takes the keyboard branches and type 1 the mouse branches; any other type gets only the common
// reset and the profile-file steps. link is used without a null check.
void DevicePageLoad::loadDevice(DDeviceKeyboardLink *link, const QString &hidName)
{
    Ui::DDevicePage *ui = p->ui.get();

    const int type = p->m_curHidStructInfo.deviceType;
    ui->frame_CustomLight->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    p->m_colorWheelTool->setDeviceType(type);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    // The mode buttons are reset to PC mode to match m_workMode = 0 and setOnboardMode(0) in both
    // device branches.
    ui->pushButton_AppMode->setChecked(true);
    for (QWidget *w :
         {static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
          static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
          static_cast<QWidget *>(ui->toolButton_OpenApp)})
        w->show();
    p->m_curKeyDec = -1;
    // Every load starts in PC mode: an on-board view of the device shown before goes.
    delete p->m_onboardPage;
    p->m_onboardPage = nullptr;

    if (type == 0) {
        // A null keyboard page counts as no on-board support.
        p->m_isSupportOnboard = p->m_keyboardPage && p->m_keyboardPage->isSupportOnboard();
        p->m_workMode = 0;
        link->setOnboardMode(0);
        showToolTabs(type);
        ui->pushButton_Performance->setChecked(true);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        // The keyboard light modes are loaded before the light engine is handed to the link.
        p->loadKeyboardLightModes();
        link->setLightDealMain(p->m_lightDealMain.get());
        // The link takes its key map as KeyButtonInterface pointers, so the page's
        // keyboardButCustom map is copied entry by entry. Without a keyboard page the link gets an
        // empty map.
        QMap<int, KeyButtonInterface *> buttons;
        if (p->m_keyboardPage) {
            const QMap<int, keyboardButCustom *> map = p->m_keyboardPage->getKeyButtonMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                buttons.insert(it.key(), it.value());
        }
        link->setKeyButtonMap(buttons);
        const LightTypeInfo keys = link->getKeyboardLightTypeList();
        const LightTypeInfo side = link->getSideLightTypeList();
        // Passes the speed and brightness maxima of both zones, keys then side, as the device
        // reports them through the link.
        p->onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                        side.brightnessMax);
    } else if (type == 1) {
        if (p->m_mouseLightPage)
            p->m_mouseLightPage->applyTheme();
        p->m_isSupportOnboard = false;
        p->m_workMode = 0;
        link->setOnboardMode(0);
        // Stays false until the end of the mouse branch below, so anything reading it in between
        // sees the mouse lighting as not yet loaded.
        p->m_isMouseLightLoaded = false;
        p->m_curMouseButtonIndex = 0;
        showToolTabs(type);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        p->loadMouseEffectList();
        link->setMouseLightDealMain(p->m_mouseLightDealMain.get());
    }

    // The profile file: made with its defaults when missing, set aside and replaced when unreadable,
    // left alone when the user may not read it.
    if (!p->m_xml)
        return;
    // Reached only with an xml interface; without one the load stops after the kind's setup. The
    // path is built from the user config directory, the device name and its serial info, so each
    // unit gets its own file.
    DDataManager *data = DDataManager::getInstance();
    const QString profilePath = ProfileFiles::profilePath(data->getUserConfigDir(), hidName, p->m_currentDeviceSnInfo);
    QString aside;
    // The watch is created before prepare, so its reason() can describe a write failure during
    // that call. A second watch at the profile-index read keeps the two reasons apart.
    const SaveFailure::Watch watch;
    const ProfileFiles::Outcome outcome =
        ProfileFiles::prepare(p->m_xml, profilePath, type, hidName, data->getLightSynchronize(), &aside);
    // A page loaded behind another one leaves the file set aside to the main window, whose notice
    // shows on every page: named here too, both notices would show at once when this page comes up.
    if (outcome == ProfileFiles::Outcome::Replaced && p->isVisible())
        p->nameSetAsideFile(
            DDevicePage::tr("The profile file could not be read; it was kept as %1 and a new one was made.")
                .arg(NoticeFileName::of(QFileInfo(aside).fileName())),
            profilePath, aside);
    else if (outcome == ProfileFiles::Outcome::Denied)
        p->queueFileNotice(
            DDevicePage::tr("The profile file cannot be read for lack of permission; it was left as it is."));
    else if (outcome == ProfileFiles::Outcome::Failed)
        p->queueFileNotice(profileFileNotWritten(watch.reason()));
    // The path is kept as local 8-bit bytes in a member because the link, the xml interface and
    // the pages take it as a const char pointer. file below points into this member, so it must
    // not be reassigned while those pointers are in use.
    p->m_profileXmlPath = profilePath.toLocal8Bit();
    link->setProfileXml(p->m_xml, p->m_profileXmlPath.constData());
    // A dynamic Qt property on the link that records a profile file has been bound to it.
    link->setProperty("zelkaProfileBound", true);

    const SaveFailure::Watch profileWatch;
    bool profileNotWritten = false;
    // Reading the current profile index may also write the file. profileNotWritten then reports
    // that the write failed, and the notice carries the second watch's reason.
    p->m_curProfileIndex = ProfileFiles::currentProfileIndex(p->m_xml, profilePath, type, hidName, &profileNotWritten);
    if (profileNotWritten)
        p->queueFileNotice(profileFileNotWritten(profileWatch.reason()));
    link->setProfileIndex(p->m_curProfileIndex);
    // The profile index as decimal text (index 2 gives "2"). It is the key for every xml read
    // below and later becomes m_strCurProfileIndex.
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    const char *file = p->m_profileXmlPath.constData();
    xmlInterface *xml = p->m_xml;
    // Captures by reference and reads the light switch and sync state for the current profile. A
    // non-zero switch value shows ledOff.png and zero shows ledOn.png. The checkbox is checked
    // only when the sync status is exactly 1.
    const auto showLightSwitch = [&]() {
        p->m_ledOpenOrClose = xml->getLightSwitch(file, key.constData());
        ui->pushButton_LightOnOff->setStyleSheet(
            p->m_ledOpenOrClose ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}")
                                : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}"));
        p->m_synchronizeStatus = xml->getSynchronizeStatus(file, key.constData());
        ui->checkBox_LightSynchronize->setChecked(p->m_synchronizeStatus == 1);
    };

    if (type == 0) {
        // The engine gets the HID interface before any of the page switches below can make it
        // send.
        p->m_lightDealMain->setHidInterface(p->m_curHidInterface);
        // Zone index 0 is the key effect and 1 is the side strip effect; only the key effect is
        // handed to the link.
        p->m_keyboardLedType = xml->getLightUsingIndex(file, key.constData(), 0);
        p->m_sideLedType = xml->getLightUsingIndex(file, key.constData(), 1);
        link->setKeyboardLightType(p->m_keyboardLedType);
        showLightSwitch();
        // The keyboard switches are the profile's: shown from the file and stored into it.
        p->m_performancePage->setInterfaces(p->m_curHidInterface, xml);
        p->m_performancePage->setProfileIndex(p->m_curProfileIndex);
        p->m_performancePage->setFilePaths(p->m_macroXmlPath.constData(), file);
        // The interfaces, profile index and file paths must be set before loadFunctionSetting
        // reads the switches from the file.
        p->m_performancePage->loadFunctionSetting();
        qCDebug(lcUi) << "------------------------------------------------------------ *** Light 01 *** "
                         "------------------------";
        // Switching to page 1 and then back to 0 runs page 1's selection once for the new profile
        // and leaves page 0 shown.
        p->onCurIndexChangedMainPage(1);
        qCDebug(lcUi) << "------------------------------------------------------------ *** Light 02 *** "
                         "------------------------";
        p->onCurIndexChangedMainPage(0);
        qCDebug(lcUi) << "------------------------------------------------------------ *** Light 03 *** "
                         "------------------------";
    } else if (type == 1) {
        p->m_mouseLightDealMain->setHidInterface(p->m_curHidInterface);
        // The LED buttons reach the engine only when the mouse light page exists.
        if (p->m_mouseLightPage)
            p->m_mouseLightDealMain->setMouseLightButtons(p->m_mouseLightPage->ledButtons());
        p->m_mouseConfigView->setProfileXml(file, xml);
        // Zones 0, 1 and 2 are the around, scroll and logo effects; each goes to the link under
        // its own setter.
        p->m_mouseAroundLedType = xml->getLightUsingIndex(file, key.constData(), 0);
        p->m_mouseScrollLedType = xml->getLightUsingIndex(file, key.constData(), 1);
        p->m_mouseLogoLedType = xml->getLightUsingIndex(file, key.constData(), 2);
        link->setMouseAroundLightType(p->m_mouseAroundLedType);
        link->setMouseScrollLightType(p->m_mouseScrollLedType);
        link->setMouseLogoLightType(p->m_mouseLogoLedType);
        if (p->m_mousePage)
            p->m_mousePage->setProfilePath(file);
        p->m_mousePerformanceView->setProfileIndex(p->m_curProfileIndex);
        p->m_mouseConfigView->setProfileIndex(p->m_curProfileIndex);
        if (p->m_mouseLightPage) {
            p->m_mouseLightPage->setProfileXml(file, xml);
            p->m_mouseLightPage->setProfileIndex(p->m_curProfileIndex);
        }
        showLightSwitch();
        p->onCurIndexChangedMainPage(1);
        p->onCurIndexChangedMainPage(0);
        // Set only after the profile's effects are read and the main page has been switched, just
        // before the light page loads its link status.
        p->m_isMouseLightLoaded = true;
        if (p->m_mouseLightPage)
            p->m_mouseLightPage->loadLinkStatus();
    }

    // The profile's digits, read as Latin-1, become the page's current index string. The profile
    // name is read from the file as UTF-8.
    p->m_strCurProfileIndex = QString::fromLatin1(key);
    ProfileConfigInfo profile;
    xml->getProfileInfo(file, key.constData(), &profile);
    p->m_strCurProfileName = QString::fromUtf8(profile.name);
    ui->label_currentProfileName->setText(p->m_strCurProfileName);

    // Applied last, once the link, the engines and the pages all hold the new profile's state.
    if (type == 0)
        p->applyKeyboardProfile(p->m_curProfileIndex);
    else if (type == 1)
        p->applyMouseProfile(p->m_curProfileIndex);

    // The work-mode row shows only for an on-board device while the app index is not the hidden
    // value.
    if (p->m_isSupportOnboard && data->getCurrentAppIndexNum() != kHiddenAppIndexNum) {
        ui->frame_HidDeviceTypeChang->show();
        // Models on the factory-restore list get only the restore button; every other model gets
        // the PC and on-board mode buttons instead.
        const bool restoreOnly = DevicePageDevices::factoryRestoreOnlyModels().contains(hidName);
        ui->toolButton_RestoreFactorySettings->setVisible(restoreOnly);
        ui->pushButton_AppMode->setVisible(!restoreOnly);
        ui->pushButton_OnboardMode->setVisible(!restoreOnly);
    } else {
        ui->frame_HidDeviceTypeChang->hide();
    }
}

// Any type other than 0 or 1 hides all four tabs.
void DevicePageLoad::showToolTabs(int deviceType)
{
    Ui::DDevicePage *ui = p->ui.get();
    ui->pushButton_Performance->setVisible(deviceType == 0);
    ui->pushButton_CustomList->setVisible(deviceType == 0);
    ui->pushButton_MousePerformance->setVisible(deviceType == 1);
    ui->pushButton_MouseDpiConfig->setVisible(deviceType == 1);
}

// Any type other than 1 gets the keyboard wording.
QString DevicePageLoad::unloadedText(int deviceType, bool serialMissing)
{
    if (deviceType == 1)
        return serialMissing ? DDevicePage::tr("The mouse is not loaded: it did not give its serial number, under "
                                               "which its settings are kept. Please plug it in again.")
                             : DDevicePage::tr("The mouse is not loaded yet: it has not given its serial number.");
    return serialMissing ? DDevicePage::tr("The keyboard is not loaded: it did not give its serial number, under "
                                           "which its settings are kept. Please plug it in again.")
                         : DDevicePage::tr("The keyboard is not loaded yet: it has not given its serial number.");
}

void DevicePageLoad::showUnloaded(int deviceType, bool serialMissing)
{
    Ui::DDevicePage *ui = p->ui.get();
    const int type = deviceType;
    // Nothing of the device shown before stays: not its profile's name, its work mode or its panels.
    delete p->m_onboardPage;
    p->m_onboardPage = nullptr;
    p->m_workMode = 0;
    p->m_strCurProfileName.clear();
    ui->label_currentProfileName->clear();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->label_currentProfileName), static_cast<QWidget *>(ui->frame_Custom),
          static_cast<QWidget *>(ui->frame_HidDeviceTypeChang), static_cast<QWidget *>(ui->stackedWidget_Onboard),
          static_cast<QWidget *>(ui->frame_OnboardProfile), static_cast<QWidget *>(ui->frame_OnboardDownload),
          static_cast<QWidget *>(ui->lightOperateFrame), static_cast<QWidget *>(ui->frame_8),
          static_cast<QWidget *>(ui->pushButton_Custom), static_cast<QWidget *>(ui->pushButton_Led)})
        w->hide();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->pushButton_Custom->setChecked(true);
    // The kind's tabs say what the device offers once it is loaded; none opens a page meanwhile.
    showToolTabs(type);
    ui->frame_6->show();
    ui->frame_7->show();
    // The tool row and the device picture stay visible but disabled, so no key or button can be
    // clicked.
    ui->frame_7->setEnabled(false);
    ui->hidDeviceShowFrame->setEnabled(false);
    ui->label_NotLoaded->setText(unloadedText(type, serialMissing));
    ui->frame_NotLoaded->show();
}

// Shows again only these four of the widgets that showUnloaded hid, and re-enables the two frames
// it disabled.
void DevicePageLoad::endUnloaded()
{
    Ui::DDevicePage *ui = p->ui.get();
    ui->frame_NotLoaded->hide();
    ui->label_NotLoaded->clear();
    ui->frame_7->setEnabled(true);
    ui->hidDeviceShowFrame->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(ui->frame_8), static_cast<QWidget *>(ui->label_currentProfileName),
                       static_cast<QWidget *>(ui->pushButton_Custom), static_cast<QWidget *>(ui->pushButton_Led)})
        w->show();
}

// A null link gives a default LightTypeInfo, so every listed effect button hides. CustomLed and
// MusicalRhythm are still shown.
void DevicePageLoad::loadKeyboardEffectList()
{
    DDeviceKeyboardLink *link = p->m_curDeviceLink;
    const LightTypeInfo list = link ? link->getKeyboardLightTypeList() : LightTypeInfo{};
    static const char *const kButtons[] = {"Static",   "Neon",       "Breath",    "Wave",         "Twinkle", "Snack",
                                           "Radar",    "Aurora",     "Ripple",    "SpeedRespond", "Cross",   "MouseDPI",
                                           "Reactive", "AutoRipple", "Striation", "Fireworks"};
    QList<QWidget *> all;
    // Buttons are found by object name ("toolButton_" plus the entry). Names with no widget are
    // left out. MouseDPI has no keyboard id, so it is always hidden here.
    for (const char *name : kButtons) {
        if (QWidget *w = p->findChild<QWidget *>(QStringLiteral("toolButton_") + QLatin1String(name)))
            all.append(w);
    }
    // The ids are the device's effect numbers, not the order of kButtons. No button is mapped to
    // 13.
    const QMap<int, QWidget *> byId{
        {0, p->ui->toolButton_Static},        {1, p->ui->toolButton_Breath},      {2, p->ui->toolButton_Wave},
        {3, p->ui->toolButton_Neon},          {4, p->ui->toolButton_Radar},       {5, p->ui->toolButton_Snack},
        {6, p->ui->toolButton_Reactive},      {7, p->ui->toolButton_Aurora},      {8, p->ui->toolButton_Ripple},
        {9, p->ui->toolButton_Twinkle},       {10, p->ui->toolButton_CustomLed},  {11, p->ui->toolButton_Cross},
        {12, p->ui->toolButton_SpeedRespond}, {14, p->ui->toolButton_AutoRipple}, {15, p->ui->toolButton_Striation},
        {16, p->ui->toolButton_Fireworks}};
    setEffectButtons(all, byId, list.lightTypeList);
    // These two show whatever list the device reports. CustomLed is not in the hidden set at all.
    p->ui->toolButton_CustomLed->show();
    p->ui->toolButton_MusicalRhythm->show();
    p->m_colorWheelTool->setSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DevicePageLoad::loadSideEffectList()
{
    DDeviceKeyboardLink *link = p->m_curDeviceLink;
    const LightTypeInfo list = link ? link->getSideLightTypeList() : LightTypeInfo{};
    Ui::DDevicePage *ui = p->ui.get();
    // The side-effect frame shows only when the device reports at least one side effect.
    ui->frame_19->hide();
    const QList<QWidget *> all{ui->toolButton_SideStatic, ui->toolButton_SideBreath, ui->toolButton_SideWave,
                               ui->toolButton_SideCollision, ui->toolButton_SideNeon};
    const QMap<int, QWidget *> byId{{0, ui->toolButton_SideStatic},
                                    {1, ui->toolButton_SideBreath},
                                    {2, ui->toolButton_SideWave},
                                    {3, ui->toolButton_SideCollision},
                                    {4, ui->toolButton_SideNeon}};
    setEffectButtons(all, byId, list.lightTypeList);
    if (!list.lightTypeList.isEmpty())
        ui->frame_19->show();
    p->m_colorWheelTool->setSideLightSpeedAndBrightnessMaxNum(list.speedMax, list.brightnessMax);
}

void DevicePageLoad::loadMouseEffectList()
{
    Ui::DDevicePage *ui = p->ui.get();
    ui->frame_19->hide();
    DDeviceKeyboardLink *link = p->m_curDeviceLink;
    const LightTypeInfo around = link ? link->getMouseLightTypeList() : LightTypeInfo{};
    const LightTypeInfo scroll = link ? link->getScrollLightTypeList() : LightTypeInfo{};
    const LightTypeInfo logo = link ? link->getLogoLightTypeList() : LightTypeInfo{};
    // The engine and the colour wheel both receive the three zones' maxima.
    p->m_mouseLightDealMain->setSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax, scroll.speedMax,
                                                         scroll.brightnessMax, logo.speedMax, logo.brightnessMax);
    p->m_colorWheelTool->setMouseAroundSpeedAndBrightnessMaxNum(around.speedMax, around.brightnessMax);
    p->m_colorWheelTool->setMouseScrollSpeedAndBrightnessMaxNum(scroll.speedMax, scroll.brightnessMax);
    p->m_colorWheelTool->setMouseLogoSpeedAndBrightnessMaxNum(logo.speedMax, logo.brightnessMax);

    QList<QWidget *> keyboardButtons;
    for (const DevicePageTables::ButtonEntry &entry : DevicePageTables::keyboardEffectButtons) {
        if (QWidget *w = p->findChild<QWidget *>(QLatin1String(entry.objectName)))
            keyboardButtons.append(w);
    }
    // The around zone reuses the keyboard's effect buttons with its own numbering: id 4 shows
    // Snack here, while for keys it shows Radar. MouseDPI is mapped only here.
    const QMap<int, QWidget *> aroundById{
        {0, ui->toolButton_Static},  {1, ui->toolButton_Breath},   {2, ui->toolButton_Wave},
        {3, ui->toolButton_Neon},    {4, ui->toolButton_Snack},    {5, ui->toolButton_Reactive},
        {6, ui->toolButton_Twinkle}, {7, ui->toolButton_MouseDPI}, {8, ui->toolButton_SpeedRespond}};
    setEffectButtons(keyboardButtons, aroundById, around.lightTypeList);
    // The scroll and logo buttons are reset before the reported scroll effects are shown.
    p->resetScrollLogoEffectButtons();
    const QList<QWidget *> scrollButtons{ui->toolButton_MouseScrollAndLogoStatic, ui->toolButton_MouseScrollAndLogoNeon,
                                         ui->toolButton_MouseScrollAndLogoBreath, ui->toolButton_MouseScrollAndLogoDPI};
    const QMap<int, QWidget *> scrollById{{0, ui->toolButton_MouseScrollAndLogoStatic},
                                          {1, ui->toolButton_MouseScrollAndLogoNeon},
                                          {2, ui->toolButton_MouseScrollAndLogoBreath},
                                          {3, ui->toolButton_MouseScrollAndLogoDPI}};
    setEffectButtons(scrollButtons, scrollById, scroll.lightTypeList);
}
