// SPDX-License-Identifier: GPL-3.0-or-later
#include "DDevicePage.h"
#include "ui_DDevicePage.h"

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "ColorWheelTool.h"
#include "CustomButton.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DevicePageApply.h"
#include "DevicePageCustomLights.h"
#include "DevicePageDevices.h"
#include "DevicePageDpiPresses.h"
#include "DevicePageKeys.h"
#include "DevicePageLighting.h"
#include "DevicePageLoad.h"
#include "DevicePageModes.h"
#include "DevicePageMouse.h"
#include "DevicePageOnboard.h"
#include "DevicePageOnboardConfigs.h"
#include "DevicePageProfiles.h"
#include "DevicePagePrompts.h"
#include "DevicePageTables.h"
#include "DevicePageTheme.h"
#include "DialogStartFolder.h"
#include "DmouseConfigView.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DOnboardPage.h"
#include "DSoftKeyboardPage.h"
#include "DTipInfoDia.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "LightingCommands.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "MouseDpiCommand.h"
#include "mouseLightDealMain.h"
#include "onboardExplainDia.h"
#include "ProfileFiles.h"
#include "profileListItem.h"
#include "SaveFailureText.h"
#include "xmlInterface.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// Height at which getNoticePos places the short notices; showNotice may then move one lower to
// clear the Light Synchronize box.
constexpr int kNoticeY = 125;
constexpr int kNoticeGap = 6;  // between a toast and a box it would otherwise cover

// A group of CustomButtons named in a table, in button-id order.
template <size_t N>
QList<CustomButton *> tableButtons(const QWidget *page, const DevicePageTables::ButtonEntry (&table)[N])
{
    // One entry per table row, in table order, so a button's position here becomes its id in
    // makeGroup; a name not found on the page still takes its place as a null entry.
    QList<CustomButton *> buttons;
    for (const DevicePageTables::ButtonEntry &entry : table)
        buttons.append(page->findChild<CustomButton *>(QLatin1String(entry.objectName)));
    return buttons;
}

// Puts every table button back to its table icon and caption, unselected. tr runs here, so a call
// made after a language change gives the new texts. A name not found on the page is skipped.
template <size_t N>
void resetTableButtons(const QWidget *page, const DevicePageTables::ButtonEntry (&table)[N])
{
    for (const DevicePageTables::ButtonEntry &entry : table) {
        if (auto *button = page->findChild<CustomButton *>(QLatin1String(entry.objectName))) {
            button->setIconAndText(QLatin1String(entry.icon), DDevicePage::tr(entry.caption));
            button->setSelected(false);
        }
    }
}

// Each button's id is its position in the list, so idClicked hands the slot that index. The group
// is owned by owner and, since QButtonGroup is exclusive by default, keeps at most one of its
// buttons checked.
QButtonGroup *makeGroup(QWidget *owner, const QList<QAbstractButton *> &buttons)
{
    auto *group = new QButtonGroup(owner);
    for (int id = 0; id < buttons.size(); ++id)
        group->addButton(buttons.at(id), id);
    return group;
}

// Widens a list of a button subclass into the QAbstractButton list that makeGroup takes, keeping
// the order.
template <typename T>
QList<QAbstractButton *> asButtons(const QList<T *> &buttons)
{
    QList<QAbstractButton *> result;
    for (T *button : buttons)
        result.append(button);
    return result;
}

}  // namespace

DDevicePage::DDevicePage(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::DDevicePage>())
    , m_mapDpiCode()
{
    // setupUi comes first because the helpers built next, and every step below, reach into ui.
    ui->setupUi(this);
    m_devices = new DevicePageDevices(this);
    m_modes = new DevicePageModes(this);
    m_lighting = new DevicePageLighting(this);
    m_customLights = new DevicePageCustomLights(this);
    m_onboard = new DevicePageOnboard(this);
    // The on-board configurations helper is handed the on-board helper, and the apply helper the
    // keys helper, so each is built after the one it needs.
    m_onboardConfigs = new DevicePageOnboardConfigs(this, m_onboard);
    m_profiles = new DevicePageProfiles(this);
    m_prompts = std::make_unique<DevicePagePrompts>();
    m_profileListLayout = ui->verticalLayout_30;
    m_keys = new DevicePageKeys(this);
    m_apply = new DevicePageApply(this, m_keys);
    m_mouse = new DevicePageMouse(this);
    // DPI key presses that the helper has counted come back here through serveDpiPresses, together
    // with their count.
    m_dpiPresses = new DevicePageDpiPresses(
        [this](DDeviceKeyboardLink *link, int presses) { serveDpiPresses(link, presses); }, this);

    ui->pushButton_MoreOperate->hide();
    ui->pushButton_PerformanceChang->hide();
    ui->checkBox_LightSynchronize->setChecked(false);
    ui->frame_24->hide();

    // Profile names are shown and edited as typed, never read as markup.
    ui->label_currentProfileName->setTextFormat(Qt::PlainText);
    ui->textEdit_profileName->setAcceptRichText(false);
    ui->textEdit_profileLinkProgram->setAcceptRichText(false);
    // The label is watched so that a left click on it opens the profile panel; see eventFilter.
    ui->label_currentProfileName->installEventFilter(this);
    installEventFilter(this);

    m_strDesktopPath = dialogStartFolder();

    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(14);
    // When a notice has gone, the file notices still waiting are shown.
    connect(m_notice, &CbNotice::sigFinished, this, &DDevicePage::showNextFileNotice);

    QFont font = DDataManager::getInstance()->getFont(0);
    font.setPointSize(14);
    ui->label_ProductName->setFont(font);
    ui->label_DeviceName->setFont(font);

    m_keys->createKeyPages();

    // Fills the code map that onMouseDpiInfoSet hands to MouseDpiCommand::buildReport.
    initDpiCodeMap();

    m_mouseConfigView = new DmouseConfigView(ui->page_MouseDpiConfig);
    connect(m_mouseConfigView, &DmouseConfigView::sigDpiConfigChanged, this, &DDevicePage::onMouseDpiInfoSet);
    connect(m_mouseConfigView, &DmouseConfigView::sigNotStored, this, &DDevicePage::showNotStored);
    ui->horizontalLayout_28->addWidget(m_mouseConfigView);
    m_mousePerformanceView = new DMousePerformanceView(ui->page_MousePerformance);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigResetoreMouseCurrentProfile, this,
            &DDevicePage::onResetoreMouseCurrentProfile);
    connect(m_mousePerformanceView, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex, this,
            &DDevicePage::onCurIndexChanged_MouseRateNumIndex);
    ui->horizontalLayout_27->addWidget(m_mousePerformanceView);

    // Ids 0, 1 and 2 are Custom, Led and PerformanceChang; eventFilter's main page index 2 goes
    // with PerformanceChang checked.
    QButtonGroup *mainPageGroup = makeGroup(
        this, QList<QAbstractButton *>{ui->pushButton_Custom, ui->pushButton_Led, ui->pushButton_PerformanceChang});
    connect(mainPageGroup, &QButtonGroup::idClicked, m_modes, &DevicePageModes::onMainPageButtonClicked);
    ui->pushButton_Custom->setChecked(true);

    // The two lighting engines belong to the page; the destructor stops them and takes their
    // transport away before it closes the devices.
    m_lightDealMain = std::make_unique<lightDealMain>();
    connect(m_lightDealMain.get(), &lightDealMain::sigAudioCaptureUnavailable, m_lighting,
            &DevicePageLighting::noticeAudioUnavailable);
    m_mouseLightDealMain = std::make_unique<mouseLightDealMain>();

    ui->frame_Custom->hide();
    ui->stackedWidget_Onboard->hide();
    ui->frame_OnboardProfile->hide();
    ui->frame_OnboardDownload->hide();
    ui->pushButton_FN->hide();

    ui->toolButton_Explain->installEventFilter(this);
    // The configurations go by index (item data): two may share a name.
    connect(ui->comboBox_OnboardProfile, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int row) {
        // A combo box left empty reports row -1, which selects nothing.
        if (row >= 0)
            m_onboardConfigs->selectIndex(ui->comboBox_OnboardProfile->itemData(row).toInt());
    });

    initMenusAndToolTips();

    // Closing the tip dialog hides the mask; see onTipInfoDiaClose.
    m_tipInfoDia = new DTipInfoDia(this);
    connect(m_tipInfoDia, &DTipInfoDia::sigTipInfoDiaClose, this, &DDevicePage::onTipInfoDiaClose);

    buildButtonGroups();
    createLightingEditor();

    m_isLightOn = true;

    // Connected here but not started here; see onSendLight0x17Cmd.
    m_light0x17Timer = new QTimer(this);
    connect(m_light0x17Timer, &QTimer::timeout, this, &DDevicePage::onSendLight0x17Cmd);

    ui->pushButton_Test->hide();

    // The main window feeds these from the home page and the macro page.
    connect(this, &DDevicePage::sigHomePageDeviceItemClicked, this, &DDevicePage::onHomePageDeviceItemClicked);
    connect(this, &DDevicePage::sigMacroListHaveChangedSendToDevice, this,
            &DDevicePage::onMacroListHaveChangedSendToDevice);
    connect(this, &DDevicePage::sigHookKeyboardRecviveStreamToDevice, this,
            &DDevicePage::onHookKeyboardRecviveStreamToDevice);
}

DDevicePage::~DDevicePage()
{
    // The popups are deleted by hand; deleting a null pointer does nothing, so a popup that was
    // never made costs nothing.
    delete m_menuPopup.data();
    delete m_explainPopup.data();
    // The engines stop streaming before the transports they stream through go.
    m_lightDealMain->stopAllLightThreads();
    m_lightDealMain->setHidInterface(nullptr);
    m_mouseLightDealMain->stopAllLightThreads();
    m_mouseLightDealMain->setHidInterface(nullptr);
    // Once the engines are stopped, the current pointers are cleared and the devices closed. The
    // links, which the page deletes itself, are freed after that, and the map is emptied so that
    // no pointer to a freed link stays.
    m_curHidInterface = nullptr;
    m_curDeviceLink = nullptr;
    closeAllDevices();
    qDeleteAll(m_mapDeviceLink);
    m_mapDeviceLink.clear();
}

void DDevicePage::initDpiCodeMap()
{
    m_mapDpiCode = DevicePageTables::dpiCodeMap();
}

void DDevicePage::buildButtonGroups()
{
    // Key operation ids follow the table order; the customise stack starts on its default page.
    QButtonGroup *keyGroup = makeGroup(this, asButtons(tableButtons(this, DevicePageTables::keyOperationButtons)));
    connect(keyGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_Key);
    ui->stackedWidget_Customize->setCurrentWidget(ui->page_Default);

    QButtonGroup *zoneGroup =
        makeGroup(this, QList<QAbstractButton *>{ui->pushButton_KeyboardLed, ui->pushButton_SideLed});
    connect(zoneGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_LedSelect);
    QButtonGroup *keyboardGroup =
        makeGroup(this, asButtons(tableButtons(this, DevicePageTables::keyboardEffectButtons)));
    connect(keyboardGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_Led);
    QButtonGroup *sideGroup = makeGroup(this, asButtons(tableButtons(this, DevicePageTables::sideEffectButtons)));
    connect(sideGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_SideLed);
    QButtonGroup *scrollLogoGroup =
        makeGroup(this, asButtons(tableButtons(this, DevicePageTables::scrollLogoEffectButtons)));
    connect(scrollLogoGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChanged_ScrollAndLogoLed);
    // Tool ids: 0 Performance, 1 CustomList, 2 SoftKeyboard, 3 MousePerformance, 4 MouseDpiConfig.
    QButtonGroup *toolGroup =
        makeGroup(this, QList<QAbstractButton *>{ui->pushButton_Performance, ui->pushButton_CustomList,
                                                 ui->pushButton_SoftKeyboard, ui->pushButton_MousePerformance,
                                                 ui->pushButton_MouseDpiConfig});
    connect(toolGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedOperate);
    // Mode id 0 is the app mode and id 1 the on-board mode, which onIntoOnboardDelay500MS also
    // selects.
    QButtonGroup *modeGroup =
        makeGroup(this, QList<QAbstractButton *>{ui->pushButton_AppMode, ui->pushButton_OnboardMode});
    connect(modeGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedSelMode);
    // Layer ids: 0 is Default, 1 is FN1.
    QButtonGroup *layerGroup = makeGroup(this, QList<QAbstractButton *>{ui->pushButton_Default, ui->pushButton_FN1});
    connect(layerGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedOn_board);
}

void DDevicePage::createLightingEditor()
{
    // The colour wheel sits in ui->page. Its signals reach the page's slots, most of which pass
    // them on to the lighting helper, and both its not-stored signals end in showNotStored.
    m_colorWheelTool = new ColorWheelTool(ui->page);
    ColorWheelTool *tool = m_colorWheelTool;
    connect(tool, &ColorWheelTool::sigSendUpdataColorBuildUp, this, &DDevicePage::onSendUpdataColorBuildUp);
    connect(tool, &ColorWheelTool::sigInitColorOver, this, &DDevicePage::onInitColorOver);
    connect(tool, &ColorWheelTool::sigSendSetKeyboardColorData, this, &DDevicePage::onSendSetKeyboardColorData);
    connect(tool, &ColorWheelTool::sigSendSetSideColorData, this, &DDevicePage::onSendSetSideColorData);
    connect(tool, &ColorWheelTool::sigSelectKeyboardLightType, this, &DDevicePage::onSelectKeyboardLightType);
    connect(tool, &ColorWheelTool::sigSelectSideLightType, this, &DDevicePage::onSelectSideLightType);
    connect(tool, &ColorWheelTool::sigLightOpenOrCloseType, this, &DDevicePage::onLightOpenOrCloseType);
    connect(tool, &ColorWheelTool::sigSetLightEffectSuccessful, this, &DDevicePage::onSetLightEffectSuccessful);
    connect(tool, &ColorWheelTool::sigSetLightEffectFailed, this, &DDevicePage::onSetLightEffectFailed);
    connect(tool, &ColorWheelTool::sigSwatchNotStored, this, &DDevicePage::showNotStored);
    connect(tool, &ColorWheelTool::sigChangeNotStored, this, &DDevicePage::showNotStored);
    connect(tool, &ColorWheelTool::sigLightCancelSettings, this, &DDevicePage::onLightCancelSettings);
    connect(tool, &ColorWheelTool::sigLightConfigHaveChanged, this, &DDevicePage::onLightConfigHaveChanged);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseAround, this, &DDevicePage::onSelectMouseAroundLightType);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseScroll, this, &DDevicePage::onSelectMouseScrollLightType);
    connect(tool, &ColorWheelTool::sigSelectightTypeMouseLogo, this, &DDevicePage::onSelectMouseLogoLightType);
    connect(tool, &ColorWheelTool::sigSendSetMouseColorData, this, &DDevicePage::onSendSetMouseColorData);
    // The custom effect's OK stores the painted keys first.
    tool->setPerKeyStore([this] { return m_customLights->storeCustomLight(); });
    ui->verticalLayout_26->addWidget(tool);
}

bool DDevicePage::eventFilter(QObject *obj, QEvent *event)
{
    // A left press on the current profile name opens the profile panel, and other events and
    // buttons pass through untouched. With no open device, or in on-board mode (work mode 1), a
    // notice shows and the press still goes on to the label.
    if (obj == ui->label_currentProfileName) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        if (!hasOpenDevice()) {
            showNotice(tr("Please open hid first!"));
            return false;
        }
        if (m_workMode == 1) {
            showNotice(tr("Currently in On-board mode, please exit first"));
            return false;
        }
        // The panel opens over the key view and the lighting panel goes: unsaved lighting is asked
        // about first, as on the rail; a Save keeps the lighting panel.
        if (!mayLeaveLighting())
            return true;
        const int deviceType = m_curHidStructInfo.deviceType;
        // Only keyboards (0) and mice (1) get the panel. For any other type the views stay as they
        // are, yet the profile list is still refreshed and the press consumed.
        if (deviceType == 0 || deviceType == 1) {
            ui->lightOperateFrame->hide();
            ui->stackedWidget_CustomAll->setCurrentWidget(ui->page_ProfileOperate);
            ui->stackedWidget_DeviceChang->setCurrentWidget(ui->page_deviceShow);
            // Main page index 2 goes with the PerformanceChang button checked below, which has id
            // 2 in the main page group.
            m_mainPageIndex = 2;
            ui->frame_Custom->show();
            ui->pushButton_Custom->setChecked(false);
            ui->pushButton_Led->setChecked(false);
            ui->pushButton_PerformanceChang->setChecked(true);
            if (deviceType == 0) {
                // The key view leaves its lighting look: no rubber band, no side lights, hover
                // cards again, and no key drawn selected.
                if (m_keyboardPage) {
                    m_keyboardPage->setLightMode(false);
                    m_keyboardPage->showSideLights(false);
                    m_keyboardPage->setCustomLightMode(false);
                    m_keyboardPage->clearLightSelection();
                    m_keyboardPage->setKeyCustomView(false, true);
                }
                ui->stackedWidget_Tool->setCurrentWidget(ui->page_Performance);
                ui->pushButton_Performance->setChecked(true);
                ui->frame_6->setMaximumHeight(200);
                // The key view shows as on the key page, with its mode row: the lighting page
                // hid that row.
                m_modes->showWorkModeRow();
            } else {
                // A mouse opens on its DPI configuration tool instead of the key view.
                ui->stackedWidget_Tool->setCurrentWidget(ui->page_MouseDpiConfig);
                ui->pushButton_MouseDpiConfig->setChecked(true);
                ui->frame_6->setMaximumHeight(240);
            }
            ui->frame_7->show();
        }
        refreshProfileList(0);
        // The press is consumed, so the label does nothing more with it.
        return true;
    }
    // Hovering over the explain button opens the explanation and leaving it deletes it; the event
    // still goes on to the base filter.
    if (obj == ui->toolButton_Explain) {
        if (event->type() == QEvent::Enter)
            showExplainPopup();
        else if (event->type() == QEvent::Leave && m_explainPopup)
            delete m_explainPopup.data();
    }
    return QWidget::eventFilter(obj, event);
}

void DDevicePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The left margins depend on the keyboard area's width, so they are computed again on every
    // resize.
    updateKeyboardAreaMargins();
}

void DDevicePage::showExplainPopup()
{
    // One explanation at a time: the last one goes before the next is built.
    delete m_explainPopup.data();
    auto *explain = new onboardExplainDia(this);
    explain->setWindowOpacity(1);
    m_explainPopup = new ArrowWidget(0);
    m_explainPopup->setSize(460, 510);
    m_explainPopup->setArrowX(408);
    m_explainPopup->setContentWidget(explain);
    const QWidget *button = ui->toolButton_Explain;
    // The popup is placed in global coordinates, measured from the bottom centre of the button.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    m_explainPopup->move(anchor - QPoint(413, button->height() - 12));
    m_explainPopup->show();
}

ArrowWidget *DDevicePage::explainPopup() const
{
    return m_explainPopup;
}

QPoint DDevicePage::getNoticePos() const
{
    // A hidden custom panel counts as zero width.
    const int customWidth = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width();
    // x is the page centre moved right by half the rail and half the visible panel. A page 1200
    // wide with an 80-wide rail and the panel hidden gives 640; with a 300-wide panel shown it
    // gives 790. In a right-to-left layout, 640 becomes 1200 − 640 = 560.
    const int x = width() / 2 + ui->frame->width() / 2 + customWidth / 2;
    // The rail and the lighting panel stand on the right in a right-to-left layout.
    return QPoint(layoutDirection() == Qt::RightToLeft ? width() - x : x, kNoticeY);
}

bool DDevicePage::isLightOn() const
{
    return m_isLightOn;
}

void DDevicePage::showNotStored(SaveFailure::Reason reason)
{
    // Takes the file notices' path, so the failure stays for as long as reading it takes instead
    // of passing as a short toast.
    showNotStoredText(SaveFailureText::withReason(tr("Operate failed"), reason));
}

void DDevicePage::showNotStoredText(const QString &text)
{
    // Shown at once, with the notices of files still to be read.
    m_fileNotices.append(text);
    showNextFileNotice();
}

void DDevicePage::showNotice(const QString &text)
{
    // A notice of files that was still being read comes back when this one has gone.
    if (m_notice->isLasting() && !m_notice->isHidden())
        m_fileNotices.prepend(m_notice->text());
    // The short notice replaces whatever is shown, at getNoticePos.
    m_notice->showTextAt(text, getNoticePos());
    // A long text would lie over the Light Synchronize box: it then shows just below the box.
    const QWidget *box = ui->checkBox_LightSynchronize;
    if (!box->isVisible())
        return;
    // The box in page coordinates, stretched down by kNoticeGap, so a toast that starts less than
    // the gap below the box also counts as covering it. With the box's bottom at 140 and a gap of
    // 6, the toast moves to y 147.
    const QRect boxRect(box->mapTo(this, QPoint()), box->size());
    if (m_notice->geometry().intersects(boxRect.adjusted(0, 0, 0, kNoticeGap)))
        m_notice->move(m_notice->x(), boxRect.bottom() + 1 + kNoticeGap);
}

void DDevicePage::nameSetAsideFile(const QString &text, const QString &path, const QString &asidePath)
{
    // The file is marked named only while the page is shown and has the XML interface; the notice
    // is queued either way.
    if (m_xml && isVisible())
        m_xml->markNamed(path, asidePath);
    queueFileNotice(text);
}

void DDevicePage::queueFileNotice(const QString &text)
{
    // While a short notice is on screen the queue waits, and that notice's sigFinished shows it
    // later; a lasting notice on screen is merged with the queue at once.
    m_fileNotices.append(text);
    // A short notice on the screen has its moment first.
    if (!m_notice->isVisible() || m_notice->isLasting())
        showNextFileNotice();
}

// The files' notices waiting are shown together, below the one of files still shown, each on lines
// of its own; the whole stays for as long as it takes to read.
void DDevicePage::showNextFileNotice()
{
    if (m_fileNotices.isEmpty())
        return;
    QStringList waiting;
    // The swap empties the queue before anything is shown, so a notice queued during showing waits
    // for the next round.
    waiting.swap(m_fileNotices);
    QStringList texts;
    if (m_notice->isLasting() && !m_notice->isHidden())
        texts.append(m_notice->text());
    // A notice already shown or waiting (the same failure once more) is shown once.
    QStringList lines = texts.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    for (const QString &text : qAsConst(waiting)) {
        const QStringList own = text.split(QLatin1Char('\n'));
        if (std::all_of(own.cbegin(), own.cend(), [&lines](const QString &line) { return lines.contains(line); }))
            continue;
        texts.append(text);
        lines += own;
    }
    showLastingNotice(texts.join(QLatin1Char('\n')));
}

void DDevicePage::showLastingNotice(const QString &text)
{
    // Beside the rail and the panel next to it, as the short notices, but at the page's foot, where it
    // covers the least the user needs at once; the rail stands on the right in a right-to-left layout.
    const int customWidth = ui->frame_Custom->isHidden() ? 0 : ui->frame_Custom->width();
    // The margin on the rail's side is the rail's width plus the panel's when the panel is shown.
    // It goes on the left in a left-to-right layout and on the right otherwise.
    const int rail = ui->frame->width() + customWidth;
    m_notice->showLastingText(text,
                              layoutDirection() == Qt::RightToLeft ? QMargins(0, 0, rail, 0) : QMargins(rail, 0, 0, 0));
}

bool DDevicePage::hasOpenDevice() const
{
    // True only when there is an interface and a link, and that link reports its device open.
    return m_curHidInterface && m_curDeviceLink && m_curDeviceLink->isDeviceOpen();
}

bool DDevicePage::sendToCurrentDevice(const QByteArray &report, bool userStarted)
{
    // The report goes into a zeroed buffer of the fixed report size: a shorter report is padded
    // with zeros and a longer one is cut. Byte 1 is logged as the command.
    unsigned char buffer[MainHidInterFace::kReportSize] = {};
    std::memcpy(buffer, report.constData(), std::min<size_t>(sizeof buffer, size_t(report.size())));
    if (!m_curDeviceLink || !m_curHidInterface) {
        qCDebug(lcUi) << "------------------------- *** Please open hid first! *** -------------------------- command"
                      << buffer[1];
        // userStarted only decides whether the user sees a notice; the result is false either way.
        if (userStarted)
            showNotice(tr("Please open hid first!"));
        return false;
    }
    // Any non-zero answer from the link counts as a failed send.
    if (m_curDeviceLink->sendCommand(buffer) != 0) {
        if (userStarted)
            showNotice(tr("Please open hid first!"));
        return false;
    }
    return true;
}

void DDevicePage::initMenusAndToolTips()
{
    // Gives the table buttons their icons and captions, and sets the tool tips; tr runs here.
    resetKeyOperationButtons();
    resetKeyboardEffectButtons();
    resetSideEffectButtons();
    resetScrollLogoEffectButtons();
    ui->pushButton_Import->setToolTip(tr("Import"));
    ui->pushButton_Add->setToolTip(tr("Add"));
}

void DDevicePage::resetKeyOperationButtons()
{
    resetTableButtons(this, DevicePageTables::keyOperationButtons);
}

void DDevicePage::resetKeyboardEffectButtons()
{
    resetTableButtons(this, DevicePageTables::keyboardEffectButtons);
}

void DDevicePage::resetSideEffectButtons()
{
    resetTableButtons(this, DevicePageTables::sideEffectButtons);
}

void DDevicePage::resetScrollLogoEffectButtons()
{
    resetTableButtons(this, DevicePageTables::scrollLogoEffectButtons);
}

// Removes every item but the last, the trailing spacer. A layout holding one item or none is left
// as it is, and a null layout is ignored.
void DDevicePage::clearListLayout(QBoxLayout *layout)
{
    if (!layout)
        return;
    // The trailing spacer stays.
    while (layout->count() > 1) {
        QLayoutItem *item = layout->takeAt(0);
        if (QWidget *widget = item->widget()) {
            // The widget is detached at once so it leaves the page now, and deleted later so that
            // a widget whose signal is still being handled is not destroyed during it.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

void DDevicePage::clearDeviceList()
{
    // The layout pointer is set again on each clear.
    m_deviceListLayout = ui->horizontalLayout_24;
    clearListLayout(m_deviceListLayout);
}

void DDevicePage::clearProfileList()
{
    m_profileListLayout = ui->verticalLayout_30;
    clearListLayout(m_profileListLayout);
}

void DDevicePage::setAllKeysCustomFlag(bool flag)
{
    m_keys->setAllKeysCustomFlag(flag);
}

void DDevicePage::updateMouseDpiColors()
{
    // Needs the XML interface and a profile file; without them the engine keeps the colours it
    // had.
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    const QByteArray key = QByteArray::number(m_curProfileIndex);
    QList<DpiItemInfo> items;
    m_xml->getDpiItems(m_profileXmlPath.constData(), key.constData(), &items);
    const int usingIndex = m_xml->getDpiUsingIndex(m_profileXmlPath.constData(), key.constData());
    QList<QColor> colors;
    for (const DpiItemInfo &item : qAsConst(items))
        colors.append(QColor(item.dpiColorR & 0xFF, item.dpiColorG & 0xFF, item.dpiColorB & 0xFF, 255));
    // The engine gets the profile's colours in level order, together with the level in use.
    m_mouseLightDealMain->setDpiColorList(colors, usingIndex);
}

void DDevicePage::updateKeyboardAreaMargins()
{
    // A narrow page keeps its left margin at 0 instead of pushing the bars out of sight.
    const int left = std::max(0, ui->stackedWidget_KeyboardArea->width() / 2 - 380);
    ui->horizontalLayout_32->setContentsMargins(left, 0, 9, 0);
    ui->horizontalLayout_35->setContentsMargins(left, 0, 36, 0);
}

void DDevicePage::loadKeyboardLightModes()
{
    // A loader is made for each call and is gone after it.
    DevicePageLoad(this).loadKeyboardEffectList();
    DevicePageLoad(this).loadSideEffectList();
}

void DDevicePage::loadMouseEffectList()
{
    DevicePageLoad(this).loadMouseEffectList();
}

void DDevicePage::reloadOnboardPage()
{
    // Does nothing when there is no on-board page.
    if (!m_onboardPage)
        return;
    m_onboardPage->clearKeySelection();
    m_onboardPage->resetKeyText(1);
    updateOnboardKeyboard();
}

void DDevicePage::reloadOnboardPage2()
{
    reloadOnboardPage();
}

void DDevicePage::refreshProfileList(int mode)
{
    m_profiles->refreshProfileList(mode);
}

void DDevicePage::updateOnboardKeyboard()
{
    m_onboard->updateOnboardKeyboard();
}

void DDevicePage::applyOnboardLayoutTemplate(int layout)
{
    m_onboard->applyOnboardLayoutTemplate(layout);
}

bool DDevicePage::createOnboardConfig(int index)
{
    return m_onboard->createOnboardConfig(index);
}

bool DDevicePage::deleteOnboardConfig(int index)
{
    return m_onboard->deleteOnboardConfig(index);
}

QString DDevicePage::getMacroModeText() const
{
    return OnboardConfigFiles::macroModeText(m_curOnboardKeyInfo);
}

QString DDevicePage::getCombinationKeyText() const
{
    return OnboardConfigFiles::combinationKeyText(m_curOnboardKeyInfo, m_keyNameMap);
}

QString DDevicePage::getMouseKeyText() const
{
    return OnboardConfigFiles::mouseKeyText(m_curOnboardKeyInfo);
}

QString DDevicePage::getMultimediaText() const
{
    return OnboardConfigFiles::multimediaText(m_curOnboardKeyInfo);
}

void DDevicePage::setMacroXml(const char *macroXmlPath, xmlInterface *xml)
{
    // A null path is stored as an empty one.
    m_macroXmlPath = QByteArray(macroXmlPath ? macroXmlPath : "");
    m_xml = xml;
}

void DDevicePage::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
}

void DDevicePage::setHidUpgradeInfo(bool pending, QString hidPath, QString serialNumber, QString model)
{
    m_devices->setUpgradeMark(pending, hidPath, serialNumber, model);
}

bool DDevicePage::setHidStructInfoList(QList<hidStructInfo> list)
{
    return m_devices->setHidStructInfoList(list);
}

QList<hidStructInfo> DDevicePage::getHidStructInfoList() const
{
    return m_hidStructInfoList;
}

QMap<QString, DDeviceKeyboardLink *> DDevicePage::getDeviceLinkMap() const
{
    return m_devices->deviceLinkMap();
}

void DDevicePage::onDeviceListChanged(bool inserted, QString)
{
    m_devices->onDeviceListChanged(inserted);
}

void DDevicePage::reopenOnNextResult(const QStringList &hidPaths)
{
    m_devices->reopenOnNextResult(hidPaths);
}

void DDevicePage::loadFirstDevice()
{
    m_devices->loadFirstDevice();
}

void DDevicePage::stopDeviceLighting()
{
    m_devices->stopDeviceLighting();
}

bool DDevicePage::isLightChanged() const
{
    return m_isLightChanged;
}

void DDevicePage::clearLightChanged()
{
    m_isLightChanged = false;
}

// Returns whatever the custom lights helper's tip dialog gives.
int DDevicePage::showTipInfoDia()
{
    return m_customLights->showTipInfoDia();
}

bool DDevicePage::applyLightSettings()
{
    if (!m_colorWheelTool->applyLightSettings())
        return false;
    // The changed flag is cleared only after the colour wheel has applied the settings, so a
    // failed apply leaves isLightChanged true.
    m_isLightChanged = false;
    return true;
}

bool DDevicePage::mayLeaveLighting(bool leaveAfterSave)
{
    return m_customLights->mayLeaveLighting(leaveAfterSave);
}

void DDevicePage::updataAllUI()
{
    DevicePageTheme(this).retranslate();
}

void DDevicePage::applyTheme()
{
    DevicePageTheme(this).applyTheme();
}

QString DDevicePage::currentHidPath() const
{
    // Empty when no device item is current.
    return m_curDeviceItem ? m_curDeviceItem->getHidPath() : QString();
}

QStringList DDevicePage::linkedHidPaths() const
{
    return m_listOldHidPath;
}

DDeviceKeyboardLink *DDevicePage::deviceLink(const QString &hidPath) const
{
    // Null for a path that has no link.
    return m_mapDeviceLink.value(hidPath, nullptr);
}

void DDevicePage::openDeviceLink(const hidStructInfo &info)
{
    m_devices->openDeviceLink(info);
}

void DDevicePage::openDeviceView(const hidStructInfo &info)
{
    // A running on-board download stops before another device's view opens.
    m_onboard->abortDownload();
    m_devices->openDeviceView(info);
}

void DDevicePage::closeAllDevices()
{
    m_devices->closeAllDevices();
}

void DDevicePage::loadKeyboardEffectList()
{
    DevicePageLoad(this).loadKeyboardEffectList();
}

void DDevicePage::loadSideEffectList()
{
    DevicePageLoad(this).loadSideEffectList();
}

void DDevicePage::onDeviceItemPressed()
{
    // The sender is the pressed item; a call that does not come from a DDeviceListItem's signal
    // passes null.
    m_devices->onDeviceItemPressed(qobject_cast<DDeviceListItem *>(sender()));
}

void DDevicePage::onHomePageDeviceItemClicked(QString hidPath)
{
    m_devices->onHomePageDeviceItemClicked(hidPath);
}

void DDevicePage::onInitLoadHid(QString strHidName, int connectFrom)
{
    m_devices->onInitLoadHid(strHidName, connectFrom);
}

void DDevicePage::onKeyboardAlreadyLoad_Over()
{
    // Marks the keyboard as loaded; the key tips are hidden only when a keyboard page exists.
    m_isKeyboardLoaded = true;
    if (m_keyboardPage)
        m_keyboardPage->hideKeyToolTips();
}

void DDevicePage::onIntoOnboardDelay500MS()
{
    // Leaves on-board as the only mode: the app mode button goes away, on-board is checked and
    // disabled, and mode 1 is applied as if it had been clicked.
    ui->pushButton_AppMode->hide();
    ui->pushButton_OnboardMode->setChecked(true);
    ui->pushButton_OnboardMode->setEnabled(false);
    onCurIndexChangedSelMode(1);
}

void DDevicePage::applyKeyboardProfile(int profileIndex)
{
    m_apply->applyKeyboardProfile(profileIndex);
}

void DDevicePage::applyMouseProfile(int profileIndex)
{
    m_apply->applyMouseProfile(profileIndex);
}

void DDevicePage::onMacroListHaveChangedSendToDevice(QString strMacroIndex, QString strMacroName)
{
    m_keys->onMacroChanged(strMacroIndex, strMacroName);
}

// The first argument is not used; only the key code and the flag go on.
void DDevicePage::onHookKeyboardRecviveStreamToDevice(int, int keyCode, int flag)
{
    m_keys->onHookKey(keyCode, flag);
}

void DDevicePage::onKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_keys->onKeyboardClicked(keyDec, keyCharacter);
}

void DDevicePage::onSoftKeyboardAlreadyLoad()
{
    // The soft keyboard's key names feed getCombinationKeyText.
    if (m_softKeyboardPage)
        m_keyNameMap = m_softKeyboardPage->getKeyNameMap();
}

void DDevicePage::onSoftKeyboardClicked(int keyDec, QString)
{
    // The key's text is dropped; only its code is relayed.
    m_keys->relayEnteredKey(keyDec);
}

void DDevicePage::onMouseInfoAlreadyLoad()
{
    // The X/Y option is offered only when the mouse page reports 1.
    if (m_mousePage)
        m_mouseConfigView->setSupportEnableXY(m_mousePage->supportEnableXY() == 1);
}

void DDevicePage::onMouseButtonClicked(int selIndex)
{
    m_keys->onMouseButtonClicked(selIndex);
}

void DDevicePage::onSoftKeyboardClickedKeyReset()
{
    if (m_softKeyboardPage)
        m_softKeyboardPage->resetSelectedKeys();
}

void DDevicePage::onResetSoftKeyStatusToDefault(int keyDec)
{
    if (m_softKeyboardPage)
        m_softKeyboardPage->resetKeyStatusToDefault(keyDec);
}

void DDevicePage::onChangKeyOrCombinationKeyFocusIn(bool isFocus)
{
    // The focus flag is kept on every page; the soft keyboard hears of it only when the key page
    // type is 2.
    m_isKeyEditFocused = isFocus;
    if (m_curKeyPageType == 2 && m_softKeyboardPage)
        m_softKeyboardPage->setCombinationKeyFocus(isFocus);
}

void DDevicePage::onClickedCancel()
{
    // Cancel is the same as choosing key operation 0.
    onCurIndexChanged_Key(0);
}

void DDevicePage::onCurIndexChanged_Key(int selIndex)
{
    m_keys->onCurIndexChangedKey(selIndex);
}

void DDevicePage::onCustomKeyInfoSaveSuccessful()
{
    m_mouse->onCustomKeyInfoSaveSuccessful();
}

void DDevicePage::onKeyboardAlreadyLoad(int keyDec)
{
    m_keys->onKeyboardAlreadyLoad(keyDec);
}

void DDevicePage::onShoudUpdateKeyboard(int keyDec)
{
    m_keys->onShoudUpdateKeyboard(keyDec);
}

void DDevicePage::onCurIndexChangedMainPage(int selIndex)
{
    m_modes->onCurIndexChangedMainPage(selIndex);
}

void DDevicePage::onCurIndexChangedOperate(int selIndex)
{
    m_modes->onCurIndexChangedOperate(selIndex);
}

void DDevicePage::onCurIndexChangedSelMode(int selIndex)
{
    m_modes->onCurIndexChangedSelMode(selIndex);
}

void DDevicePage::on_pushButton_CloseKeyCustom_clicked()
{
    m_modes->closeKeyCustom();
}

void DDevicePage::on_pushButton_CloseLedCustom_clicked()
{
    // Closing the lighting panel and closing the profile panel go to the same side-panel close.
    m_modes->closeSidePanel();
}

void DDevicePage::on_pushButton_CloseProfile_clicked()
{
    m_modes->closeSidePanel();
}

void DDevicePage::on_pushButton_MoreOperate_clicked()
{
    m_modes->showMoreOperations();
}

void DDevicePage::onSelectKeyboardLightType(int selLedType)
{
    m_lighting->onSelectKeyboardLightType(selLedType);
}

void DDevicePage::onSelectSideLightType(int selLedType)
{
    m_lighting->onSelectSideLightType(selLedType);
}

void DDevicePage::onLightCancelSettings(int ledSelMode)
{
    m_lighting->onLightCancelSettings(ledSelMode);
}

void DDevicePage::onSelectMouseAroundLightType(int selLedType)
{
    m_lighting->onSelectMouseAroundLightType(selLedType);
}

void DDevicePage::onSelectMouseScrollLightType(int selLedType)
{
    // Scroll and logo lighting share one handler.
    m_lighting->onSelectScrollOrLogoLightType(selLedType);
}

void DDevicePage::onSelectMouseLogoLightType(int selLedType)
{
    m_lighting->onSelectScrollOrLogoLightType(selLedType);
}

void DDevicePage::keyBoardLedType(int ledType)
{
    // A failure is told on the page.
    (void)m_lighting->keyBoardLedType(ledType);
}

void DDevicePage::keyBoardSideLedType(int ledType)
{
    // A failure is told on the page.
    (void)m_lighting->keyBoardSideLedType(ledType);
}

void DDevicePage::mouseScrollOrLogoLedType(int ledType)
{
    m_lighting->mouseScrollOrLogoLedType(ledType);
}

void DDevicePage::onSelectMouseLightType(int selLightType)
{
    m_lighting->onSelectMouseLightType(selLightType);
}

void DDevicePage::onCurIndexChanged_Led(int selIndex)
{
    m_lighting->onCurIndexChangedLed(selIndex);
}

void DDevicePage::onCurIndexChanged_SideLed(int selIndex)
{
    m_lighting->onCurIndexChangedSideLed(selIndex);
}

void DDevicePage::onCurIndexChanged_LedSelect(int selIndex)
{
    m_lighting->onCurIndexChangedLedSelect(selIndex);
}

void DDevicePage::onCurIndexChanged_ScrollAndLogoLed(int selIndex)
{
    m_lighting->onCurIndexChangedScrollAndLogoLed(selIndex);
}

void DDevicePage::updateKeyboardLayers(int ledType)
{
    m_lighting->updateKeyboardLayers(ledType);
}

void DDevicePage::showKeyboardLightPage()
{
    m_lighting->showKeyboardLightPage();
}

void DDevicePage::onSendSetKeyboardColorData()
{
    m_lighting->onSendSetKeyboardColorData();
}

void DDevicePage::onSendSetSideColorData()
{
    m_lighting->onSendSetSideColorData();
}

void DDevicePage::onSetLightEffectSuccessful()
{
    m_lighting->onSetLightEffectSuccessful();
}

void DDevicePage::onSetLightEffectFailed(const QString &why)
{
    m_lighting->onSetLightEffectFailed(why);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, int ledSelMode)
{
    m_lighting->onLightConfigHaveChanged(lightConfigChangedFrom, ledSelMode);
}

void DDevicePage::send0x07Cmd(colorInfoData colorData)
{
    m_lighting->send0x07Cmd(colorData);
}

void DDevicePage::sendCustomLedColors(int slot)
{
    m_lighting->sendCustomLedColors(slot);
}

bool DDevicePage::writeKeyboardCustomLed(int slot, int packet, const QList<unsigned char> &colors)
{
    return m_lighting->writeKeyboardCustomLed(slot, packet, colors);
}

void DDevicePage::onSendUpdataColorBuildUp(QList<double> listColorScale, QList<QColor> listColor)
{
    // Passes the colour gradient on to the keyboard view, when there is one.
    if (m_keyboardPage)
        m_keyboardPage->setColorBuildUp(listColorScale, listColor);
}

void DDevicePage::onInitColorOver()
{
    qCDebug(lcUi) << "------------------- onInitColorOver ------------------";
}

void DDevicePage::onLightOpenOrCloseType(int ledOpenOrClose)
{
    m_lighting->onLightOpenOrCloseType(ledOpenOrClose);
}

void DDevicePage::onSendLight0x17Cmd()
{
    // The engines repeat the synchronisation report themselves; this timer is never started.
    sendToCurrentDevice(QByteArray(reinterpret_cast<const char *>(LightingCommands::lightSynchronize(true).data()),
                                   MainHidInterFace::kReportSize),
                        false);
}

void DDevicePage::onSendKeyboardAndSideLightSpeedAndBrightness(int keyboardSpeedMax, int keyboardBrightnessMax,
                                                               int sideSpeedMax, int sideBrightnessMax)
{
    // The maxima go straight to the keyboard lighting engine.
    m_lightDealMain->setSpeedAndBrightnessMaxNum(keyboardSpeedMax, keyboardBrightnessMax, sideSpeedMax,
                                                 sideBrightnessMax);
}

void DDevicePage::on_pushButton_LightOnOff_clicked()
{
    m_lighting->onLightOnOffClicked();
}

void DDevicePage::on_checkBox_LightSynchronize_clicked()
{
    m_lighting->onLightSynchronizeClicked();
}

void DDevicePage::on_pushButton_Test_clicked() {}

void DDevicePage::onUpdateCustomLight()
{
    m_customLights->onUpdateCustomLight();
}

void DDevicePage::onCustomLightItemMouseClicked(QString, QString)
{
    // The sender is the clicked item; a call that does not come from a DCustomLightListItem's
    // signal passes null.
    m_customLights->onCustomLightItemMouseClicked(qobject_cast<DCustomLightListItem *>(sender()));
}

void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    m_customLights->onCustomLightUsingStatus(qobject_cast<DCustomLightListItem *>(sender()), isUsing);
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    // An empty name and a success are short notices; the failure below takes the file notices'
    // path and stays.
    showNotice(tr("Custom light name can't be empty"));
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    showNotice(tr("Modify custom light name successful"));
}

void DDevicePage::onModifyCustomLightItemNameFailed()
{
    showNotStoredText(tr("Modify custom light name failed"));
}

void DDevicePage::clearCustomLightList()
{
    m_customLights->clearCustomLightList();
}

void DDevicePage::reloadCustomLightList()
{
    m_customLights->reloadCustomLightList();
}

void DDevicePage::sendCustomLight(QString index, int slot, bool clearOnly)
{
    m_customLights->sendCustomLight(index, slot, clearOnly);
}

void DDevicePage::saveCustomLight()
{
    m_customLights->saveCustomLight();
}

void DDevicePage::onSendSetMouse_AroundColorData() {}
void DDevicePage::onSendSetMouse_ScrollColorData() {}
void DDevicePage::onSendSetMouse_LogoColorData() {}
void DDevicePage::setMouseLightConfig(int ligetType)
{
    m_mouse->setMouseLightConfig(ligetType);
}

void DDevicePage::setMouseLightConfigLinkChanged(int ligetType, colorInfoData colorData)
{
    m_mouse->setMouseLightConfigLinkChanged(ligetType, colorData);
}

void DDevicePage::onSendSetMouseColorData(int ligetType)
{
    // Does the same as setMouseLightConfig.
    m_mouse->setMouseLightConfig(ligetType);
}

void DDevicePage::onMouseTriggeredDPIkey()
{
    // From a link's signal, the press is counted by the DPI press helper, which later calls
    // serveDpiPresses with the count. A direct call serves one press at once on the current
    // device.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    if (link)
        m_dpiPresses->press(link);
    else
        serveDpiPresses(nullptr, 1);
}

void DDevicePage::serveDpiPresses(DDeviceKeyboardLink *link, int presses)
{
    // A mouse that is not shown keeps its own file and gets its own command.
    if (link && link != m_curDeviceLink) {
        m_mouse->onDpiKeyOf(link, presses);
        return;
    }
    // For the shown device, only a mouse moves its DPI view on by the press count; any other type
    // ignores it.
    if (m_curHidStructInfo.deviceType == 1)
        m_mouseConfigView->switchToNextDpi(presses);
}

void DDevicePage::onMouseActivatesSniperKey(bool set)
{
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    // As with DPI presses, a mouse that is not shown is handled by the mouse helper.
    if (link && link != m_curDeviceLink) {
        m_mouse->onSniperKeyOf(link, set);
        return;
    }
    // The flag stays for later reports, and a shown mouse gets its DPI report again at once.
    m_isSniperSet = set;
    if (m_curHidStructInfo.deviceType == 1)
        onMouseDpiInfoSet();
}

void DDevicePage::onMouseDpiInfoSet()
{
    // Does nothing without the XML interface, a profile file, and a shown mouse.
    if (!m_xml || m_profileXmlPath.isEmpty() || m_curHidStructInfo.deviceType != 1)
        return;
    // The levels come from the file, not from the view: the mouse gets what the profile holds.
    const QByteArray key = QByteArray::number(m_curProfileIndex);
    QList<DpiItemInfo> items;
    m_xml->getDpiItems(m_profileXmlPath.constData(), key.constData(), &items);
    const int usingIndex = m_xml->getDpiUsingIndex(m_profileXmlPath.constData(), key.constData());
    // With sniper on, kLevels is sent as the level instead of the level in use.
    const QByteArray report =
        MouseDpiCommand::buildReport(items, m_isSniperSet ? MouseDpiCommand::kLevels : usingIndex, m_mapDpiCode);
    if (report.isEmpty()) {
        qCWarning(lcUi) << "mouse DPI: the level in use" << usingIndex << "is not one of 1 to 6; nothing sent";
        return;
    }
    // The send is not user started, so a failed send shows no notice.
    if (sendToCurrentDevice(report, false))
        qCDebug(lcUi) << "USB serial port [Write DPI] Successful ...";
}

void DDevicePage::onResetoreMouseCurrentProfile()
{
    m_mouse->onResetCurrentProfile();
}

void DDevicePage::onCurIndexChanged_MouseRateNumIndex(int selIndex)
{
    m_mouse->onRateIndexChanged(selIndex);
}

void DDevicePage::onScrollLinkStatus(int status)
{
    m_mouse->onScrollLinkStatus(status);
}

void DDevicePage::onLogoLinkStatus(int status)
{
    m_mouse->onLogoLinkStatus(status);
}

void DDevicePage::onExportProfileChildList(QString strProfileIndex, QString strProfileName)
{
    m_profiles->exportProfile(strProfileIndex, strProfileName);
}

void DDevicePage::onDeleteProfile(QString strProfileIndex, QString)
{
    // The sender is the list item whose delete was chosen.
    m_profiles->deleteProfile(qobject_cast<profileListItem *>(sender()), strProfileIndex);
}

void DDevicePage::on_pushButton_Import_clicked()
{
    m_profiles->importProfile();
}

void DDevicePage::on_pushButton_Add_clicked()
{
    m_profiles->addProfile();
}

void DDevicePage::on_pushButton_selectAppPath_clicked()
{
    m_profiles->selectAppPath();
}

void DDevicePage::on_pushButton_OK_clicked()
{
    m_profiles->storeNameAndProgram();
}

void DDevicePage::onProfileItemMouseClicked(QString, QString)
{
    // The sender is the clicked profile item.
    m_profiles->selectProfile(qobject_cast<profileListItem *>(sender()));
}

void DDevicePage::onResetoreCurrentProfile()
{
    m_profiles->resetCurrentProfile();
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex)
{
    // The link of the device whose key was pressed; a direct call means the current device.
    auto *link = qobject_cast<DDeviceKeyboardLink *>(sender());
    m_profiles->switchByKey(link ? link : m_curDeviceLink, changeProfileIndex);
}

DevicePagePrompts &DDevicePage::prompts()
{
    return *m_prompts;
}

void DDevicePage::onProfileCreateNew()
{
    m_onboardConfigs->createNew();
}

void DDevicePage::onProfileExport()
{
    m_onboardConfigs->exportConfig();
}

void DDevicePage::onProfileImport()
{
    m_onboardConfigs->importConfig();
}

void DDevicePage::onProfileDelete()
{
    m_onboardConfigs->deleteConfig();
}

void DDevicePage::onProfileRestore()
{
    m_onboardConfigs->restoreConfig();
}

void DDevicePage::onProfileModifyName()
{
    m_onboardConfigs->modifyName();
}

void DDevicePage::onConfigQWERTY()
{
    // Layout templates 1, 2 and 3 are applied by QWERTY, Mac and Dvorak.
    applyOnboardLayoutTemplate(1);
}

void DDevicePage::onConfigMac()
{
    applyOnboardLayoutTemplate(2);
}

void DDevicePage::onConfigDvorak()
{
    applyOnboardLayoutTemplate(3);
}

void DDevicePage::onConfigCleanLayer()
{
    m_onboardConfigs->cleanLayer();
}

void DDevicePage::onOnboardProfileComboxCurrentIndexChanged(QString strCurrentText)
{
    // Selects the first row whose text matches; the configuration then goes by that row's item
    // data.
    const int row = ui->comboBox_OnboardProfile->findText(strCurrentText);
    if (row >= 0)
        m_onboardConfigs->selectIndex(ui->comboBox_OnboardProfile->itemData(row).toInt());
}

void DDevicePage::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    m_onboardConfigs->keyClicked(keyDec, keyCharacter);
}

void DDevicePage::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    m_onboardConfigs->keyRightClicked(keyDec, keyCharacter);
}

void DDevicePage::onEmptyForKey()
{
    m_onboardConfigs->emptyKey();
}

void DDevicePage::onRuningOnboard0x19Cmd()
{
    // The running on-board download takes the answers of its own device's link; the page has
    // nothing to wait for.
}

void DDevicePage::onRuningOnboard0x18Cmd()
{
    // Nothing waits for it: the key tables are not paced.
}

void DDevicePage::onRuningMouse0x47Cmd()
{
    // The 0x47 answer is recorded, and the mouse helper is told.
    m_is0x47Acked = true;
    m_mouse->onAcknowledged();
}

void DDevicePage::onCurIndexChangedOn_board(int selIndex)
{
    m_onboard->onCurIndexChangedOn_board(selIndex);
}

void DDevicePage::on_pushButton_OnboardMoreOperate_clicked()
{
    m_onboard->openMenu(false);
}

void DDevicePage::on_pushButton_OnboardConfigMoreOperate_clicked()
{
    m_onboard->openMenu(true);
}

void DDevicePage::on_pushButton_OnboardSave_clicked()
{
    m_onboard->saveName();
}

void DDevicePage::on_pushButton_OnboardCancel_clicked()
{
    m_onboard->cancelName();
}

void DDevicePage::on_pushButton_Fn1Key_clicked()
{
    m_onboard->setFn1Key();
}

void DDevicePage::on_toolButton_OnboardDownload_clicked()
{
    m_onboard->startDownload();
}

void DDevicePage::on_toolButton_RestoreFactorySettings_clicked()
{
    m_onboard->restoreFactorySettings();
}

void DDevicePage::onTipInfoDiaClose()
{
    // The mask, when there is one, hides along with the tip dialog.
    if (m_maskWidget)
        m_maskWidget->hide();
}

void DDevicePage::onCloseMenuWidow()
{
    // The menu popup, when there is one, is hidden, not deleted.
    if (m_menuPopup)
        m_menuPopup->hide();
}
