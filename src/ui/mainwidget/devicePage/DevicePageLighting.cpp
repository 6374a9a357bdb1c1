// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageLighting.h"

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageCustomLights.h"
#include "DevicePageTables.h"
#include "DMouseLightPage.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "LightingCommands.h"
#include "LogCategories.h"
#include "mouseLightDealMain.h"
#include "SaveFailureText.h"
#include "sideLightButtonCustom.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QThread>
#include <QVector>

namespace {

// Effect ids compared with a ledType. kCustomLightEffect shows the custom-light frame and keeps
// the key view on top. kMusicalRhythmEffect starts audio capture. The two mouse ids make the page
// refresh its DPI colours before the effect is applied.
constexpr int kCustomLightEffect = 10;
constexpr int kMusicalRhythmEffect = 100;
constexpr int kMouseAroundDpiEffect = 7;
constexpr int kScrollLogoDpiEffect = 3;
// The custom-light button of the key-effect group.
constexpr int kCustomLightButton = 11;

// Border images of the light switch. setLightSwitchLook picks kLedOnSheet when the light is on.
// showKeyboardLightPage picks kLedOffSheet when the stored switch is non-zero.
const QString kLedOffSheet = QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOff.png);}");
const QString kLedOnSheet = QStringLiteral("QPushButton{border-image:url(:/images/deviceLed/ledOn.png);}");

// Copies the report's bytes into a QByteArray for sendToCurrentDevice. The size is narrowed to int
// to fit QByteArray's constructor.
QByteArray toBytes(const MainHidInterFace::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

// Marks the CustomButton with that object name under page as selected. When no such child exists,
// nothing happens.
void selectButton(QWidget *page, const char *objectName)
{
    if (auto *button = page->findChild<CustomButton *>(QLatin1String(objectName)))
        button->setSelected(true);
}

// True for the two change sources, 2 and 3, that onLightConfigHaveChanged answers with a
// speed-and-brightness update rather than a full light config.
bool isLightOnly(int lightConfigChangedFrom)
{
    return lightConfigChangedFrom == 2 || lightConfigChangedFrom == 3;
}

}  // namespace

// Parented to the page, so Qt deletes it with the page. Every handler reads and writes the page's
// members through p.
DevicePageLighting::DevicePageLighting(DDevicePage *page)
    : QObject(page)
    , p(page)
{
}

// ---- Effect and zone selection ----

void DevicePageLighting::onCurIndexChangedLed(int selIndex)
{
    // selIndex indexes keyEffectIds and keyboardEffectButtons. Anything outside 0..17 is dropped
    // before any state changes.
    if (selIndex < 0 || selIndex >= 18)
        return;
    // A choice made while another main page shows does not mark the lighting as changed.
    if (p->m_mainPageIndex == DDevicePage::kLightingPage)
        p->m_isLightChanged = true;
    p->m_curKeyboardLedIndex = selIndex;
    // All effect buttons are cleared first, so after a failed or skipped effect no button stays
    // selected.
    p->resetKeyboardEffectButtons();
    const DevicePageTables::KeyEffectIds ids = DevicePageTables::keyEffectIds[selIndex];
    // A mouse (deviceType 1) uses the row's mouseAround id and other devices its keyboard id. A
    // negative id means the row has no effect for this device: the index is kept but the buttons
    // stay cleared.
    const int ledType = p->m_curHidStructInfo.deviceType == 1 ? ids.mouseAround : ids.keyboard;
    if (ledType < 0)
        return;
    // The button is selected only when keyBoardLedType accepts the effect. A keyboard whose first
    // record could not be stored is left with no button selected.
    if (keyBoardLedType(ledType))
        selectButton(p, DevicePageTables::keyboardEffectButtons[selIndex].objectName);
}

void DevicePageLighting::onCurIndexChangedSideLed(int selIndex)
{
    if (selIndex < 0 || selIndex >= 5)
        return;
    if (p->m_mainPageIndex == DDevicePage::kLightingPage)
        p->m_isLightChanged = true;
    p->m_curSideLedIndex = selIndex;
    p->resetSideEffectButtons();
    if (keyBoardSideLedType(DevicePageTables::sideEffectIds[selIndex]))
        selectButton(p, DevicePageTables::sideEffectButtons[selIndex].objectName);
}

void DevicePageLighting::onCurIndexChangedScrollAndLogoLed(int selIndex)
{
    if (selIndex < 0 || selIndex >= 4)
        return;
    if (p->m_mainPageIndex == DDevicePage::kLightingPage)
        p->m_isLightChanged = true;
    p->m_curScrollLogoLedIndex = selIndex;
    p->resetScrollLogoEffectButtons();
    mouseScrollOrLogoLedType(selIndex);
    selectButton(p, DevicePageTables::scrollLogoEffectButtons[selIndex].objectName);
}

bool DevicePageLighting::keyBoardLedType(int ledType)
{
    // The watch supplies the reason of a save failure met during setLedType, and the failure text
    // quotes it.
    const SaveFailure::Watch watch;
    const bool held = p->m_colorWheelTool->setLedType(ledType, p->m_ledOpenOrClose);
    if (!held && p->m_curHidStructInfo.deviceType == 0) {
        // The effect's first record could not be added: the keys show the effect the profile holds.
        onSetLightEffectFailed(SaveFailureText::reason(watch.reason()));
        return false;
    }
    // Read after setLedType, so the record carries the new effect's settings.
    const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
    if (p->m_curHidStructInfo.deviceType == 1) {
        // The mouse previews the choice and keeps it for OK to store; that its record could not be
        // added is said now.
        if (!held)
            onSetLightEffectFailed(SaveFailureText::reason(watch.reason()));
        // The DPI effect shows the DPI colours, so they are refreshed before the engine receives
        // the config.
        if (ledType == kMouseAroundDpiEffect)
            p->updateMouseDpiColors();
        if (p->m_curDeviceLink) {
            p->m_curDeviceLink->setMouseAroundLightType(ledType);
            // Light data queued for the old effect is dropped, so it does not reach the device
            // after the switch.
            p->m_curDeviceLink->clearQueuedLightData();
        }
        p->m_mouseLightDealMain->setAroundLightConfig(p->m_colorWheelTool->getColorInfoData());
        return true;
    }
    if (p->m_curDeviceLink) {
        p->m_curDeviceLink->setKeyboardLightType(ledType);
        p->m_curDeviceLink->clearQueuedLightData();
    }
    p->m_lightDealMain->setKeyboardLightConfig(record);
    // Audio capture runs only for the musical rhythm effect. Any other effect stops it and shows
    // the custom-light frame only for the custom effect. Choosing musical rhythm leaves the frame
    // as it was.
    if (ledType == kMusicalRhythmEffect) {
        p->m_lightDealMain->setAudioCaptureRunning(true);
    } else {
        p->m_lightDealMain->setAudioCaptureRunning(false);
        showCustomLightFrame(ledType == kCustomLightEffect);
    }
    // The key view and key image are restacked for the new effect.
    updateKeyboardLayers(ledType);
    return true;
}

// For the side zone, a failed record stops here whatever the device type, and the engine keeps its
// previous side config.
bool DevicePageLighting::keyBoardSideLedType(int ledType)
{
    const SaveFailure::Watch watch;
    if (!p->m_colorWheelTool->setLedType(ledType, p->m_ledOpenOrClose)) {
        onSetLightEffectFailed(SaveFailureText::reason(watch.reason()));
        return false;
    }
    p->m_lightDealMain->setSideLightConfig(p->m_colorWheelTool->getColorInfoData());
    return true;
}

// Called with the scroll/logo button index as ledType. m_curMouseLightZone decides who receives
// it: 1 is scroll, 2 is logo, and any other zone only updates the colour wheel and drops the
// queued data.
void DevicePageLighting::mouseScrollOrLogoLedType(int ledType)
{
    // Refreshed before setLedType so the DPI effect's record is built from current colours.
    if (ledType == kScrollLogoDpiEffect)
        p->updateMouseDpiColors();
    const SaveFailure::Watch watch;
    // As on the mouse's other zone: the choice is previewed and kept for OK; a record that could not
    // be added is said now.
    if (!p->m_colorWheelTool->setLedType(ledType, p->m_ledOpenOrClose))
        onSetLightEffectFailed(SaveFailureText::reason(watch.reason()));
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->clearQueuedLightData();
    const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
    if (p->m_curMouseLightZone == 1) {
        if (p->m_curDeviceLink)
            p->m_curDeviceLink->setMouseScrollLightType(ledType);
        p->m_mouseLightDealMain->setScrollLightConfig(record);
    } else if (p->m_curMouseLightZone == 2) {
        if (p->m_curDeviceLink)
            p->m_curDeviceLink->setMouseLogoLightType(ledType);
        p->m_mouseLightDealMain->setLogoLightConfig(record);
    }
}

// Tells the key view whether custom-light mode is on. The list is reloaded each time the frame is
// shown, so it matches the profile.
void DevicePageLighting::showCustomLightFrame(bool on)
{
    if (p->m_keyboardPage)
        p->m_keyboardPage->setCustomLightMode(on);
    if (on) {
        p->reloadCustomLightList();
        p->ui->frame_CustomLight->show();
    } else {
        p->ui->frame_CustomLight->hide();
    }
}

// Reflects a given effect on the buttons without storing anything. An effect with no button leaves
// all buttons clear and m_curKeyboardLedIndex unchanged.
void DevicePageLighting::onSelectKeyboardLightType(int ledType)
{
    showCustomLightFrame(ledType == kCustomLightEffect);
    p->resetKeyboardEffectButtons();
    const int button = DevicePageTables::keyboardEffectButton(ledType);
    if (button < 0)
        return;
    p->m_curKeyboardLedIndex = button;
    selectButton(p, DevicePageTables::keyboardEffectButtons[button].objectName);
}

void DevicePageLighting::onSelectSideLightType(int ledType)
{
    p->resetSideEffectButtons();
    const int button = DevicePageTables::sideEffectButton(ledType);
    if (button < 0)
        return;
    p->m_curSideLedIndex = button;
    selectButton(p, DevicePageTables::sideEffectButtons[button].objectName);
}

// The mouse around zone shares the keyboard effect buttons. The link learns the type even when no
// button matches.
void DevicePageLighting::onSelectMouseAroundLightType(int ledType)
{
    p->resetKeyboardEffectButtons();
    const int button = DevicePageTables::mouseAroundEffectButton(ledType);
    if (button >= 0)
        selectButton(p, DevicePageTables::keyboardEffectButtons[button].objectName);
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setMouseAroundLightType(ledType);
}

void DevicePageLighting::onSelectScrollOrLogoLightType(int ledType)
{
    p->resetScrollLogoEffectButtons();
    // Scroll/logo ids map one to one onto the four buttons. Any other value leaves them all
    // cleared.
    if (ledType >= 0 && ledType < 4)
        selectButton(p, DevicePageTables::scrollLogoEffectButtons[ledType].objectName);
}

// Cancel returns to the first button of the edited zone: mode 0 is the key zone, any other mode
// the side zone. Index 0 goes through the full handlers, so the effect is applied as if it had
// been clicked.
void DevicePageLighting::onLightCancelSettings(int ledSelMode)
{
    if (ledSelMode == 0)
        onCurIndexChangedLed(0);
    else
        onCurIndexChangedSideLed(0);
}

// Hands the key buttons to the light engine through their KeyLightButtonInterface. Without a key
// view the engine receives an empty list.
void DevicePageLighting::setKeyButtonsToEngine()
{
    QVector<KeyLightButtonInterface *> buttons;
    if (p->m_keyboardPage) {
        const QList<keyboardButCustom *> keys = p->m_keyboardPage->getKeyButtons();
        buttons.reserve(keys.size());
        for (keyboardButCustom *key : keys)
            buttons.append(key);
    }
    p->m_lightDealMain->setKeyButtons(buttons);
}

// Shows a keyboard zone: 0 for keys, any other value for the side. Each zone's effect is read from
// the profile before the colour wheel is set, so the page shows the stored effect rather than an
// unsaved choice; the failure handler relies on this.
void DevicePageLighting::onCurIndexChangedLedSelect(int selIndex)
{
    qCDebug(lcUi) << "------------------------------------ *** onCurIndexChanged_LedSelect *** "
                     "-------------------------------------------";
    p->m_colorWheelTool->setSideLightSelected(selIndex != 0);
    if (p->m_curDeviceItem)
        p->m_lightDealMain->setModelName(p->m_curDeviceItem->getHidName());
    const QByteArray path = p->m_profileXmlPath;
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    Ui::DDevicePage *ui = p->ui.get();
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        setKeyButtonsToEngine();
        // Without an XML interface, the last known m_keyboardLedType is kept.
        if (p->m_xml)
            p->m_keyboardLedType = p->m_xml->getLightUsingIndex(path.constData(), key.constData(), 0);
        if (p->m_curDeviceLink)
            p->m_curDeviceLink->setKeyboardLightType(p->m_keyboardLedType);
        updateKeyboardLayers(p->m_keyboardLedType);
        if (p->m_curDeviceItem) {
            // Key count is looked up by HID name. value() gives 0 for a name missing from the map.
            const int keyNum = DDataManager::getInstance()->getKeyNumMap().value(p->m_curDeviceItem->getHidName());
            p->m_lightDealMain->setKeyNum(keyNum);
            p->m_lightDealMain->setDeviceModel(p->m_curDeviceItem->getFirmwareId());
            p->m_lightDealMain->initMusicalRhythm(keyNum, 11, 30.0, 930.0);
        }
        // The side light is assumed absent and enabled only when the key view has side lights. The
        // engine receives the side buttons either way.
        p->m_lightDealMain->setSideLightPresent(false);
        QList<SideLightButtonInterface *> sideButtons;
        if (p->m_keyboardPage) {
            for (sideLightButtonCustom *button : p->m_keyboardPage->getSideLightButtons())
                sideButtons.append(button);
        }
        if (p->m_keyboardPage && p->m_keyboardPage->isSideLightHave()) {
            p->m_lightDealMain->setSideLightPresent(true);
            p->m_lightDealMain->setSideLightButtons(sideButtons);
            p->m_colorWheelTool->setLedSelMode(1, p->m_sideLedType, p->m_ledOpenOrClose);
            p->m_lightDealMain->setSideLightConfig(p->m_colorWheelTool->getColorInfoData());
        } else {
            p->m_lightDealMain->setSideLightButtons(sideButtons);
        }
        // The key zone is set last, so the colour wheel ends in mode 0 even after the side setup
        // switched it to mode 1.
        p->m_colorWheelTool->setLedSelMode(0, p->m_keyboardLedType, p->m_ledOpenOrClose);
        p->m_lightDealMain->setKeyboardLightConfig(p->m_colorWheelTool->getColorInfoData());
        p->m_lightDealMain->setAudioCaptureRunning(p->m_keyboardLedType == kMusicalRhythmEffect);
        return;
    }
    // Side zone: its stored effect is read before the side page and colour wheel are shown.
    if (p->m_xml)
        p->m_sideLedType = p->m_xml->getLightUsingIndex(path.constData(), key.constData(), 1);
    p->m_lightDealMain->setSideLightPresent(true);
    ui->stackedWidget->setCurrentWidget(ui->page_SideLed);
    p->m_colorWheelTool->setLedSelMode(1, p->m_sideLedType, p->m_ledOpenOrClose);
    p->m_lightDealMain->setSideLightConfig(p->m_colorWheelTool->getColorInfoData());
}

void DevicePageLighting::onSelectMouseLightType(int zone)
{
    // Each call re-reads all three zone effects from the profile (index 0 around, 1 scroll, 2
    // logo) before showing the editor for zone.
    p->m_curMouseLightZone = zone;
    const QByteArray path = p->m_profileXmlPath;
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    if (p->m_xml) {
        p->m_mouseAroundLedType = p->m_xml->getLightUsingIndex(path.constData(), key.constData(), 0);
        p->m_mouseScrollLedType = p->m_xml->getLightUsingIndex(path.constData(), key.constData(), 1);
        p->m_mouseLogoLedType = p->m_xml->getLightUsingIndex(path.constData(), key.constData(), 2);
    }
    // A scroll or logo zone linked to Around is edited on the Around page. Zone values other than
    // 0, 1 and 2 change no page.
    Ui::DDevicePage *ui = p->ui.get();
    // A linked zone is edited through the Around zone.
    if (zone == 0 || (zone == 1 && p->m_isScrollLink) || (zone == 2 && p->m_isLogoLink)) {
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLed);
        p->m_colorWheelTool->setLedSelMode(0, p->m_mouseAroundLedType, p->m_ledOpenOrClose);
        p->m_mouseLightDealMain->setAroundLightConfig(p->m_colorWheelTool->getColorInfoData());
    } else if (zone == 1) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        p->m_colorWheelTool->setLedSelMode(1, p->m_mouseScrollLedType, p->m_ledOpenOrClose);
        p->m_mouseLightDealMain->setScrollLightConfig(p->m_colorWheelTool->getColorInfoData());
    } else if (zone == 2) {
        ui->stackedWidget->setCurrentWidget(ui->page_MouseScrollAndLogo);
        p->m_colorWheelTool->setLedSelMode(2, p->m_mouseLogoLedType, p->m_ledOpenOrClose);
        p->m_mouseLightDealMain->setLogoLightConfig(p->m_colorWheelTool->getColorInfoData());
    }
}

// The key image goes on top only when the device's HID list entry has transparentImg 1 and the
// effect is not the custom light. Otherwise, including for a device missing from the list, the key
// view is on top.
void DevicePageLighting::updateKeyboardLayers(int ledType)
{
    if (!p->m_keyboardPage || !p->m_keyboardImagePage)
        return;
    bool seeThrough = false;
    if (p->m_curDeviceItem) {
        // The map is copied and searched by HID name. A missing name counts as not see-through.
        const QMap<QString, HidListInfo> lists = DDataManager::getInstance()->getHidListInfoMap();
        const auto it = lists.constFind(p->m_curDeviceItem->getHidName());
        seeThrough = it != lists.constEnd() && it->transparentImg == 1;
    }
    // Both lie in one place; the one on top is raised, the other lowered.
    if (seeThrough && ledType != kCustomLightEffect) {
        p->m_keyboardImagePage->raise();
        p->m_keyboardPage->lower();
    } else {
        p->m_keyboardPage->raise();
        p->m_keyboardImagePage->lower();
    }
}

void DevicePageLighting::showKeyboardLightPage()
{
    Ui::DDevicePage *ui = p->ui.get();
    ui->lightOperateFrame->show();
    ui->pushButton_KeyboardLed->setChecked(true);
    p->setAllKeysCustomFlag(false);
    // The colour wheel is bound to the current profile before onCurIndexChangedLedSelect reads
    // from it.
    p->m_colorWheelTool->setCurrentProfile(p->m_profileXmlPath.constData(), p->m_xml, p->m_curProfileIndex);
    ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
    ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomLed);
    if (p->m_keyboardPage) {
        p->m_keyboardPage->setLightMode(true);
        p->m_keyboardPage->showSideLights(true);
    }
    onCurIndexChangedLedSelect(0);
    ui->stackedWidget_Tool->setCurrentWidget(ui->page_LightOffOrOpen);
    ui->frame_7->hide();
    ui->frame_6->setMaximumHeight(100);
    // Set before noticeAudioUnavailable, which speaks only on the lighting page.
    p->m_mainPageIndex = DDevicePage::kLightingPage;
    if (p->m_keyboardPage)
        p->m_keyboardPage->setKeyCustomView(false, false);
    if (p->m_curKeyButton)
        p->m_curKeyButton->setSelected(false, true);
    if (p->m_xml) {
        const QByteArray key = QByteArray::number(p->m_curProfileIndex);
        p->m_ledOpenOrClose = p->m_xml->getLightSwitch(p->m_profileXmlPath.constData(), key.constData());
    }
    // A non-zero stored switch means off: the custom frame hides and the off image shows.
    if (p->m_ledOpenOrClose != 0) {
        ui->frame_Custom->hide();
        ui->pushButton_LightOnOff->setStyleSheet(kLedOffSheet);
    } else {
        ui->frame_Custom->show();
        ui->pushButton_LightOnOff->setStyleSheet(kLedOnSheet);
    }
    noticeAudioUnavailable();
}

void DevicePageLighting::noticeAudioUnavailable()
{
    // The notice appears at most once per object, only on the lighting page, and only while the
    // engine reports capture failing.
    if (m_audioNoticeShown || p->m_mainPageIndex != DDevicePage::kLightingPage
        || !p->m_lightDealMain->isAudioCaptureFailing())
        return;
    m_audioNoticeShown = true;
    p->showNotice(DDevicePage::tr("The sound cannot be captured: Musical Rhythm needs a running sound server."));
}

// ---- Reports ----

void DevicePageLighting::onSendSetKeyboardColorData()
{
    qCDebug(lcUi) << "------------------------ *** Keyboard onSendSetKeyboardColorData *** ------------------------";
    // The wheel's record becomes the key zone's effect. The custom effect goes out through the
    // custom-light path; every other effect goes out as one key-effect report.
    const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
    p->m_keyboardLedType = record.ledType;
    // Sent once the profile holds it (the custom light's keys too: see ColorWheelTool::setPerKeyStore).
    if (record.ledType == kCustomLightEffect) {
        p->m_customLights->sendStoredCustomLight();
        return;
    }
    // While custom-light editing is on, the engine preview also receives the record before it is
    // sent.
    if (p->m_isCustomLightEditing)
        p->m_lightDealMain->setKeyboardLightConfig(record);
    send0x07Cmd(record);
}

void DevicePageLighting::send0x07Cmd(const colorInfoData &colorData)
{
    // The key-effect report is built from the record. A failed send is only logged and the caller
    // is not told.
    if (!p->sendToCurrentDevice(toBytes(LightingCommands::keyEffect(colorData)), false)) {
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
        return;
    }
    qCDebug(lcUi).noquote()
        << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(colorData.ledType);
}

void DevicePageLighting::onSendSetSideColorData()
{
    qCDebug(lcUi) << "------------------------ *** Side onSendSetSideColorData *** ------------------------";
    const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
    p->m_sideLedType = record.ledType;
    // Same as the key zone for the side effect. m_sideLedType follows the record even when the
    // send fails.
    if (!p->sendToCurrentDevice(toBytes(LightingCommands::sideEffect(record)), false)) {
        qCDebug(lcUi) << "USB serial port [Write Side Led] Failed ...";
        return;
    }
    qCDebug(lcUi).noquote()
        << QStringLiteral("USB serial port [Write Side Led] Successful ... ledType:%1").arg(record.ledType);
}

bool DevicePageLighting::writeKeyboardCustomLed(int slot, int packet, const QList<unsigned char> &colors)
{
    // The colour list is copied into contiguous bytes for customLedPacket, which takes a pointer
    // and a length.
    QVector<unsigned char> bytes(colors.begin(), colors.end());
    const MainHidInterFace::Report report =
        LightingCommands::customLedPacket(slot, packet, bytes.constData(), bytes.size());
    if (!p->sendToCurrentDevice(toBytes(report), false)) {
        qCDebug(lcUi) << "USB serial port [Write custom-Led] Failed ...";
        return false;
    }
    return true;
}

void DevicePageLighting::sendCustomLedColors(int slot)
{
    // The colours painted on the 132 cells of the key view, row by row: not the preview's frame of
    // them, which the effect's brightness dims (the device dims them itself by the 0x07 that follows).
    QList<keyboardButCustom *> keys;
    if (p->m_keyboardPage)
        keys = p->m_keyboardPage->getKeyButtons();
    QList<unsigned char> colors;
    int packet = 0;
    // Three bytes per cell, and cells past the key list or without a key are black. A packet goes
    // out after every kCustomLedCellsPerPacket cells, so with P per packet, packet k holds cells
    // k·P through k·P+P−1.
    for (int cell = 0; cell < LightingCommands::kCustomLedCells; ++cell) {
        const QColor color = cell < keys.size() && keys.at(cell) ? keys.at(cell)->paintColor() : QColor(0, 0, 0);
        colors << uchar(color.red()) << uchar(color.green()) << uchar(color.blue());
        if ((cell + 1) % LightingCommands::kCustomLedCellsPerPacket == 0) {
            writeKeyboardCustomLed(slot, packet++, colors);
            colors.clear();
        }
    }
    // The cells left after the last full packet go out under the next packet number.
    writeKeyboardCustomLed(slot, packet, colors);
    // All 0x09 reports are queued before 0x07; the device needs a moment between them.
    QThread::msleep(5);
    const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
    qCDebug(lcUi) << "--------------------------------------- ************ colorData info [colorData.ledType]:"
                  << record.ledType;
    send0x07Cmd(record);
    // The light config is saved only after both the colours and the effect were sent.
    // m_keyboardLedType then follows the record.
    p->m_colorWheelTool->saveLightConfig();
    p->m_keyboardLedType = record.ledType;
}

void DevicePageLighting::onSetLightEffectSuccessful()
{
    // Clears the unsaved-change mark that the effect handlers set while the lighting page shows.
    p->m_isLightChanged = false;
    p->showNotice(DDevicePage::tr("Set light effect successfully"));
}

void DevicePageLighting::onSetLightEffectFailed(const QString &why)
{
    const QString text = SaveFailureText::withReason(DDevicePage::tr("Set light effect failed"), why);
    // During a save requested on the way out, the page state is left untouched and only the text
    // is shown.
    if (p->m_savingLightFromPrompt) {
        // Asked on the way out: the page, the change and the way out stay, and the reason stays
        // readable for as long as it takes.
        p->showNotStoredText(text);
        return;
    }
    // Nothing was sent. The keyboard's zone shows again what the profile holds, which is nothing
    // unsaved; the mouse panel keeps the choice for another try.
    if (p->m_curHidStructInfo.deviceType == 0 && p->m_mainPageIndex == DDevicePage::kLightingPage) {
        // The custom-light row is taken before the zone reload, which may rebuild the list and
        // replace the current item.
        const QString row = p->m_curCustomLightItem ? p->m_curCustomLightItem->getCustomLightIndex() : QString();
        if (p->m_keyboardPage)
            p->m_keyboardPage->clearLightSelection();
        // The zone to reload follows the wheel's mode: 0 reloads the key zone, any other mode the
        // side zone.
        onCurIndexChangedLedSelect(p->m_colorWheelTool->ledSelMode() == 0 ? 0 : 1);
        // The custom light that was edited stays the one shown, as stored.
        if (!p->ui->frame_CustomLight->isHidden())
            p->m_customLights->showStoredRow(row);
        p->clearLightChanged();
    }
    p->showNotStoredText(text);
}

void DevicePageLighting::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    // Pushes a colour-wheel change to the preview engine. Mice are routed by ledSelMode zone (0
    // around, 1 scroll, 2 logo); other modes are ignored.
    const colorInfoData record = p->m_colorWheelTool->getColorInfoData();
    const bool lightOnly = isLightOnly(lightConfigChangedFrom);
    if (p->m_curHidStructInfo.deviceType != 0) {
        mouseLightDealMain *engine = p->m_mouseLightDealMain.get();
        switch (ledSelMode) {
        case 0:
            lightOnly ? engine->setAroundSpeedAndBrightness(record) : engine->setAroundLightConfig(record);
            break;
        case 1:
            lightOnly ? engine->setScrollSpeedAndBrightness(record) : engine->setScrollLightConfig(record);
            break;
        case 2:
            lightOnly ? engine->setLogoSpeedAndBrightness(record) : engine->setLogoLightConfig(record);
            break;
        default:
            break;
        }
        return;
    }
    lightDealMain *engine = p->m_lightDealMain.get();
    // Side and ordinary key changes are previewed only on the lighting page. The custom-light
    // button's changes apply wherever the page is.
    if (ledSelMode != 0) {
        if (p->m_mainPageIndex != DDevicePage::kLightingPage)
            return;
        lightOnly ? engine->setSideSpeedAndBrightness(record) : engine->setSideLightConfig(record);
        return;
    }
    // With the custom-light button chosen, a colour change paints the selected keys rather than
    // reconfiguring the engine. Speed and brightness still go to the engine.
    if (p->m_curKeyboardLedIndex == kCustomLightButton) {
        if (lightOnly)
            engine->setKeyboardSpeedAndBrightness(record);
        else if (p->m_keyboardPage)
            p->m_keyboardPage->setSelectedKeysColor(record.ledModeR, record.ledModeG, record.ledModeB);
        return;
    }
    if (p->m_mainPageIndex != DDevicePage::kLightingPage)
        return;
    lightOnly ? engine->setKeyboardSpeedAndBrightness(record) : engine->setKeyboardLightConfig(record);
}

void DevicePageLighting::setLightSwitchLook(bool on)
{
    // Keeps m_isLightOn and the switch image in step.
    p->m_isLightOn = on;
    p->ui->pushButton_LightOnOff->setStyleSheet(on ? kLedOnSheet : kLedOffSheet);
}

void DevicePageLighting::onLightOpenOrCloseType(int ledOpenOrClose)
{
    // ledOpenOrClose 1 means off; any other value shows the light as on.
    setLightSwitchLook(ledOpenOrClose != 1);
}

void DevicePageLighting::onLightOnOffClicked()
{
    // Without a device the switch would only change the file, and the two would disagree.
    if (!p->hasOpenDevice() || !p->m_xml) {
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    const QByteArray path = p->m_profileXmlPath;
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    // The switch is stored both on the effect record in use and on the profile. The record read
    // here is also the base of the switch report.
    const int usingIndex = p->m_xml->getLightUsingIndex(path.constData(), key.constData(), 0);
    colorInfoData stored{};
    // A profile without that record stops here with no notice.
    if (!p->m_xml->getLightItem(path.constData(), key.constData(), 0, usingIndex, &stored))
        return;
    p->m_ledOpenOrClose = p->m_xml->getLightSwitch(path.constData(), key.constData());
    // Toggles the switch: a stored 0 (on) becomes 1 (off), and any other value becomes 0.
    const int state = p->m_ledOpenOrClose == 0 ? 1 : 0;
    // The switch changes on the page and the device only once the profile holds it; the effect's
    // record and the zone's switch are stored in one save.
    const SaveFailure::Watch watch;
    bool switched = false;
    {
        // Both setters run inside one batch. commit is reached only when both succeed, because &&
        // stops at the first false.
        xmlInterface::Batch batch(p->m_xml);
        switched = p->m_xml->setLightItemSwitch(path.constData(), key.constData(), 0, usingIndex, state)
                   && p->m_xml->setLightSwitch(path.constData(), key.constData(), state) && batch.commit();
    }
    if (!switched) {
        qCWarning(lcUi) << "the light switch could not be stored in" << path;
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    // The page changes only after the save succeeds: the look, the custom frame and
    // m_ledOpenOrClose.
    setLightSwitchLook(state == 0);
    p->ui->frame_Custom->setVisible(state == 0);
    p->m_ledOpenOrClose = state;

    MainHidInterFace::Report report;
    // A mouse gets the mouse switch report, and its light page is disabled or enabled by state.
    // Other devices get the keyboard report.
    if (p->m_curHidStructInfo.deviceType == 1) {
        report = LightingCommands::mouseLightSwitch(stored, state);
        if (p->m_mouseLightPage)
            p->m_mouseLightPage->setLedDisabled(state);
    } else {
        report = LightingCommands::keyboardLightSwitch(stored, state);
    }
    // A failed send is only logged. The stored switch and the page stay as changed.
    if (!p->sendToCurrentDevice(toBytes(report), false)) {
        qCDebug(lcUi) << "USB serial port [Write Led] Failed ...";
        return;
    }
    qCDebug(lcUi).noquote() << QStringLiteral("USB serial port [Write Led] Successful ... ledType:%1").arg(usingIndex);
    p->showNotice(state == 0 ? DDevicePage::tr("Open light successful") : DDevicePage::tr("Close light successful"));
}

void DevicePageLighting::onLightSynchronizeClicked()
{
    QCheckBox *box = p->ui->checkBox_LightSynchronize;
    if (!p->hasOpenDevice() || !p->m_xml) {
        // Nothing changes without a device: the box goes back to what the file says.
        box->setChecked(p->m_synchronizeStatus == 1);
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    const bool mouse = p->m_curHidStructInfo.deviceType == 1;
    DDeviceKeyboardLink *link = p->m_curDeviceLink;
    const SaveFailure::Watch watch;
    // The file is written first, so a failed write leaves the engines and the link untouched.
    if (!p->m_xml->setSynchronizeStatus(p->m_profileXmlPath.constData(), key.constData(), box->isChecked() ? 1 : 0)) {
        // The box shows what the profile holds.
        box->setChecked(p->m_synchronizeStatus == 1);
        p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
        return;
    }
    if (box->isChecked()) {
        p->m_synchronizeStatus = 1;
        // On enable, the LEDs are cleared first; then the link lets light data through and the
        // send thread starts.
        if (mouse)
            p->m_mouseLightDealMain->clearAllLed();
        else
            p->m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
        link->setLightDataEnabled(true);
        if (mouse) {
            p->m_mouseLightDealMain->setLightSynchronize(true);
            p->m_mouseLightDealMain->setHidSendThreadRunning(true);
        } else {
            p->m_lightDealMain->setLightSynchronize(true);
            p->m_lightDealMain->setHidSendThreadRunning(true);
        }
        return;
    }
    p->m_synchronizeStatus = 0;
    // On disable, the link stops accepting data before the send thread and sync stop, and data
    // already queued is dropped last.
    link->setLightDataEnabled(false);
    if (mouse) {
        p->m_mouseLightDealMain->setHidSendThreadRunning(false);
        p->m_mouseLightDealMain->setLightSynchronize(false);
    } else {
        p->m_lightDealMain->setHidSendThreadRunning(false);
        p->m_lightDealMain->setLightSynchronize(false);
    }
    link->dropQueuedLightData();
}
