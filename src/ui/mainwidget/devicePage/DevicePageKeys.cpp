// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageKeys.h"

#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DChangeKeyPage.h"
#include "DChangProfilePage.h"
#include "DCustomEventListPage.h"
#include "DCustomEventWidget.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageOnboard.h"
#include "DevicePageTables.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DMacroCmdPage.h"
#include "DmouseConfigView.h"
#include "DMouseKeyPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DMultimediaPage.h"
#include "DOnboardPage.h"
#include "DPerformancePage.h"
#include "DResetDefaultPage.h"
#include "DSoftKeyboardPage.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "LogCategories.h"
#include "OnboardConfigFiles.h"
#include "RecordText.h"
#include "SaveFailureText.h"
#include "SoftKeyboardButCustom.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// The main-page index of the key-assignment page; showSidePanel reopens the key panel whenever
// another main page is shown.
constexpr int kKeyAssignPage = 0;
// Operation ids run from 0 to 10 and index keyPages and kPageTypes alike, and onCurIndexChangedKey
// uses the same id for the operation button table, so all of them must keep this count and order.
constexpr int kOperationCount = 11;
// The Value of an on-board record whose key switches to the FN1 layer; clearOtherLayerFn1 and
// updateOnboardKey compare against it.
constexpr int kFn1LayerValue = -20;
// The key whose caption onKeyboardClicked rebuilds, since double quotes are stripped from every
// caption.
constexpr int kQuoteKey = 52;
// Operation id -> page type shown in the key-operation area.
constexpr int kPageTypes[kOperationCount] = {10, 0, 1, 4, 6, 5, 3, 2, 8, 9, 7};
// Operations that exist in on-board mode.
bool onboardOperation(int operation)
{
    // Reset, macro, remap, mouse, multimedia and combination: the same six ids that
    // onCurIndexChangedKey hands the on-board flag to.
    return operation == 0 || operation == 1 || operation == 2 || operation == 3 || operation == 6 || operation == 7;
}

// A mouse button's untranslated caption and the key code its record is stored under.
struct MouseButton {
    const char *name;
    int code;
};
// Indexed by the selection index onMouseButtonClicked receives; Forward_L and Forward_R share code
// 16, and Backward_L and Backward_R share 8, so each pair reads and shows the same record.
const MouseButton kMouseButtons[] = {
    {QT_TRANSLATE_NOOP("DDevicePage", "Left Click"), 1},  {QT_TRANSLATE_NOOP("DDevicePage", "Dpi Loop"), 32},
    {QT_TRANSLATE_NOOP("DDevicePage", "Forward_L"), 16},  {QT_TRANSLATE_NOOP("DDevicePage", "Backward_L"), 8},
    {QT_TRANSLATE_NOOP("DDevicePage", "Right Click"), 2}, {QT_TRANSLATE_NOOP("DDevicePage", "Center Click"), 4},
    {QT_TRANSLATE_NOOP("DDevicePage", "Forward_R"), 16},  {QT_TRANSLATE_NOOP("DDevicePage", "Backward_R"), 8},
};

// Reads one key's record in one profile of a file. keyCode and operateType start as "-1", so a
// null xml interface or a missing file yields a record that hasRecord reports as absent.
CustomKeyInfo readRecord(xmlInterface *xml, const QByteArray &file, int profileIndex, int keyCode)
{
    CustomKeyInfo info;
    setRecordText(info.keyCode, "-1");
    setRecordText(info.operateType, "-1");
    if (xml && QFileInfo::exists(QString::fromLocal8Bit(file)))
        xml->getKeyMapItems(file.constData(), QByteArray::number(profileIndex).constData(),
                            QByteArray::number(keyCode).constData(), &info);
    return info;
}

bool hasRecord(const CustomKeyInfo &info)
{
    // A record counts as present once its keyCode text is anything but the "-1" that readRecord
    // seeds.
    return recordText(info.keyCode) != "-1";
}

// Parses a fixed-width text field of a record with surrounding blanks trimmed; text that is not a
// number gives fallback, so " 5" gives 5 and an empty field gives fallback.
int recordNumber(const char *field, std::size_t width, int fallback)
{
    bool ok = false;
    const int value = recordText(field, width).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

// Parented to the page, so it is deleted with it.
DevicePageKeys::DevicePageKeys(DDevicePage *page)
    : QObject(page)
    , p(page)
{
}

// Maps a record's stored operateType to the operation id used by keyPages. For example, type 0
// (remap) gives 2, the change-key page, and type 7 (profile switch) gives 10, the profile page.
// Types outside 0..9 give -1, which callers treat as no operation.
int DevicePageKeys::operationForType(int operateType)
{
    // operateType 0 remap, 1 macro, 2 combination, 3 multimedia, 4 mouse, 5 disable, 6 text,
    // 7 profile switch, 8 program, 9 shortcut.
    static constexpr int kOperations[] = {2, 1, 7, 6, 3, 5, 4, 10, 8, 9};
    if (operateType < 0 || operateType >= int(std::size(kOperations)))
        return -1;
    return kOperations[operateType];
}

// Out-of-range ids give -1. For example, operation 2 gives page type 1, which relayEnteredKey
// sends to the change-key page, and operation 7 gives 2, the combination page.
int DevicePageKeys::pageTypeForOperation(int operation)
{
    return operation >= 0 && operation < kOperationCount ? kPageTypes[operation] : -1;
}

// The list order is the operation id: entry 0 is the reset page, 1 macro, 2 remap, 3 mouse, 7
// combination and 10 profile switch.
QList<DKeyAssignPage *> DevicePageKeys::keyPages() const
{
    return {p->m_resetDefaultPage, p->m_macroCmdPage,   p->m_changeKeyPage,   p->m_mouseKeyPage,
            p->m_keyWithTextPage,  p->m_keyDisablePage, p->m_multimediaPage,  p->m_keyCombinationPage,
            p->m_keyWithAppPage,   p->m_hotKeyPage,     p->m_changProfilePage};
}

// Builds the eleven key pages into their stacked-widget pages and wires each to the page; the
// page's key-page pointers are set only here, so keyPages, resetKeyPanel and onCurIndexChangedKey
// rely on it having run.
void DevicePageKeys::createKeyPages()
{
    Ui::DDevicePage *ui = p->ui.get();
    p->m_resetDefaultPage = new DResetDefaultPage(ui->page_Default);
    ui->verticalLayout_7->addWidget(p->m_resetDefaultPage);
    p->m_macroCmdPage = new DMacroCmdPage(ui->page_Macro);
    ui->verticalLayout_16->addWidget(p->m_macroCmdPage);
    p->m_changeKeyPage = new DChangeKeyPage(ui->page_RemapKey);
    ui->verticalLayout_17->addWidget(p->m_changeKeyPage);
    p->m_mouseKeyPage = new DMouseKeyPage(ui->page_Mouse);
    ui->verticalLayout_18->addWidget(p->m_mouseKeyPage);
    p->m_keyWithTextPage = new DKeyWithTextPage(ui->page_Text);
    ui->verticalLayout_8->addWidget(p->m_keyWithTextPage);
    p->m_keyDisablePage = new DKeyDisablePage(ui->page_Disable);
    ui->verticalLayout_19->addWidget(p->m_keyDisablePage);
    p->m_multimediaPage = new DMultimediaPage(ui->page_Multimedia);
    ui->verticalLayout_20->addWidget(p->m_multimediaPage);
    p->m_keyCombinationPage = new DKeyCombinationPage(ui->page_CombinationKey);
    ui->verticalLayout_24->addWidget(p->m_keyCombinationPage);
    p->m_keyWithAppPage = new DKeyWithAppPage(ui->page_OpenApp);
    ui->verticalLayout_21->addWidget(p->m_keyWithAppPage);
    p->m_hotKeyPage = new DHotKeyPage(ui->page_Shortcuts);
    ui->verticalLayout_23->addWidget(p->m_hotKeyPage);
    p->m_changProfilePage = new DChangProfilePage(ui->page_SwitchProfile);
    ui->verticalLayout_22->addWidget(p->m_changProfilePage);

    for (DKeyAssignPage *page : keyPages()) {
        // A save into an on-board layer looks at the on-board files first, as every on-board write does.
        page->setWriteCheck([this](const QByteArray &file) {
            // With no on-board helper every write is allowed; otherwise mayWrite decides, and it
            // is passed the failure caption.
            return !p->m_onboard || p->m_onboard->mayWrite(file, DDevicePage::tr("Operate failed"));
        });
        // One FN1 key: a key of the on-board layer shown that is given something else no longer
        // switches to the FN1 layer in the other layer either, in the same save.
        page->setSavedWith([this](const QByteArray &file, int keyCode) { return clearOtherLayerFn1(file, keyCode); });
        connect(page, &DKeyAssignPage::sigClickedCancel, p, &DDevicePage::onClickedCancel);
        // A save reaches the captions, the mouse and the toast only when it is the shown key's.
        connect(page, &DKeyAssignPage::sigCustomKeyInfoSaveSuccessful, p, [this, page] {
            // A save of some other key or file still shows a failure notice, so the captions never
            // claim a change to the key on screen.
            if (isSaveOfShownKey(page)) {
                p->onCustomKeyInfoSaveSuccessful();
                return;
            }
            qCWarning(lcUi) << "A key page saved key" << page->currentKeyCode() << "in"
                            << QFile::decodeName(page->profileFile()) << "which is not the key shown";
            p->showNotice(DDevicePage::tr("Operate failed"));
        });
        connect(page, &DKeyAssignPage::sigCustomKeyInfoSaveFailed, p, [this, page] {
            p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), page->saveFailure()));
        });
        connect(page, &DKeyAssignPage::sigNoKeyChosen, p,
                [this] { p->showNotice(DDevicePage::tr("Please select one Key first!")); });
        // The reset page's update goes to onKeyboardAlreadyLoad, which unmarks the key; every
        // other page's update goes to onShoudUpdateKeyboard, which marks it.
        const bool reset = page == p->m_resetDefaultPage;
        connect(page, &DKeyAssignPage::sigShoudUpdateKeyboard, p, [this, page, reset](int keyDec) {
            // Updates for a key that is no longer shown are dropped, as with the save signal.
            if (!isSaveOfShownKey(page))
                return;
            if (reset)
                p->onKeyboardAlreadyLoad(keyDec);
            else
                p->onShoudUpdateKeyboard(keyDec);
        });
    }
    // The remap and combination pages share one focus slot; their key edits are the ones
    // relayEnteredKey feeds.
    connect(p->m_changeKeyPage, &DChangeKeyPage::sigChangKeyOrCombinationKeyFocusIn, p,
            &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(p->m_keyCombinationPage, &DKeyCombinationPage::sigChangKeyOrCombinationKeyFocusIn, p,
            &DDevicePage::onChangKeyOrCombinationKeyFocusIn);
    connect(p->m_keyCombinationPage, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset, p,
            &DDevicePage::onSoftKeyboardClickedKeyReset);
    connect(p->m_keyCombinationPage, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault, p,
            &DDevicePage::onResetSoftKeyStatusToDefault);

    // The performance page is outside keyPages: it gets no write check, no FN1 clean-up and no
    // shown-key filter, only its failure text.
    p->m_performancePage = new DPerformancePage(ui->page_Performance);
    ui->horizontalLayout_8->addWidget(p->m_performancePage);
    connect(p->m_performancePage, &DPerformancePage::sigResetoreCurrentProfile, p,
            &DDevicePage::onResetoreCurrentProfile);
    connect(p->m_performancePage, &DKeyAssignPage::sigCustomKeyInfoSaveFailed, p, [this] {
        p->showNotStoredText(
            SaveFailureText::withReason(DDevicePage::tr("Operate failed"), p->m_performancePage->saveFailure()));
    });
    p->m_customEventListPage = new DCustomEventListPage(ui->page_CustomList);
    ui->horizontalLayout_9->addWidget(p->m_customEventListPage);
    connect(p->m_customEventListPage, &DCustomEventListPage::sigCustomEventItemMouseClicked, p,
            &DDevicePage::onKeyboardClicked);
    p->m_softKeyboardPage = new DSoftKeyboardPage(ui->page_SoftKeyboard);
    ui->horizontalLayout_14->addWidget(p->m_softKeyboardPage);
    connect(p->m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardAlreadyLoad, p,
            &DDevicePage::onSoftKeyboardAlreadyLoad);
    connect(p->m_softKeyboardPage, &DSoftKeyboardPage::sigSoftKeyboardClicked, p, &DDevicePage::onSoftKeyboardClicked);
    // Loaded after its signals are connected, so a load signal it emits at once still reaches the
    // page.
    p->m_softKeyboardPage->loadKeyboardInfo();
}

// Forgets the chosen key and points every key page at the current profile files and profile index.
// It then shows the reset page as operation 0, with page type kPageTypes[0].
void DevicePageKeys::resetKeyPanel()
{
    Ui::DDevicePage *ui = p->ui.get();
    p->m_curKeyDec = -1;
    p->m_curKeyCharacter.clear();
    for (DKeyAssignPage *page : keyPages()) {
        page->setCurrentKey(qMakePair(-1, QString()));
        page->setFilePaths(p->m_macroXmlPath.constData(), p->m_profileXmlPath.constData());
        page->setProfileIndex(p->m_curProfileIndex);
    }
    p->resetKeyOperationButtons();
    p->m_curKeyPageType = kPageTypes[0];
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);
    ui->toolButton_Default->setSelected(true);
}

// Whether a key page's save belongs to the key and file now shown, so that a save for an earlier
// key, profile or device does not update the captions.
bool DevicePageKeys::isSaveOfShownKey(const DKeyAssignPage *page) const
{
    // In on-board mode the key and file come from the shown on-board layer, and the profile index
    // is not compared.
    const bool onboard = p->m_workMode == 1;
    const int keyDec = onboard ? p->m_curOnboardKeyDec : p->m_curKeyDec;
    const QByteArray file = onboard ? currentLayerFile() : p->m_profileXmlPath;
    if (!page || keyDec == -1 || page->currentKeyCode() != keyDec || file.isEmpty() || page->profileFile() != file)
        return false;
    if (onboard)
        return true;
    if (page->profileIndex() != p->m_curProfileIndex)
        return false;
    // In profile mode the key must have a record after the save; the reset page is accepted
    // without one.
    return page == p->m_resetDefaultPage || hasRecord(readRecord(p->m_xml, file, p->m_curProfileIndex, keyDec));
}

// ---- Choosing a key

void DevicePageKeys::showSidePanel()
{
    Ui::DDevicePage *ui = p->ui.get();
    // Opens the key panel only when it is hidden or another main page is shown, and only with a
    // device open; otherwise the panel is left as it is.
    if ((ui->frame_Custom->isHidden() || p->m_mainPageIndex != kKeyAssignPage) && p->hasOpenDevice()) {
        ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_CustomKey);
        ui->frame_Custom->show();
        ui->pushButton_Custom->setChecked(true);
        ui->pushButton_Led->setChecked(false);
        ui->pushButton_PerformanceChang->setChecked(false);
    }
}

void DevicePageKeys::onKeyboardClicked(int keyDec, const QString &keyCharacter)
{
    // Double quotes are stripped from the caption, then kQuoteKey gets a caption that carries both
    // quote marks.
    QString caption = keyCharacter;
    caption.remove(QLatin1Char('"'));
    if (keyDec == kQuoteKey)
        caption = QStringLiteral("' \"");
    // The key is remembered even when the profile file does not exist, so its keyboard button
    // below is still selected.
    p->m_curKeyDec = keyDec;
    p->m_curKeyCharacter = caption;

    if (p->m_xml && QFileInfo::exists(QString::fromLocal8Bit(p->m_profileXmlPath))) {
        const CustomKeyInfo info = readRecord(p->m_xml, p->m_profileXmlPath, p->m_curProfileIndex, keyDec);
        // A key with no record shows the reset page; a record whose type maps to no operation (-1)
        // leaves the shown operation unchanged.
        if (!hasRecord(info)) {
            onCurIndexChangedKey(0);
        } else {
            const int operation = operationForType(recordNumber(info.operateType, sizeof info.operateType, -1));
            if (operation >= 0)
                onCurIndexChangedKey(operation);
        }
        showSidePanel();
    }

    // The previous button is deselected first; if the new key has no button in the keyboard map,
    // none stays selected.
    if (p->m_curKeyButton) {
        p->m_curKeyButton->setSelected(false, true);
        p->m_curKeyButton = nullptr;
    }
    if (p->m_keyboardPage) {
        if (keyboardButCustom *button = p->m_keyboardPage->getKeyButtonMap().value(keyDec, nullptr)) {
            button->setSelected(true, true);
            p->m_curKeyButton = button;
        }
    }
    if (p->m_workMode == 1)
        p->updateKeyboardAreaMargins();
}

void DevicePageKeys::onMouseButtonClicked(int selIndex)
{
    // selIndex indexes kMouseButtons, 0 to 7.
    if (selIndex < 0 || selIndex >= int(std::size(kMouseButtons))) {
        qCWarning(lcUi) << "mouse button" << selIndex << "does not exist";
        return;
    }
    p->m_curMouseButtonIndex = selIndex;
    p->m_strCurMouseKeyName = DDevicePage::tr(kMouseButtons[selIndex].name);
    p->m_curMouseKeyCode = kMouseButtons[selIndex].code;
    p->m_curKeyCharacter = p->m_strCurMouseKeyName;
    // The button's code becomes the current key, so readRecord and the key pages treat it like a
    // keyboard key.
    p->m_curKeyDec = p->m_curMouseKeyCode;

    const CustomKeyInfo info = readRecord(p->m_xml, p->m_profileXmlPath, p->m_curProfileIndex, p->m_curKeyDec);
    // Unlike a keyboard key, an unknown operation type falls back to the reset page, and the panel
    // opens even without a profile file, since readRecord then reports no record.
    const int operation =
        hasRecord(info) ? operationForType(recordNumber(info.operateType, sizeof info.operateType, -1)) : 0;
    onCurIndexChangedKey(operation >= 0 ? operation : 0);
    showSidePanel();
}

// ---- Showing a key operation

void DevicePageKeys::onCurIndexChangedKey(int selIndex)
{
    // Shows the page of operation selIndex for the current key. It picks the tool page beside it,
    // marks the operation button, and gives the key page the interfaces, key, files and mode
    // before the page loads the key's record.
    Ui::DDevicePage *ui = p->ui.get();
    if (!p->hasOpenDevice()) {
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    const bool onboard = p->m_workMode == 1;
    const int keyDec = onboard ? p->m_curOnboardKeyDec : p->m_curKeyDec;
    if (keyDec == -1) {
        p->showNotice(DDevicePage::tr("Please select one Key first!"));
        return;
    }
    // Ids out of range are ignored without a notice, after both notice checks have passed.
    if (selIndex < 0 || selIndex >= kOperationCount)
        return;
    if (!onboard) {
        // In profile mode remap (2) and combination (7) bring up the soft keyboard; otherwise a
        // mouse shows its DPI page and a keyboard shows the list of customized keys.
        if (selIndex == 2 || selIndex == 7) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_SoftKeyboard);
            ui->pushButton_SoftKeyboard->setChecked(true);
        } else if (p->m_curHidStructInfo.deviceType == 1) {
            ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
            ui->pushButton_MouseDpiConfig->setChecked(true);
        } else {
            p->onCurIndexChangedOperate(1);
            ui->pushButton_CustomList->setChecked(true);
        }
    }
    p->resetKeyOperationButtons();
    // The page type changes before the on-board check, so an operation that on-board mode lacks
    // still sets it but shows no page.
    p->m_curKeyPageType = kPageTypes[selIndex];
    if (onboard && !onboardOperation(selIndex))
        return;

    // selIndex is 0..10 here, matching keyPages' eleven entries; the stacked page shown is the
    // widget the key page was created in.
    DKeyAssignPage *page = keyPages().at(selIndex);
    ui->stackedWidget_Customize->setCurrentWidget(page->parentWidget());
    if (auto *button =
            p->findChild<CustomButton *>(QLatin1String(DevicePageTables::keyOperationButtons[selIndex].objectName)))
        button->setSelected(true);

    QString caption = onboard ? p->m_curOnboardKeyCharacter : p->m_curKeyCharacter;
    // On-board, the reset page shows the key as Empty rather than its caption.
    if (onboard && selIndex == 0)
        caption = DDevicePage::tr("Empty");
    // On-board pages read and write the shown layer's file, and profile-mode pages the profile
    // file.
    const QByteArray profileFile = onboard ? currentLayerFile() : p->m_profileXmlPath;
    page->setInterfaces(p->m_curHidInterface, p->m_xml);
    page->setCurrentKey(qMakePair(keyDec, caption));
    page->setFilePaths(p->m_macroXmlPath.constData(), profileFile.constData());
    if (selIndex == 2)
        p->m_changeKeyPage->setKeyNameMap(p->m_keyNameMap);
    if (selIndex == 7)
        p->m_keyCombinationPage->setKeyNameMap(p->m_keyNameMap);
    // The reset page loads nothing; every other page reads the key's current record.
    if (selIndex != 0)
        page->loadCustomKeyInfo();
    // The soft keyboard is switched to mode 0 with remap and to mode 1 with combination.
    if (selIndex == 2)
        p->m_softKeyboardPage->setOperateMode(0);
    if (selIndex == 7)
        p->m_softKeyboardPage->setOperateMode(1);
    if (selIndex == 3)
        p->m_mouseKeyPage->setDeviceType(p->m_curHidStructInfo.deviceType);
    // Only the six on-board operations take the flag; an on-board call for any other id has
    // already returned above.
    const int onboardFlag = onboard ? 1 : 0;
    switch (selIndex) {
    case 0:
        p->m_resetDefaultPage->setOnboardMode(onboardFlag);
        break;
    case 1:
        p->m_macroCmdPage->setOnboardMode(onboardFlag);
        break;
    case 2:
        p->m_changeKeyPage->setOnboardMode(onboardFlag);
        break;
    case 3:
        p->m_mouseKeyPage->setOnboardMode(onboardFlag);
        break;
    case 6:
        p->m_multimediaPage->setOnboardMode(onboardFlag);
        break;
    case 7:
        p->m_keyCombinationPage->setOnboardMode(onboardFlag);
        break;
    default:
        break;
    }
}

// Layer 1 gives the FN1 file; any other layer value gives the default layer's file.
QByteArray DevicePageKeys::currentLayerFile() const
{
    return p->m_onboardLayer == 1 ? p->m_onboardFn1XmlPath : p->m_onboardDefaultXmlPath;
}

// ---- Relays to the key-entry pages

void DevicePageKeys::relayEnteredKey(int keyDec)
{
    // Keys are passed on only while a key edit has focus and a device is open; page type 1 goes to
    // the remap page, 2 to the combination page, and any other type is ignored.
    if (!p->m_isKeyEditFocused || !p->hasOpenDevice())
        return;
    if (p->m_curKeyPageType == 1)
        p->m_changeKeyPage->inputKeyDec(keyDec);
    else if (p->m_curKeyPageType == 2)
        p->m_keyCombinationPage->inputKeyDec(keyDec);
}

void DevicePageKeys::onHookKey(int keyCode, int flag)
{
    qCDebug(lcUi) << "hooked key" << keyCode << "flag" << flag << "main page" << p->m_mainPageIndex << "focused"
                  << p->m_isKeyEditFocused << "page type" << p->m_curKeyPageType;
    // Hooked keys count only on main pages 0 and 2, and only with a non-zero flag.
    if (p->m_mainPageIndex != 0 && p->m_mainPageIndex != 2)
        return;
    if (flag == 0)
        return;
    relayEnteredKey(keyCode);
}

// ---- A changed library macro

void DevicePageKeys::onMacroChanged(const QString &macroIndex, const QString &macroName)
{
    // Refreshes the copy of a changed library macro in every profile that binds it; with no xml
    // interface or no macro file it does nothing.
    xmlInterface *xml = p->m_xml;
    if (!xml || p->m_macroXmlPath.isEmpty())
        return;
    // Every profile file of every device, not only the current profile: a profile that plays
    // the macro gets a fresh copy of it; all others stay as they are.
    QStringList files;
    // The current profile file goes first, then each brivexProFile.xml under the user config
    // directory; comparing absolute paths keeps any file from being listed twice.
    if (!p->m_profileXmlPath.isEmpty())
        files.append(QFileInfo(QString::fromLocal8Bit(p->m_profileXmlPath)).absoluteFilePath());
    const QString configDir = DDataManager::getInstance()->getUserConfigDir();
    if (!configDir.isEmpty()) {
        QDirIterator it(configDir, {QStringLiteral("brivexProFile.xml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QFileInfo(it.next()).absoluteFilePath();
            if (!files.contains(file))
                files.append(file);
        }
    }
    const QByteArray index = macroIndex.toLatin1();
    const QByteArray name = macroName.toUtf8();
    // The macro's events are read from the library once, and only when some profile binds the
    // macro.
    QList<MacroEventInfo> events;
    bool eventsRead = false;
    // Every copy in one save of the files, or none; within the macro page's edit, with the edit.
    xmlInterface::Batch batch(xml);
    for (const QString &file : qAsConst(files)) {
        const QByteArray path = file.toLocal8Bit();
        QList<IndexNameInfo> profiles;
        xml->getProfileList(path.constData(), &profiles);
        for (const IndexNameInfo &profile : qAsConst(profiles)) {
            const QByteArray key = recordText(profile.index);
            // A profile whose key-map value for this macro index is zero or less is skipped.
            if (xml->getKeyMapValue(path.constData(), key.constData(), index.constData()) <= 0)
                continue;
            if (!eventsRead) {
                xml->getMacroItems(p->m_macroXmlPath.constData(), index.constData(), &events);
                eventsRead = true;
            }
            // The old copy is deleted and a new one added under the same index with the new name;
            // a failure is logged and the loop goes on.
            if (!xml->deleteBindMacro(path.constData(), key.constData(), index.constData())
                || !xml->addBindMacro(path.constData(), key.constData(), events, index.constData(), name.constData()))
                qCWarning(lcUi) << "the macro" << macroIndex << "could not be refreshed in profile" << key << "of"
                                << file;
        }
    }
    // The refreshed copies are written by this commit; a failed commit is only logged.
    if (!batch.commit())
        qCWarning(lcUi) << "the copies of macro" << macroIndex << "in the profiles could not be refreshed";
}

// ---- Marks

CustomKeyInfo DevicePageKeys::readKey(const QByteArray &file, int profileIndex, int keyCode) const
{
    return readRecord(p->m_xml, file, profileIndex, keyCode);
}

// Sets the customized mark on the key's button; nothing happens without a keyboard page or for a
// key with no button.
void DevicePageKeys::markKey(int keyDec, bool marked)
{
    if (!p->m_keyboardPage)
        return;
    if (keyboardButCustom *button = p->m_keyboardPage->getKeyButtonMap().value(keyDec, nullptr))
        button->setCustomFlag(marked);
}

void DevicePageKeys::setAllKeysCustomFlag(bool flag)
{
    // Codes are kept as decimal strings; one that is not a number converts to 0.
    for (const QString &code : qAsConst(p->m_listCustomKeyCode))
        markKey(code.toInt(), flag);
}

// Rebuilds the custom-key list only while it is the tool page shown, and only when something it
// was built from has changed.
void DevicePageKeys::refreshCustomEventList()
{
    Ui::DDevicePage *ui = p->ui.get();
    if (ui->stackedWidget_Tool->currentWidget() != ui->page_CustomList || !p->m_customEventListPage)
        return;
    // A file saved since is seen by its stamp, whoever wrote it.
    const FileStamp stamp = FileStamp::ofPath(QString::fromLocal8Bit(p->m_profileXmlPath));
    // The cached build stands only if it is not marked stale, the list widget is the one built,
    // the file's stamp is valid and unchanged, and the file, profile index and key names all
    // match; an invalid stamp always forces a rebuild.
    if (!m_customListStale && m_customListTiles && m_customListTiles == p->m_customEventListPage->eventWidget()
        && stamp.isValid() && stamp == m_customListStamp && m_customListFile == p->m_profileXmlPath
        && m_customListProfile == p->m_curProfileIndex && m_customListKeyNames == p->m_keyNameMap)
        return;
    qCDebug(lcUi) << "------------------------ *** Into CustomList *** ------------------------";
    p->m_customEventListPage->updateCustomEventList(p->m_xml, p->m_profileXmlPath.constData(), p->m_curProfileIndex,
                                                    p->m_keyNameMap);
    // Records what this build used, for the comparison above.
    m_customListStale = false;
    m_customListStamp = stamp;
    m_customListFile = p->m_profileXmlPath;
    m_customListProfile = p->m_curProfileIndex;
    m_customListKeyNames = p->m_keyNameMap;
    m_customListTiles = p->m_customEventListPage->eventWidget();
}

// ---- One key changed

void DevicePageKeys::onShoudUpdateKeyboard(int keyDec)
{
    // On-board mode redraws the key in the on-board picture instead.
    if (p->m_workMode == 1) {
        updateOnboardKey(keyDec);
        return;
    }
    // For a mouse the record read is that of m_curKeyDec, the selected button, not keyDec; with no
    // record the button's caption is shown.
    if (p->m_curHidStructInfo.deviceType == 1) {
        if (!p->m_mousePage)
            return;
        const CustomKeyInfo info = readRecord(p->m_xml, p->m_profileXmlPath, p->m_curProfileIndex, p->m_curKeyDec);
        if (hasRecord(info))
            p->m_mousePage->showKeyInfo(p->m_curKeyDec, info);
        else
            p->m_mousePage->setKeyText(qMakePair(p->m_curKeyDec, p->m_strCurMouseKeyName));
        return;
    }
    // Keys with no button on the keyboard picture are neither listed nor marked.
    if (!p->m_keyboardPage || !p->m_keyboardPage->getKeyButtonMap().contains(keyDec))
        return;
    const QString code = QString::number(keyDec);
    // Each code is listed once, so repeated saves of one key add no duplicates.
    if (!p->m_listCustomKeyCode.contains(code))
        p->m_listCustomKeyCode.append(code);
    markKey(keyDec, true);
    refreshCustomEventList();
}

void DevicePageKeys::onKeyboardAlreadyLoad(int keyDec)
{
    if (p->m_workMode == 1) {
        updateOnboardKey(keyDec);
        return;
    }
    if (p->m_curHidStructInfo.deviceType == 1) {
        if (p->m_mousePage)
            p->m_mousePage->resetKeyText(keyDec);
        return;
    }
    if (!p->m_keyboardPage || !p->m_keyboardPage->getKeyButtonMap().contains(keyDec))
        return;
    // removeAll drops every copy of the code before the key is unmarked and the list refreshed.
    p->m_listCustomKeyCode.removeAll(QString::number(keyDec));
    markKey(keyDec, false);
    refreshCustomEventList();
}

// Takes the FN1 record of keyDec out of the other on-board layer when a save writes keyDec into
// the shown layer. It returns true when there is nothing to do, and otherwise the delete's result.
// For example, a save of key 30 into the default layer deletes key 30 from the FN1 layer's file if
// its Value there is -20.
bool DevicePageKeys::clearOtherLayerFn1(const QByteArray &file, int keyDec)
{
    xmlInterface *xml = p->m_xml;
    // Nothing to do without xml, outside on-board mode, or when the save went to a file other than
    // the shown layer's.
    if (!xml || p->m_workMode != 1 || file.isEmpty() || file != currentLayerFile())
        return true;
    const QByteArray other = p->m_onboardLayer == 1 ? p->m_onboardDefaultXmlPath : p->m_onboardFn1XmlPath;
    const CustomKeyInfo theirs = readRecord(xml, other, p->m_curOnboardConfigIndex, keyDec);
    if (!hasRecord(theirs) || recordNumber(theirs.Value, sizeof theirs.Value, 0) != kFn1LayerValue)
        return true;
    return xml->deleteKeyMapItem(other.constData(), QByteArray::number(p->m_curOnboardConfigIndex).constData(),
                                 QByteArray::number(keyDec).constData());
}

// Redraws one key on the on-board picture from the shown layer's record, then removes a stale FN1
// switch for that key from the other layer.
void DevicePageKeys::updateOnboardKey(int keyDec)
{
    xmlInterface *xml = p->m_xml;
    if (!xml)
        return;
    const QByteArray current = currentLayerFile();
    const QByteArray other = p->m_onboardLayer == 1 ? p->m_onboardDefaultXmlPath : p->m_onboardFn1XmlPath;
    const CustomKeyInfo mine = readRecord(xml, current, p->m_curOnboardConfigIndex, keyDec);
    const CustomKeyInfo theirs = readRecord(xml, other, p->m_curOnboardConfigIndex, keyDec);

    QString text;
    int kind = -1;
    // With no record the button gets kind -1 and empty text.
    if (hasRecord(mine)) {
        p->m_curOnboardKeyInfo = mine;
        kind = recordNumber(mine.operateType, sizeof mine.operateType, -1);
        text = OnboardConfigFiles::functionText(mine, p->m_keyNameMap);
        // A remap shown as Win under on-board configuration index 2 is captioned Com instead.
        if (kind == 0 && p->m_curOnboardConfigIndex == 2 && text == QLatin1String("Win"))
            text = QStringLiteral("Com");
    }
    if (p->m_onboardPage) {
        if (SoftKeyboardButCustom *button = p->m_onboardPage->getKeyButtonMap().value(keyDec, nullptr))
            button->setFunctionText(qMakePair(kind, text));
    }
    // One FN1 key: a key that switches to the FN1 layer in the other layer and is something
    // else here no longer switches there.
    const bool otherIsFn1 = hasRecord(theirs) && recordNumber(theirs.Value, sizeof theirs.Value, 0) == kFn1LayerValue;
    // Both records come from the same on-board configuration index, so the check compares one key
    // across the two layers of one configuration.
    const bool mineIsFn1 = hasRecord(mine) && recordNumber(mine.Value, sizeof mine.Value, 0) == kFn1LayerValue;
    // A key page's save takes the record out with the key's change (clearOtherLayerFn1); one an
    // earlier version left behind is taken out here, best effort, each time the key is shown.
    if (otherIsFn1 && !mineIsFn1
        && !xml->deleteKeyMapItem(other.constData(), QByteArray::number(p->m_curOnboardConfigIndex).constData(),
                                  QByteArray::number(keyDec).constData()))
        qCWarning(lcUi) << "on-board: the other layer's FN1 record of key" << keyDec << "could not be removed";
}
