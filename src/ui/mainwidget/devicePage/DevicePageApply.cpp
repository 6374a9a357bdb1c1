// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageApply.h"

#include "ColorWheelTool.h"
#include "DDevicePage.h"
#include "DevicePageKeys.h"
#include "DKeyAssignPage.h"
#include "DmouseConfigView.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "lightDealMain.h"
#include "RecordText.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QFileInfo>
#include <QSignalBlocker>

namespace {

// Main page index that onCurIndexChangedMainPage is sent to return the page to key assignment
// after the lighting page was shown.
constexpr int kKeyAssignPage = 0;
constexpr int kMusicalRhythmEffect = 100;
constexpr int kCustomLightEffect = 10;
constexpr int kMusicalRhythmButton = 14;

}  // namespace

// Parented to the page, so Qt deletes this object with it; the keys helper is only stored, not
// parented here.
DevicePageApply::DevicePageApply(DDevicePage *page, DevicePageKeys *keys)
    : QObject(page)
    , p(page)
    , m_keys(keys)
{
}

void DevicePageApply::applyKeyboardProfile(int profileIndex)
{
    Ui::DDevicePage *ui = p->ui.get();
    // The index is recorded before the file check, so the page takes this profile even when
    // nothing can be loaded from it.
    p->m_curProfileIndex = profileIndex;
    // The marks of the profile (or device) shown before go first, even when this profile's file
    // cannot be read: its keys are then unknown, not those of another.
    m_keys->setAllKeysCustomFlag(false);
    p->m_listCustomKeyCode.clear();
    xmlInterface *xml = p->m_xml;
    // With no xml interface or no profile file, the page keeps cleared marks and an empty code
    // list, and the shown name and lighting stay unchanged.
    if (!xml || !QFileInfo::exists(QString::fromLocal8Bit(p->m_profileXmlPath)))
        return;
    const char *file = p->m_profileXmlPath.constData();
    // The profile's key in the file is its decimal index, e.g. profile 3 is looked up as "3".
    const QByteArray key = QByteArray::number(profileIndex);

    QStringList codes;
    xml->getKeyMapCodes(file, key.constData(), &codes);
    // Keys are drawn as custom only on main pages 0 and 2; on other pages the codes are still
    // collected into the list.
    const bool marking = p->m_mainPageIndex == 0 || p->m_mainPageIndex == 2;
    for (const QString &code : qAsConst(codes)) {
        // A code listed twice in the file is kept and marked once.
        if (p->m_listCustomKeyCode.contains(code))
            continue;
        p->m_listCustomKeyCode.append(code);
        if (marking)
            m_keys->markKey(code.toInt(), true);
    }
    ProfileConfigInfo profile;
    xml->getProfileInfo(file, key.constData(), &profile);
    p->m_strCurProfileName = QString::fromUtf8(recordText(profile.name));
    ui->label_currentProfileName->setText(p->m_strCurProfileName);
    m_keys->markCustomEventListStale();
    m_keys->refreshCustomEventList();

    // Every key page gets the new index before any of them loads, and the reset-default page gets
    // the index but loads no custom keys.
    for (DKeyAssignPage *page : m_keys->keyPages())
        page->setProfileIndex(profileIndex);
    p->m_performancePage->setProfileIndex(profileIndex);
    for (DKeyAssignPage *page : m_keys->keyPages()) {
        if (page != p->m_resetDefaultPage)
            page->loadCustomKeyInfo();
    }
    p->m_performancePage->loadFunctionSetting();

    // The keys' lighting.
    p->m_keyboardLedType = xml->getLightUsingIndex(file, key.constData(), 0);
    colorInfoData light;
    if (xml->getLightItem(file, key.constData(), 0, p->m_keyboardLedType, &light)) {
        p->m_colorWheelTool->setColorInfoData(light);
        if (p->m_keyboardLedType == kMusicalRhythmEffect) {
            // Unless main page 2 is current, the page visits lighting and returns to key
            // assignment before the rhythm button is selected.
            if (p->m_mainPageIndex != 2) {
                p->onCurIndexChangedMainPage(DDevicePage::kLightingPage);
                p->onCurIndexChangedMainPage(kKeyAssignPage);
            }
            ui->checkBox_LightSynchronize->setChecked(true);
            p->onCurIndexChanged_Led(kMusicalRhythmButton);
            p->on_checkBox_LightSynchronize_clicked();
            ui->toolButton_MusicalRhythm->setSelected(true);
        } else {
            // For the custom effect the light list is rebuilt from this profile before the colours
            // are sent.
            if (p->m_keyboardLedType == kCustomLightEffect)
                p->reloadCustomLightList();
            // Any effect other than the rhythm one stops audio capture first.
            p->m_lightDealMain->setAudioCaptureRunning(false);
            p->onSendSetKeyboardColorData();
            p->m_synchronizeStatus = xml->getSynchronizeStatus(file, key.constData());
            ui->checkBox_LightSynchronize->setChecked(p->m_synchronizeStatus == 1);
            p->on_checkBox_LightSynchronize_clicked();
        }
        p->updateKeyboardLayers(p->m_keyboardLedType);
    }
    // The side strip.
    p->m_sideLedType = xml->getLightUsingIndex(file, key.constData(), 1);
    // The colour wheel holds one light at a time, so each zone's data is set into it just before
    // that zone is sent.
    if (xml->getLightItem(file, key.constData(), 1, p->m_sideLedType, &light)) {
        p->m_colorWheelTool->setColorInfoData(light);
        p->onSendSetSideColorData();
    }
    p->m_colorWheelTool->clearCustomColors();
}

// Mouse counterpart of applyKeyboardProfile: key texts, configuration, report rate and three light
// zones come from the same profile file.
void DevicePageApply::applyMouseProfile(int profileIndex)
{
    Ui::DDevicePage *ui = p->ui.get();
    p->m_curProfileIndex = profileIndex;
    // The mouse page may be absent; its texts are reset before the file check, so a missing file
    // leaves them blank.
    if (p->m_mousePage)
        p->m_mousePage->resetAllKeyText();
    p->m_listCustomKeyCode.clear();
    xmlInterface *xml = p->m_xml;
    if (!xml || !QFileInfo::exists(QString::fromLocal8Bit(p->m_profileXmlPath)))
        return;
    const char *file = p->m_profileXmlPath.constData();
    const QByteArray key = QByteArray::number(profileIndex);

    QStringList codes;
    xml->getKeyMapCodes(file, key.constData(), &codes);
    for (const QString &code : qAsConst(codes)) {
        const CustomKeyInfo info = m_keys->readKey(p->m_profileXmlPath, profileIndex, code.toInt());
        if (!p->m_listCustomKeyCode.contains(code))
            p->m_listCustomKeyCode.append(code);
        // A key record whose code reads "-1" is still listed as custom but is not shown on the
        // mouse page.
        if (recordText(info.keyCode) != "-1" && p->m_mousePage)
            p->m_mousePage->showKeyInfo(code.toInt(), info);
    }
    ProfileConfigInfo profile;
    xml->getProfileInfo(file, key.constData(), &profile);
    p->m_strCurProfileName = QString::fromUtf8(recordText(profile.name));
    ui->label_currentProfileName->setText(p->m_strCurProfileName);

    for (DKeyAssignPage *page : m_keys->keyPages())
        page->setProfileIndex(profileIndex);
    p->m_mousePerformanceView->setProfileIndex(profileIndex);
    p->m_mouseConfigView->setProfileIndex(profileIndex);
    p->m_mouseConfigView->loadProfileConfig();
    for (DKeyAssignPage *page : m_keys->keyPages()) {
        if (page != p->m_resetDefaultPage)
            page->loadCustomKeyInfo();
    }

    // A hand-edited step reads as the default; the slider follows without a report of its own,
    // and the mouse gets the step once.
    const QByteArray stored = QByteArray::number(xml->getFeature(file, key.constData(), 0));
    const int rate = DMousePerformanceView::rateStepFromSetting(stored.constData());
    {
        // The blocker keeps the view from reporting this change, so the rate handler below runs
        // exactly once for it.
        const QSignalBlocker quiet(p->m_mousePerformanceView);
        p->m_mousePerformanceView->setRateIndex(rate);
    }
    p->onCurIndexChanged_MouseRateNumIndex(rate);

    // Zones 0, 1 and 2 store their types in the around, scroll and logo fields in that order.
    int *ledTypes[] = {&p->m_mouseAroundLedType, &p->m_mouseScrollLedType, &p->m_mouseLogoLedType};
    for (int zone = 0; zone < 3; ++zone) {
        *ledTypes[zone] = xml->getLightUsingIndex(file, key.constData(), zone);
        colorInfoData light;
        if (xml->getLightItem(file, key.constData(), zone, *ledTypes[zone], &light)) {
            p->m_colorWheelTool->setColorInfoData(light);
            // setMouseLightConfig works from the colour wheel, so the zone's data must be set into
            // it first.
            p->setMouseLightConfig(zone);
        }
    }
    p->m_colorWheelTool->clearCustomColors();
    // The synchronize state is read and applied once, after every zone has been sent.
    p->m_synchronizeStatus = xml->getSynchronizeStatus(file, key.constData());
    ui->checkBox_LightSynchronize->setChecked(p->m_synchronizeStatus == 1);
    p->on_checkBox_LightSynchronize_clicked();
}
