// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageModes.h"

#include "ArrowWidget.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageKeys.h"
#include "DevicePageOnboard.h"
#include "DevicePageOnboardConfigs.h"
#include "DKeyAssignPage.h"
#include "DMouseLightPage.h"
#include "DOnboardPage.h"
#include "DResetDefaultPage.h"
#include "DSoftKeyboardPage.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "LogCategories.h"
#include "mouseLightDealMain.h"
#include "proFileOperateMenuToolWidget.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QFileInfo>

namespace {

// When the data manager's current app index number equals this value, showWorkModeRow hides the PC
// and on-board row, even for a keyboard that has on-board memory.
constexpr int kHiddenAppIndexNum = 789;
// Each name begins with a slash because enterOnboardMode appends it directly to
// QFileInfo::absolutePath(), which ends without a separator.
const char kOnboardFileName[] = "/brivexOnboardProFile.xml";
const char kOnboardDefaultFileName[] = "/OnboardDefaultProFile.xml";
const char kOnboardFn1FileName[] = "/OnboardFN1ProFile.xml";

}  // namespace

// Parented to the page, so it is destroyed with the page. Every method reads and changes the
// page's ui and fields through p directly.
DevicePageModes::DevicePageModes(DDevicePage *page)
    : QObject(page)
    , p(page)
{
}

void DevicePageModes::showWorkModeRow()
{
    // Both conditions must hold. A device without on-board support, or the app index number
    // kHiddenAppIndexNum, hides the row.
    const bool show =
        p->m_isSupportOnboard && DDataManager::getInstance()->getCurrentAppIndexNum() != kHiddenAppIndexNum;
    p->ui->frame_HidDeviceTypeChang->setVisible(show);
}

// ---- Main page

void DevicePageModes::onCurIndexChangedMainPage(int selIndex)
{
    // Without an open device nothing is switched, and the notice is the only effect.
    if (!p->hasOpenDevice()) {
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    Ui::DDevicePage *ui = p->ui.get();
    ui->frame_6->show();
    ui->frame_Custom->show();
    // A deviceType of 0 takes the keyboard pages and 1 the mouse pages. For any other type, only
    // the two frames above are shown. For a keyboard, index 0 is key assignment and 1 and 2 are
    // both lighting. Any other index changes nothing more.
    const int type = p->m_curHidStructInfo.deviceType;
    if (type == 0) {
        if (selIndex == 0)
            showKeyboardKeyPage();
        else if (selIndex == 1 || selIndex == 2)
            showKeyboardLightPage();
    } else if (type == 1) {
        showMousePage(selIndex);
    }
}

void DevicePageModes::onMainPageButtonClicked(int selIndex)
{
    // Even a click on the lighting panel's own button reloads it from the file.
    if (p->m_mainPageIndex == DDevicePage::kLightingPage && !p->mayLeaveLighting()) {
        // The page keeps the lighting panel when mayLeaveLighting() is false. The LED button is
        // checked again, so the button row still matches the panel that stays.
        p->ui->pushButton_Led->setChecked(true);
        return;
    }
    onCurIndexChangedMainPage(selIndex);
}

void DevicePageModes::showKeyboardKeyPage()
{
    Ui::DDevicePage *ui = p->ui.get();
    // The same key buttons serve both panels. They are put in state 0 here and in state 1 in
    // showKeyboardLightPage.
    p->m_isCustomLightEditing = false;
    if (p->m_keyboardPage) {
        for (keyboardButCustom *button : p->m_keyboardPage->getKeyButtons())
            button->setStateValue(0);
    }
    ui->lightOperateFrame->hide();
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
    if (p->m_keyboardPage) {
        p->m_keyboardPage->setLightMode(false);
        p->m_keyboardPage->showSideLights(false);
    }
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
    ui->pushButton_Performance->setChecked(true);
    ui->frame_7->show();
    ui->frame_6->setMaximumHeight(200);
    // 0 marks the key page. onMainPageButtonClicked and enterOnboardMode read this value before
    // switching.
    p->m_mainPageIndex = 0;
    if (p->m_keyboardPage) {
        p->m_keyboardPage->setCustomLightMode(false);
        p->m_keyboardPage->clearLightSelection();
        p->m_keyboardPage->setKeyCustomView(true, true);
    }
    // In on-board mode (m_workMode 1) the on-board page and the soft keyboard tool are shown. In
    // PC mode, keys with custom assignments are flagged and the custom event list is shown.
    if (p->m_workMode == 1) {
        showWorkModeRow();
        ui->frame_OnboardProfile->show();
        ui->frame_OnboardDownload->show();
        p->updateKeyboardAreaMargins();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
        ui->pushButton_SoftKeyboard->setChecked(true);
        onCurIndexChangedOperate(2);
    } else {
        if (p->m_keyboardPage) {
            const QMap<int, keyboardButCustom *> buttons = p->m_keyboardPage->getKeyButtonMap();
            for (const QString &code : qAsConst(p->m_listCustomKeyCode)) {
                // Codes are looked up by their integer value. A code with no button in the map
                // yields nullptr and is skipped.
                if (keyboardButCustom *button = buttons.value(code.toInt(), nullptr))
                    button->setCustomFlag(true);
            }
        }
        showWorkModeRow();
        ui->stackedWidget_Onboard->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        onCurIndexChangedOperate(1);
        ui->pushButton_CustomList->setChecked(true);
    }
    // The key view lies over the picture in one stacked layout.
    if (p->m_keyboardPage)
        p->m_keyboardPage->raise();
    if (p->m_keyboardImagePage)
        p->m_keyboardImagePage->lower();
}

void DevicePageModes::showKeyboardLightPage()
{
    Ui::DDevicePage *ui = p->ui.get();
    if (p->m_keyboardPage) {
        for (keyboardButCustom *button : p->m_keyboardPage->getKeyButtons())
            button->setStateValue(1);
    }
    // Set after the buttons change state and before the page's own lighting switch runs.
    p->m_isCustomLightEditing = true;
    ui->frame_HidDeviceTypeChang->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    // Clears the unsaved-lighting mark before the panel is loaded, so opening the panel does not
    // itself count as a change.
    p->clearLightChanged();
    // The link supplies the maximum speed and brightness of the keyboard and side lights. Without
    // a link, the page switch happens without sending them.
    if (p->m_curDeviceLink) {
        const LightTypeInfo keys = p->m_curDeviceLink->getKeyboardLightTypeList();
        const LightTypeInfo side = p->m_curDeviceLink->getSideLightTypeList();
        p->onSendKeyboardAndSideLightSpeedAndBrightness(keys.speedMax, keys.brightnessMax, side.speedMax,
                                                        side.brightnessMax);
    }
    p->showKeyboardLightPage();
}

void DevicePageModes::showMousePage(int selIndex)
{
    Ui::DDevicePage *ui = p->ui.get();
    // The work-mode and on-board rows are hidden for a mouse on every main page.
    ui->frame_HidDeviceTypeChang->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    // Index 0 is the button page with the DPI tool. Its frame_6 limit is 240, against 200 for the
    // keyboard key page and 100 for the lighting page.
    if (selIndex == 0) {
        p->m_mainPageIndex = 0;
        ui->lightOperateFrame->hide();
        ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
        ui->frame_7->show();
        ui->frame_6->setMaximumHeight(240);
        return;
    }
    // Only 1 and 2 reach the lighting panel. Any other index returns with just the rows above
    // hidden.
    if (selIndex != 1 && selIndex != 2)
        return;
    p->clearLightChanged();
    ui->lightOperateFrame->show();
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_MouseLight);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    ui->frame_Custom->show();
    ui->pushButton_Led->setChecked(true);
    ui->pushButton_Custom->setChecked(false);
    ui->pushButton_PerformanceChang->setChecked(false);
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);
    // Light index 0 is the around zone, matching zone 0 in the table below. Without an xml
    // interface or a profile path, the around type and the switch keep their previous values.
    if (p->m_xml && !p->m_profileXmlPath.isEmpty()) {
        const char *file = p->m_profileXmlPath.constData();
        const QByteArray key = QByteArray::number(p->m_curProfileIndex);
        p->m_colorWheelTool->setCurrentProfile(file, p->m_xml, p->m_curProfileIndex);
        p->m_mouseAroundLedType = p->m_xml->getLightUsingIndex(file, key.constData(), 0);
        if (p->m_curDeviceLink)
            p->m_curDeviceLink->setMouseAroundLightType(p->m_mouseAroundLedType);
        p->updateMouseDpiColors();
        p->m_ledOpenOrClose = p->m_xml->getLightSwitch(file, key.constData());
    }
    // A switch value of 0 means the lights are on. It shows the ledOn image and, further down,
    // keeps the side panel visible and the light page enabled.
    ui->pushButton_LightOnOff->setStyleSheet(
        p->m_ledOpenOrClose == 0 ? QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}")
                                 : QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}"));
    // Zone numbers as the color wheel and the preview engine use them: 1 scroll, 2 logo, 0 around.
    // Only the around type was just reloaded; the scroll and logo types are the ones the page
    // already holds.
    const struct {
        int zone;
        int ledType;
    } zones[] = {{1, p->m_mouseScrollLedType}, {2, p->m_mouseLogoLedType}, {0, p->m_mouseAroundLedType}};
    // The preview runs what is stored from the first opening on, not only after an effect click.
    mouseLightDealMain *engine = p->m_mouseLightDealMain.get();
    // For each zone, the color wheel is set to that zone and type, and the record it then returns
    // goes to the same zone of the preview engine. Because zone 0 comes last, the color wheel is
    // left on the around zone.
    for (const auto &zone : zones) {
        p->m_colorWheelTool->setLedSelMode(zone.zone, zone.ledType, p->m_ledOpenOrClose);
        const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
        if (zone.zone == 0)
            engine->setAroundLightConfig(record);
        else if (zone.zone == 1)
            engine->setScrollLightConfig(record);
        else
            engine->setLogoLightConfig(record);
    }
    if (p->m_mouseLightPage)
        p->m_mouseLightPage->loadLinkStatus();
    // Set only after the panel is loaded, so this index is never 1 on the path that returned early
    // for an unknown selIndex.
    p->m_mainPageIndex = 1;
    ui->frame_Custom->setVisible(p->m_ledOpenOrClose == 0);
    if (p->m_mouseLightPage)
        p->m_mouseLightPage->setLedDisabled(p->m_ledOpenOrClose);
}

// ---- Tool page

void DevicePageModes::onCurIndexChangedOperate(int selIndex)
{
    Ui::DDevicePage *ui = p->ui.get();
    // The indices are 0 keyboard performance, 1 custom event list, 2 soft keyboard, 3 mouse
    // performance and 4 mouse DPI. Any other index leaves the tool area unchanged.
    switch (selIndex) {
    case 0:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        break;
    case 1:
        // Built anew when it is opened after a change: assignments saved while another tool page
        // showed did not reach it.
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_CustomList);
        p->m_keys->refreshCustomEventList();
        break;
    case 2:
        // What a click on the on-screen keyboard enters: a remap target, a combination, or nothing.
        p->m_softKeyboardPage->setOperateMode(p->m_curKeyPageType == 1 ? 0 : p->m_curKeyPageType == 2 ? 1 : 2);
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
        break;
    case 3:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MousePerformance);
        break;
    case 4:
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        break;
    default:
        break;
    }
}

// ---- Work mode

void DevicePageModes::setKeyOperationsForOnboard(bool onboard)
{
    Ui::DDevicePage *ui = p->ui.get();
    // These seven controls apply only to PC mode. They are hidden when entering on-board mode and
    // shown again when entering PC mode.
    for (QWidget *w :
         {static_cast<QWidget *>(ui->toolButton_Text), static_cast<QWidget *>(ui->toolButton_Disable),
          static_cast<QWidget *>(ui->toolButton_Shortcuts), static_cast<QWidget *>(ui->toolButton_SwitchProfile),
          static_cast<QWidget *>(ui->toolButton_OpenApp), static_cast<QWidget *>(ui->pushButton_Performance),
          static_cast<QWidget *>(ui->pushButton_CustomList)})
        w->setVisible(!onboard);
}

void DevicePageModes::onCurIndexChangedSelMode(int selIndex)
{
    // Either way the key column starts over on Default, with no key: no page keeps the key, file
    // or profile of the other mode.
    p->m_keys->resetKeyPanel();
    // The pair of -1 and "Empty" is the no-key entry of the reset page.
    p->m_resetDefaultPage->setCurrentKey(qMakePair(-1, DDevicePage::tr("Empty")));
    // An index other than 0 or 1 only resets the key panel and the reset page's key.
    if (selIndex == 0)
        enterPcMode();
    else if (selIndex == 1)
        enterOnboardMode();
}

void DevicePageModes::enterPcMode()
{
    Ui::DDevicePage *ui = p->ui.get();
    // -1 means no key is chosen. The mouse code treats it as nothing to send to the device after a
    // save.
    p->m_curKeyDec = -1;
    // The on-board page is deleted on every return to PC mode. Setting the pointer to null makes
    // enterOnboardMode build a new one, with fresh connections, next time.
    delete p->m_onboardPage;
    p->m_onboardPage = nullptr;
    // The handshake mode is true in PC mode and false in on-board mode. Each call is skipped when
    // there is no link.
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setShakeHandsMode(true);
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    p->m_workMode = 0;
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setOnboardMode(0);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    setKeyOperationsForOnboard(false);
    ui->pushButton_CustomList->setChecked(true);
    onCurIndexChangedOperate(1);
    // The on-board configuration's index goes: keys are saved into the PC profile again.
    for (DKeyAssignPage *page : p->m_keys->keyPages())
        page->setProfileIndex(p->m_curProfileIndex);
    if (p->m_keyboardPage)
        p->m_keyboardPage->clearKeySelection();
    // Ends on the main key page. Because m_workMode is now 0, that page takes its PC branch.
    onCurIndexChangedMainPage(0);
}

void DevicePageModes::enterOnboardMode()
{
    Ui::DDevicePage *ui = p->ui.get();
    if (!p->m_isSupportOnboard) {
        // The PC mode button is checked again, so the mode buttons do not show on-board while the
        // page stays in PC mode.
        ui->pushButton_AppMode->setChecked(true);
        p->showNotice(DDevicePage::tr("The device is not support On-board"));
        return;
    }
    ui->label_LogMsg->hide();
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setShakeHandsMode(false);
    // With this value, onCurIndexChangedOperate(2) below puts the soft keyboard in operate mode 2.
    p->m_curKeyPageType = 10;
    p->m_workMode = 1;
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setOnboardMode(1);
    p->m_onboardLayer = 0;

    // The device's HID name is read as Latin-1 and becomes the model of a newly built on-board
    // page.
    const QString model = QString::fromLatin1(p->m_curHidStructInfo.hidName);
    // The page is built once per stay in on-board mode. Without a layout on onboardFrame, it is
    // only parented there, not added to a layout.
    if (!p->m_onboardPage) {
        p->m_onboardPage = new DOnboardPage(ui->onboardFrame);
        if (ui->onboardFrame->layout())
            ui->onboardFrame->layout()->addWidget(p->m_onboardPage);
        p->m_onboardPage->setKeyboardModel(model);
        QObject::connect(p->m_onboardPage, &DOnboardPage::sigKeyboardMouseRightKeyClicked, p,
                         &DDevicePage::onKeyboardMouseRightKeyClicked);
        QObject::connect(p->m_onboardPage, &DOnboardPage::sigKeyboardClicked, p,
                         &DDevicePage::onOnboardKeyboardClicked);
    }
    p->m_onboardPage->clearKeySelection();

    // The on-board files live in the device's own folder, the same one as its profile file.
    const QString folder = QFileInfo(QString::fromLocal8Bit(p->m_profileXmlPath)).absolutePath();
    p->m_onboardXmlPath = (folder + QLatin1String(kOnboardFileName)).toLocal8Bit();
    p->m_onboardDefaultXmlPath = (folder + QLatin1String(kOnboardDefaultFileName)).toLocal8Bit();
    p->m_onboardFn1XmlPath = (folder + QLatin1String(kOnboardFn1FileName)).toLocal8Bit();

    // The first entry makes the files; a later one makes again what an interrupted entry or a lost
    // file left missing, and sets aside (and names) what cannot be used.
    // An entry whose files could not be made shows them as they are, without trying at once again.
    const bool prepared =
        p->m_xml && p->m_onboard->prepareFiles(DDevicePage::tr("Operate failed")) != OnboardFilesSetup::Outcome::Failed;
    p->m_onboardFlag = true;
    p->m_onboard->loadConfigs(prepared);

    // Only with an open device: if the side panel is hidden or the main page is not the key page,
    // the panel comes back on key customisation.
    if ((ui->frame_Custom->isHidden() || p->m_mainPageIndex != 0) && p->hasOpenDevice()) {
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
    }
    ui->stackedWidget_Onboard->show();
    ui->frame_OnboardProfile->show();
    ui->frame_OnboardDownload->show();
    p->updateKeyboardAreaMargins();
    ui->stackedWidget_Onboard->setCurrentWidget(ui->page_OnboardOperate);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_Onboard);
    ui->pushButton_Default->setChecked(true);
    setKeyOperationsForOnboard(true);
    ui->pushButton_SoftKeyboard->setChecked(true);
    onCurIndexChangedOperate(2);
}

// ---- Side panel and popup

void DevicePageModes::closeKeyCustom()
{
    Ui::DDevicePage *ui = p->ui.get();
    // Hiding the side panel also returns the tool area to the device type's first page: DPI config
    // for a mouse (type 1), and performance for anything else.
    ui->frame_Custom->hide();
    if (p->m_curHidStructInfo.deviceType == 1) {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
        ui->pushButton_MouseDpiConfig->setChecked(true);
    } else {
        ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
        ui->pushButton_Performance->setChecked(true);
    }
    // In on-board mode the keyboard area's margins depend on whether the side panel shows, so they
    // are recomputed after hiding it.
    if (p->m_workMode == 1)
        p->updateKeyboardAreaMargins();
}

void DevicePageModes::closeSidePanel()
{
    p->ui->frame_Custom->hide();
    if (p->m_workMode == 1)
        p->updateKeyboardAreaMargins();
}

void DevicePageModes::showMoreOperations()
{
    // Any earlier popup is deleted first, so repeated clicks replace the popup instead of stacking
    // them. If there is none, deleting the null pointer does nothing.
    delete p->m_menuPopup.data();
    auto *menu = new proFileOperateMenuToolWidget;
    menu->setWindowOpacity(1);
    p->m_menuPopup = new ArrowWidget(ArrowWidget::ArrowUp);
    p->m_menuPopup->setSize(240, 220);
    p->m_menuPopup->setArrowX(113);
    p->m_menuPopup->setContentWidget(menu);
    const QWidget *button = p->ui->pushButton_MoreOperate;
    // The anchor is the button's horizontal middle, 10 px above its bottom edge, in screen
    // coordinates. Moving by (120, 10) puts the 240 px wide popup's centre on that middle.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 10));
    p->m_menuPopup->move(anchor - QPoint(120, 10));
    p->m_menuPopup->show();
    p->m_menuPopup->activateWindow();
}
