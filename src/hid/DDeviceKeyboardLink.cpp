// SPDX-License-Identifier: GPL-3.0-or-later
#include "DDeviceKeyboardLink.h"

#include "DDeviceHidCmdSend.h"
#include "DesktopPcActions.h"
#include "KeyActionTables.h"
#include "KeyboardLightInterface.h"
#include "KeyButtonInterface.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "MouseLightInterface.h"
#include "NameText.h"
#include "playMacroThread.h"
#include "RecordNumber.h"
#include "RecordText.h"
#include "xmlInterface.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kReportSize = MainHidInterFace::kReportSize;
// Offset of the payload in every report this link reads: keys at bytes 6..13, media bytes at 6..8,
// the serial at 6..37 and the light lists from 6.
constexpr int kPayload = 6;
// A serial answer must hold kPayload + kSerialLength = 38 bytes to be read.
constexpr int kSerialLength = 32;
// A serial answer too short to hold the serial is asked again, within the device page's wait
// for a new device and at most this many times in all.
constexpr int kSerialWaitMs = 1500;
// The inquiry made while opening counts as the first, so at most two are repeated.
constexpr int kSerialAsks = 3;
// Repeats happen only in the first 1500 ms, which lie inside the overall wait, so the answer to
// the last repeat can still arrive in time.
static_assert(kSerialWaitMs < DDeviceKeyboardLink::kSerialAnswerMs, "a repeated inquiry must be answerable");

// Compared with hidStructInfo.deviceType to choose between keyboard and mouse handling; any other
// type gets neither.
constexpr int kDeviceKeyboard = 0;
constexpr int kDeviceMouse = 1;

// The command is byte 1 of a report.
constexpr int kCommandKeys = 0x04;
constexpr int kCommandMedia = 0x06;
constexpr int kCommandMouseButtons = 0x40;

// Bytes of the mouse's button report.
constexpr int kMouseButtonByte = 6;
constexpr int kMouseWheelByte = 11;
// Only bits 0..5 of the button byte are compared as buttons.
constexpr int kMouseButtonBits = 6;

// What an assignment's operateType asks for.
enum OperateType {
    // -1 is also what readAssignment leaves when the profile holds no entry for the key.
    NoAssignment = -1,
    RemapKey = 0,
    PlayMacro = 1,
    KeyCombination = 2,
    Multimedia = 3,
    MouseFunction = 4,
    Disabled = 5,
    PasteText = 6,
    SwitchProfile = 7,
    LaunchProgram = 8,
    SystemShortcut = 9,
};

// Holds in the link's mouse report are kept per key (the media keys apart from the others,
// by their group) and per mouse button.
constexpr int kMouseButtonSource = 0x100000;

// A key with a group carries it in the upper bits, so group 2 and code 4 give 0x20004. Keys from
// the key report (group -1) use the code alone, so the same code in two groups is kept apart.
int keySource(int group, int keyCode)
{
    return group > 0 ? (group << 16) | (keyCode & 0xFFFF) : keyCode & 0xFFFF;
}

// Key codes under which the assignment of each bit of the Media, Browser and Tools bytes is
// stored, bit 0 first.
constexpr int kMediaCodes[3][8] = {
    {128, 129, 127, 153, 154, 155, 64, 128},
    {1, 2, 4, 8, 16, 32, 64, 128},
    {1, 2, 215, 8, 16, 32, 64, 128},
};

// Bits of the key report's modifier byte; kAlt and kShift each cover both the left and the right
// key.
constexpr unsigned char kLeftGui = 0x08;
constexpr unsigned char kRightGui = 0x80;
constexpr unsigned char kAlt = 0x04 | 0x40;
constexpr unsigned char kShift = 0x02 | 0x20;
// HID keyboard usage numbers.
constexpr int kUsageTab = 43;
constexpr int kUsageF4 = 61;

// The report as 64 bytes: a shorter one is zero-filled, a longer one cut.
QByteArray fullReport(const QByteArray &data)
{
    // Afterwards every fixed index below kReportSize is readable; for example, a 40-byte report
    // gets 24 zero bytes appended.
    QByteArray report = data.left(kReportSize);
    if (report.size() < kReportSize)
        report.append(QByteArray(kReportSize - report.size(), '\0'));
    return report;
}

unsigned char byteAt(const QByteArray &report, int position)
{
    // Unsigned, so bit tests and comparisons with values above 127 behave as intended.
    return static_cast<unsigned char>(report.at(position));
}

bool isSwitchOn(const char *value)
{
    // Only the exact text "1" turns a switch on; "01" or "1 " count as off.
    return std::strcmp(value, "1") == 0;
}

bool containsUsage(const unsigned char *state, unsigned char usage)
{
    // Slots 2..7 are the six key slots; byte 0 holds the modifiers and byte 1 is skipped.
    for (int slot = 2; slot < 8; ++slot) {
        if (state[slot] == usage)
            return true;
    }
    return false;
}

}  // namespace

DDeviceKeyboardLink::DDeviceKeyboardLink(int threadIndex, QObject *parent)
    : QObject(parent)
    , m_threadIndex(threadIndex)
{
    // Single-shot: onSerialAnswerOverdue re-arms it itself when it fires early.
    m_serialAnswerTimer.setSingleShot(true);
    m_serialAnswerTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_serialAnswerTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::onSerialAnswerOverdue);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // Plays end at their next wait; their last steps are not sent any more.
    const QList<playMacroThread *> threads = findChildren<playMacroThread *>(QString(), Qt::FindDirectChildrenOnly);
    for (playMacroThread *thread : threads) {
        thread->disconnect(this);
        thread->stopAndWait();
        delete thread;
    }
    // The command sender is released before the transport it was given is closed.
    m_hidCmdSend.reset();
    if (m_hidInterface) {
        m_hidInterface->disconnect(this);
        m_hidInterface->closeHidDevice();
    }
}

void DDeviceKeyboardLink::openHidDevice(const hidStructInfo &info)
{
    // A second call leaves the open transport and the stored device info unchanged.
    if (m_hidInterface) {
        qCDebug(lcLink) << "------------------------- *** Hid device already opened *** --------------------------";
        return;
    }
    m_hidStructInfo = info;
    const QString hidName = QString::fromUtf8(m_hidStructInfo.hidName);
    const QString hidPath = QString::fromLatin1(m_hidStructInfo.hidPath);

    m_hidInterface = std::make_unique<MainHidInterFace>(m_threadIndex, hidName);
    MainHidInterFace *transport = m_hidInterface.get();
    connect(transport, &MainHidInterFace::sigOpenHidSuccessful, this, &DDeviceKeyboardLink::onOpenHidSuccessful);
    connect(transport, &MainHidInterFace::sigHidDataArrived, this, &DDeviceKeyboardLink::onHidDataArrived);
    connect(transport, &MainHidInterFace::sigHidSnGetOver, this, &DDeviceKeyboardLink::onHidSNDataArrived);
    connect(transport, &MainHidInterFace::sigHidWriteErrorInfo, this, &DDeviceKeyboardLink::onHidWriteErrorInfo);
    connect(transport, &MainHidInterFace::sigCommandWritten, this, &DDeviceKeyboardLink::sigCommandWritten);
    connect(transport, &MainHidInterFace::sigCommandAcknowledged, this, &DDeviceKeyboardLink::onCommandAcknowledged);

    // A result of 0 means the device opened, and only then is the transport started. The command
    // sender below is made either way, but the serial inquiry counts as open only when the
    // transport is open.
    if (transport->hidOpenPath(m_hidStructInfo.vid, m_hidStructInfo.pid, hidPath) == 0) {
        qCDebug(lcLink).noquote()
            << "------------------------- *** Open hid device successful *** --------------------------hidInfo.hidPath:"
            << hidPath;
        transport->start();
    } else {
        qCDebug(lcLink).noquote()
            << "------------------------- *** Open hid device failed *** --------------------------";
    }

    m_hidCmdSend = std::make_unique<DDeviceHidCmdSend>();
    m_hidCmdSend->setHidInterface(transport);
    // The transport asked for the serial number as it opened.
    m_serialInquiryOpen = transport->isHidOpen();
    // The wait for an answer runs from here; m_serialAsks starts at 1 for the inquiry made while
    // opening.
    m_serialAsks = 1;
    m_openedAt = LinkTime::now();
    if (m_serialInquiryOpen)
        m_serialAnswerTimer.start(kSerialAnswerMs);
}

// Ends the wait for good: from then on, serial reports are ignored.
void DDeviceKeyboardLink::endSerialInquiryUnanswered()
{
    m_serialInquiryOpen = false;
    m_serialAnswerTimer.stop();
    // sigSerialNumberMissing is sent at most once per link, and never when a serial is already
    // known.
    if (m_serialNumberMissing || !m_serialNumber.isEmpty())
        return;
    m_serialNumberMissing = true;
    emit sigSerialNumberMissing();
}

qint64 DDeviceKeyboardLink::msSinceOpened() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(LinkTime::now() - m_openedAt).count();
}

// Also called from onHidSNDataArrived when an answer arrives after the wait but before the timer
// has fired.
void DDeviceKeyboardLink::onSerialAnswerOverdue()
{
    if (!m_serialInquiryOpen)
        return;
    // The timer only wakes the link: the links' clock says whether the time is up.
    const qint64 left = kSerialAnswerMs - msSinceOpened();
    // For example, a timer that fires with 300 ms still left is restarted for those 300 ms.
    if (left > 0) {
        m_serialAnswerTimer.start(int(left));
        return;
    }
    qCWarning(lcLink) << "no serial-number answer from" << m_hidStructInfo.hidName << "within" << kSerialAnswerMs
                      << "ms; the serial stays unknown";
    endSerialInquiryUnanswered();
}

void DDeviceKeyboardLink::askSerialAgain(int length)
{
    // Gives up after kSerialAsks inquiries in all, or once 1500 ms have passed since opening. For
    // example, short answers at 200 and 600 ms lead to the second and third inquiries, and a third
    // short answer ends the wait.
    if (m_serialAsks >= kSerialAsks || msSinceOpened() >= kSerialWaitMs) {
        qCWarning(lcLink) << "no whole serial-number answer from" << m_hidStructInfo.hidName << "after" << m_serialAsks
                          << "inquiries; the serial stays unknown";
        endSerialInquiryUnanswered();
        return;
    }
    ++m_serialAsks;
    qCWarning(lcLink) << "a serial-number answer of" << length << "bytes is too short to hold the serial; asking again";
    // The remaining bytes are zero-filled by the aggregate initializer.
    unsigned char inquiry[kReportSize] = {1, 0x15};
    // A failed send also ends the wait, since no answer can follow.
    if (sendCommand(inquiry) != 0)
        endSerialInquiryUnanswered();
}

void DDeviceKeyboardLink::setProfileXml(xmlInterface *xml, const char *profileXmlPath)
{
    // A null path counts as empty. Plays of the old profile end only when the xml object or the
    // path actually changes.
    const QByteArray path(profileXmlPath ? profileXmlPath : "");
    if (xml != m_xml || path != m_profileXmlPath)
        stopMacros();
    m_xml = xml;
    m_profileXmlPath = path;
}

void DDeviceKeyboardLink::setProfileIndex(int profileIndex)
{
    // Plays keep running when the same index is set again.
    if (profileIndex != m_profileIndex)
        stopMacros();
    m_profileIndex = profileIndex;
}

void DDeviceKeyboardLink::stopMacros()
{
    // The key-to-play map is emptied first, so no toggle or hold refers to a play being stopped.
    // stopAndWait blocks until the play has ended, and finished plays are skipped.
    m_runningMacros.clear();
    const QList<playMacroThread *> threads = findChildren<playMacroThread *>(QString(), Qt::FindDirectChildrenOnly);
    int stopped = 0;
    for (playMacroThread *thread : threads) {
        if (!thread->isRunning())
            continue;
        // Its finished() still reaches onThreadFinished, which releases what it held.
        thread->stopAndWait();
        ++stopped;
    }
    if (stopped > 0)
        qCInfo(lcMacro) << "the profile was left:" << stopped << "macro plays ended";
}

void DDeviceKeyboardLink::setSerialNumberToWrite(const QString &serialNumber)
{
    m_serialNumberToWrite = serialNumber;
}

void DDeviceKeyboardLink::setOnboardMode(int mode)
{
    // In mode 1, dispatchKey returns before any assignment runs, so running plays end when that
    // mode is entered.
    if (mode == 1)
        stopMacros();
    m_onboardMode = mode;
}

void DDeviceKeyboardLink::setKeyButtonMap(const QMap<int, KeyButtonInterface *> &keyButtonMap)
{
    m_keyButtonMap = keyButtonMap;
}

void DDeviceKeyboardLink::setLightDealMain(KeyboardLightInterface *lightDealMain)
{
    m_lightDealMain = lightDealMain;
}

void DDeviceKeyboardLink::setMouseLightDealMain(MouseLightInterface *mouseLightDealMain)
{
    m_mouseLightDealMain = mouseLightDealMain;
}

void DDeviceKeyboardLink::setKeyboardLightType(int lightType)
{
    m_keyboardLightType = lightType;
}

void DDeviceKeyboardLink::setMouseAroundLightType(int lightType)
{
    m_mouseAroundLightType = lightType;
}

void DDeviceKeyboardLink::setMouseScrollLightType(int lightType)
{
    m_mouseScrollLightType = lightType;
}

void DDeviceKeyboardLink::setMouseLogoLightType(int lightType)
{
    m_mouseLogoLightType = lightType;
}

void DDeviceKeyboardLink::setPcActions(PcActions *pcActions)
{
    m_pcActions = pcActions;
}

// A PcActions set from outside wins; otherwise a DesktopPcActions is made on first use and kept
// for the link's life.
PcActions *DDeviceKeyboardLink::pcActions()
{
    if (m_pcActions)
        return m_pcActions;
    if (!m_desktopActions)
        m_desktopActions = std::make_unique<DesktopPcActions>();
    return m_desktopActions.get();
}

MainHidInterFace *DDeviceKeyboardLink::getHidInterface() const
{
    return m_hidInterface.get();
}

// Returns 0 or -1. The caller's buffer must hold kReportSize bytes, because all of them are
// copied.
int DDeviceKeyboardLink::sendCommand(const unsigned char *report)
{
    if (!report)
        return -1;
    if (!m_hidInterface || !m_hidInterface->isHidOpen()) {
        qCDebug(lcLink) << "------------------------- *** Please open hid first! *** -------------------------- command"
                        << report[1];
        return -1;
    }
    // The transport may set the report id of the interface in the buffer it is given.
    unsigned char copy[MainHidInterFace::kReportSize];
    std::memcpy(copy, report, sizeof copy);
    return m_hidInterface->writeCommand(copy, MainHidInterFace::kReportSize) < 0 ? -1 : 0;
}

// Returns 0 when nothing could be sent; otherwise the transport's value for the followed command
// is passed on.
quint64 DDeviceKeyboardLink::sendFollowedCommand(const unsigned char *report)
{
    if (!report)
        return 0;
    if (!m_hidInterface || !m_hidInterface->isHidOpen()) {
        qCDebug(lcLink) << "------------------------- *** Please open hid first! *** -------------------------- command"
                        << report[1];
        return 0;
    }
    unsigned char copy[MainHidInterFace::kReportSize];
    std::memcpy(copy, report, sizeof copy);
    return m_hidInterface->writeFollowedCommand(copy);
}

// Which acknowledgements become signals depends on the device type; all others are dropped.
void DDeviceKeyboardLink::onCommandAcknowledged(int command)
{
    if (m_hidStructInfo.deviceType == kDeviceKeyboard) {
        if (command == 0x19)
            emit sigRuningOnboard0x19Cmd();
        else if (command == 0x18)
            emit sigRuningOnboard0x18Cmd();
    } else if (m_hidStructInfo.deviceType == kDeviceMouse && command == 0x47) {
        emit sigRuningMouse0x47Cmd();
    }
}

bool DDeviceKeyboardLink::isDeviceOpen() const
{
    return m_hidInterface && m_hidInterface->isHidOpen();
}

void DDeviceKeyboardLink::setShakeHandsMode(bool pcMode)
{
    if (m_hidInterface)
        m_hidInterface->setShakeHandsMode(pcMode);
}

void DDeviceKeyboardLink::setLightDataMode(int deviceType)
{
    if (m_hidInterface)
        m_hidInterface->setLightDataMode(deviceType);
}

void DDeviceKeyboardLink::setLightDataEnabled(bool enabled)
{
    if (m_hidInterface)
        m_hidInterface->setLightDataEnabled(enabled);
}

void DDeviceKeyboardLink::clearQueuedLightData()
{
    if (m_hidInterface)
        m_hidInterface->setClearLightDataFlag();
}

void DDeviceKeyboardLink::dropQueuedLightData()
{
    if (m_hidInterface)
        m_hidInterface->clearLightDataList();
}

QString DDeviceKeyboardLink::getSerialNumber() const
{
    return m_serialNumber;
}

LightTypeInfo DDeviceKeyboardLink::getKeyboardLightTypeList() const
{
    return m_keyboardLightTypeInfo;
}

LightTypeInfo DDeviceKeyboardLink::getSideLightTypeList() const
{
    return m_sideLightTypeInfo;
}

LightTypeInfo DDeviceKeyboardLink::getMouseLightTypeList() const
{
    return m_mouseLightTypeInfo;
}

LightTypeInfo DDeviceKeyboardLink::getScrollLightTypeList() const
{
    return m_scrollLightTypeInfo;
}

LightTypeInfo DDeviceKeyboardLink::getLogoLightTypeList() const
{
    return m_logoLightTypeInfo;
}

bool DDeviceKeyboardLink::isLightTypeListReceived() const
{
    return m_lightTypeListReceived;
}

bool DDeviceKeyboardLink::isInquiryFinished() const
{
    return m_inquiryFinished;
}

void DDeviceKeyboardLink::onOpenHidSuccessful()
{
    qCDebug(lcLink) << "USB serial port [Open] successful ..."
                    << " Connect hidName:" << m_hidStructInfo.hidName;
}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    qCDebug(lcLink).noquote() << errorInfo;
}

void DDeviceKeyboardLink::onHidDataArrived(QByteArray data, int length, int threadIndex)
{
    Q_UNUSED(length)
    Q_UNUSED(threadIndex)
    const QByteArray report = fullReport(data);
    // The report is already widened to full size, so both parsers read fixed offsets without size
    // checks.
    if (m_hidStructInfo.deviceType == kDeviceKeyboard)
        parseKeyboardReport(report);
    else if (m_hidStructInfo.deviceType == kDeviceMouse)
        parseMouseReport(report);
}

void DDeviceKeyboardLink::onHidSNDataArrived(MainHidInterFace *handle, QByteArray data, QString strHidName)
{
    Q_UNUSED(handle)
    Q_UNUSED(strHidName)
    if (!m_hidCmdSend)
        return;
    // Only the answer to this opening's own inquiry settles the serial: a 0x15 report that comes
    // unasked, after the answer or once the inquiry has waited too long, must not make the device
    // a new one (its profiles are kept under its serial).
    if (m_serialInquiryOpen && msSinceOpened() > kSerialAnswerMs)
        onSerialAnswerOverdue();
    // The overdue check above runs first, so a late answer that beats the timer is still treated
    // as late.
    if (!m_serialInquiryOpen) {
        qCInfo(lcLink) << "a serial-number report nobody asked for is ignored:" << m_hidStructInfo.hidName;
        return;
    }
    // The size is checked on the raw data, before widening; fewer than 38 bytes means asking again
    // without touching the serial.
    if (data.size() < kPayload + kSerialLength) {
        askSerialAgain(data.size());
        return;
    }
    m_serialInquiryOpen = false;
    m_serialAnswerTimer.stop();
    const QByteArray report = fullReport(data);
    // The serial is cut at its first zero byte, so only 32 non-zero bytes survive as they are. A
    // serial of 20 characters followed by 12 zeros is replaced by whatever writeSerialNumber
    // returns for m_serialNumberToWrite.
    QByteArray serial = report.mid(kPayload, kSerialLength);
    const int zero = serial.indexOf('\0');
    if (zero >= 0)
        serial.truncate(zero);

    // A valid serial is kept exactly as the device holds it; anything else is replaced.
    if (serial.size() == kSerialLength)
        m_serialNumber = QString::fromLatin1(serial);
    else
        m_serialNumber = m_hidCmdSend->writeSerialNumber(m_serialNumberToWrite);
    m_hidInterface->setSerialNumber(m_serialNumber);

    // Once the serial is settled the light lists are requested. For a keyboard, the 0x0A answer
    // leads to the side-light inquiry and the 0x02 answer ends it.
    if (m_hidStructInfo.deviceType == kDeviceKeyboard)
        m_hidCmdSend->inquireLightMode();
    else if (m_hidStructInfo.deviceType == kDeviceMouse)
        m_hidCmdSend->checkMouseLightModeList();
}

void DDeviceKeyboardLink::parseKeyboardReport(const QByteArray &report)
{
    const unsigned char command = byteAt(report, 1);
    // In onboard mode keys are still compared, so reactive lighting and the last key state stay
    // current, but no key report is sent back.
    if (m_onboardMode == 1) {
        switch (command) {
        case kCommandKeys:
            compareKeys(report);
            break;
        default:
            break;  // 0x18 and 0x19 answers come as acknowledgements from the transport
        }
        return;
    }

    switch (command) {
    case 0x01:
        // The handshake flag changes only when byte 5 is non-zero; then byte 6 equal to 1 turns it
        // on, and any other value turns it off.
        if (byteAt(report, 5) != 0)
            m_handshakeFlag = byteAt(report, 6) == 1;
        break;
    case kCommandKeys:
        // Order matters: compareKeys builds the key buffer from this report, the function switches
        // then edit it, and only after that is it sent.
        compareKeys(report);
        if (m_handshakeFlag)
            applyFunctionSwitches();
        sendSixKey();
        break;
    case 0x0A:
    case 0x02:
        readLightModeList(report);
        break;
    case 0x05:
        if (m_hidCmdSend)
            m_hidCmdSend->writeFullKey(reinterpret_cast<const unsigned char *>(report.constData()));
        break;
    case kCommandMedia:
        compareMedia(report);
        break;
    case 0x16:
        qCDebug(lcLink) << "-------------------------- *** 0x16 write Successful *** -----------------------";
        break;
    default:
        break;  // 0x18 and 0x19 answers come as acknowledgements from the transport
    }
}

void DDeviceKeyboardLink::parseMouseReport(const QByteArray &report)
{
    switch (byteAt(report, 1)) {
    case kCommandMouseButtons:
        parseMouseButtons(report);
        break;
    case 0x43:
        readMouseLightModeLists(report);
        break;
    default:
        break;  // 0x47 answers come as acknowledgements from the transport
    }
}

// Presses go before releases, modifiers before keys; a key that only changes its slot is
// no event.
void DDeviceKeyboardLink::compareKeys(const QByteArray &report)
{
    // Bytes 6..13 hold the modifier byte and the six key slots, and m_lastKeyReport keeps the
    // previous ones; modifier bit n is reported as usage 224 + n. For example, modifiers going
    // from 0x02 to 0 while key 4 appears give a press of 4, then a release of 225.
    unsigned char now[8];
    std::memcpy(now, report.constData() + kPayload, sizeof now);
    unsigned char before[8];
    std::memcpy(before, m_lastKeyReport, sizeof before);

    for (int bit = 0; bit < 8; ++bit) {
        if ((now[0] & (1 << bit)) && !(before[0] & (1 << bit)))
            dispatchKey(kCommandKeys, -1, 224 + bit, 1);
    }
    for (int slot = 2; slot < 8; ++slot) {
        if (now[slot] != 0 && !containsUsage(before, now[slot]))
            dispatchKey(kCommandKeys, -1, now[slot], 1);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(now[0] & (1 << bit)) && (before[0] & (1 << bit)))
            dispatchKey(kCommandKeys, -1, 224 + bit, 0);
    }
    for (int slot = 2; slot < 8; ++slot) {
        if (before[slot] != 0 && !containsUsage(now, before[slot]))
            dispatchKey(kCommandKeys, -1, before[slot], 0);
    }
    // Mouse handling also keeps its buttons in m_lastKeyReport[0]; each link is routed to only one
    // of the two by its device type.
    std::memcpy(m_lastKeyReport, now, sizeof now);
}

// The profile's function switches act on the key report about to be sent: the GUI keys
// first; without them Alt+Tab, Alt+F4 and Shift+Tab.
void DDeviceKeyboardLink::applyFunctionSwitches()
{
    // The settings are read from the profile on every key report, so a change applies at once.
    if (!m_xml || m_profileXmlPath.isEmpty())
        return;
    FunctionSetting setting;
    m_xml->getFunctionSetting(m_profileXmlPath.constData(), profileKey().constData(), &setting);

    unsigned char &modifiers = m_sixKeyBuffer[0];
    // With a GUI bit set, only feature4 is consulted and the Alt and Shift switches are skipped.
    if (modifiers & (kLeftGui | kRightGui)) {
        if (isSwitchOn(setting.feature4))
            modifiers &= static_cast<unsigned char>(~(kLeftGui | kRightGui));
        return;
    }
    // For example, Left Alt (0x04) held with Tab in the buffer and feature1 set to "1": Tab is
    // released from the buffer, so Alt+Tab does not go out.
    if (modifiers & kAlt) {
        if (isSwitchOn(setting.feature1))
            pressSixKey(kUsageTab, 0);
        if (isSwitchOn(setting.feature2))
            pressSixKey(kUsageF4, 0);
    }
    if (modifiers & kShift) {
        if (isSwitchOn(setting.feature3))
            pressSixKey(kUsageTab, 0);
    }
}

void DDeviceKeyboardLink::compareMedia(const QByteArray &report)
{
    // The three groups are bytes 6, 7 and 8, each compared with its own previous value. A non-zero
    // change gives presses, then releases. A byte falling to 0 releases every bit it had, and an
    // unchanged byte gives no events.
    for (int g = 0; g < 3; ++g) {
        MediaGroup &group = m_mediaGroups[g];
        const unsigned char current = byteAt(report, kPayload + g);
        const unsigned char previous = group.previous;
        if (current != 0 && current != previous) {
            for (int bit = 0; bit < 8; ++bit) {
                if ((current & (1 << bit)) && !(previous & (1 << bit)))
                    dispatchKey(kCommandMedia, g + 1, kMediaCodes[g][bit], 1, 1 << bit);
            }
            for (int bit = 0; bit < 8; ++bit) {
                if (!(current & (1 << bit)) && (previous & (1 << bit)))
                    dispatchKey(kCommandMedia, g + 1, kMediaCodes[g][bit], 0, 1 << bit);
            }
        } else if (current == 0 && previous != 0) {
            for (int bit = 0; bit < 8; ++bit) {
                if (previous & (1 << bit))
                    dispatchKey(kCommandMedia, g + 1, kMediaCodes[g][bit], 0, 1 << bit);
            }
        }
        group.previous = current;
    }

    qCDebug(lcLinkReports) << "------------------------- [Media] TemporaryNum:" << m_mediaGroups[0].temporaryNum
                           << " [Browser]TemporaryNum:" << m_mediaGroups[1].temporaryNum
                           << " [Tools] TemporaryNum:" << m_mediaGroups[2].temporaryNum;
    // Held assigned bits are subtracted from the device's bytes; for example, 0x05 with
    // temporaryNum 0x04 sends 0x01. dispatchKey has already updated temporaryNum for this report's
    // presses and releases.
    for (int g = 0; g < 3; ++g)
        m_mediaSendBuf[g] = static_cast<unsigned char>(byteAt(report, kPayload + g) - m_mediaGroups[g].temporaryNum);
    if (m_hidCmdSend)
        m_hidCmdSend->writeMultimedia(m_mediaSendBuf);
}

void DDeviceKeyboardLink::readLightModeList(const QByteArray &report)
{
    qCDebug(lcLink) << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    LightTypeInfo list;
    LightTypeInfo::readFromReport(report, kPayload, &list);
    if (byteAt(report, 1) == 0x0A) {
        m_keyboardLightTypeInfo = list;
        qCDebug(lcLink) << "-------------[Keyboard] hidName:" << m_hidStructInfo.hidName
                        << " lightTypeList Num:" << list.lightTypeList.size() << "  SpeedMax:" << list.speedMax
                        << "  BrightnessMax:" << list.brightnessMax;
        if (m_hidCmdSend)
            m_hidCmdSend->inquireSideLightMode();
    } else {
        m_sideLightTypeInfo = list;
        qCDebug(lcLink) << "-------------[Side] hidName:" << m_hidStructInfo.hidName
                        << "lightTypeList Num:" << list.lightTypeList.size() << "  SpeedMax:" << list.speedMax
                        << "  BrightnessMax:" << list.brightnessMax;
        m_inquiryFinished = true;
        m_lightTypeListReceived = true;
    }
}

// Three lists back to back. Reading never goes past the report's end, so the lists that
// follow an unterminated one are empty.
void DDeviceKeyboardLink::readMouseLightModeLists(const QByteArray &report)
{
    // Each read returns the offset where the next list starts.
    int next = LightTypeInfo::readFromReport(report, kPayload, &m_mouseLightTypeInfo);
    qCDebug(lcLink) << "----------------------------------- 01 lightTypeList.size:"
                    << m_mouseLightTypeInfo.lightTypeList.size() << m_mouseLightTypeInfo.speedMax
                    << m_mouseLightTypeInfo.brightnessMax;
    next = LightTypeInfo::readFromReport(report, next, &m_scrollLightTypeInfo);
    qCDebug(lcLink) << "----------------------------------- 02 scrollLightTypeList.size:"
                    << m_scrollLightTypeInfo.lightTypeList.size() << m_scrollLightTypeInfo.speedMax
                    << m_scrollLightTypeInfo.brightnessMax;
    LightTypeInfo::readFromReport(report, next, &m_logoLightTypeInfo);
    qCDebug(lcLink) << "----------------------------------- 03 logoLightTypeList.size:"
                    << m_logoLightTypeInfo.lightTypeList.size() << m_logoLightTypeInfo.speedMax
                    << m_logoLightTypeInfo.brightnessMax;
    m_inquiryFinished = true;
    m_lightTypeListReceived = true;
}

// Handles each press or release from the key report or a media byte in a fixed order: lighting,
// then ending what the key held, then the assignment, then the media report.
void DDeviceKeyboardLink::dispatchKey(int command, int group, int keyCode, int pressed, int mediaBit)
{
    // Reactive lighting.
    if (m_lightDealMain && m_lightTypeListReceived) {
        // Lighting reacts only for the effects listed here, and only after the light lists have
        // arrived. Effect 12 lights position (0,0) on every press and release. The others light
        // the key's own row and column on press, and only for keys found in m_keyButtonMap.
        static const int kReactiveEffects[] = {6, 7, 8, 11, 12, 16};
        const bool reactive = std::find(std::begin(kReactiveEffects), std::end(kReactiveEffects), m_keyboardLightType)
                              != std::end(kReactiveEffects);
        if (pressed && reactive) {
            const KeyButtonInterface *button = m_keyButtonMap.value(keyCode, nullptr);
            if (button) {
                if (m_keyboardLightType == 12)
                    m_lightDealMain->keyPressLight(0, 0);
                else
                    m_lightDealMain->keyPressLight(button->getRow(), button->getColumn());
            }
        } else if (!pressed && m_keyboardLightType == 12) {
            m_lightDealMain->keyPressLight(0, 0);
        }
    }
    // Lighting works in onboard mode too; assignments do not.
    if (m_onboardMode == 1)
        return;

    const CustomKeyInfo info = readAssignment(keyCode);
    const int operateType = recordNumber(info.operateType);
    const int source = keySource(group, keyCode);

    // A mouse function or a macro play held by the key ends with the key, whatever the
    // assignment is by then.
    if (!pressed && operateType != MouseFunction && m_mouseHolds.contains(source))
        sendMouseFunction(source, -1, 0);
    if (!pressed && operateType != PlayMacro)
        endHeldMacro(source);

    if (operateType == NoAssignment) {  // the key passes unchanged (a media key in the device's own report)
        if (command == kCommandKeys)
            pressSixKey(keyCode, pressed);
    } else {
        runAssignment(info, operateType, source, pressed, false);  // Disabled: neither in the report nor passed on
    }

    // A held media key with an assignment is taken out of the media report that goes back.
    // Its bit is counted from its press to its release, whatever the assignment is by then,
    // so the byte that goes back never keeps a bit of a key that is no longer held.
    if (command == kCommandMedia && group >= 1 && group <= 3 && mediaBit > 0 && mediaBit < 256) {
        // mediaBit was checked to 1..255 above, so the cast keeps it. Pressing an assigned group-2
        // key with bit 0x04 sets 0x04 in that group's temporaryNum. Its release clears the bit
        // and, because it was counted, resends the key report even if the key has lost its
        // assignment meanwhile.
        MediaGroup &media = m_mediaGroups[group - 1];
        const unsigned char bit = static_cast<unsigned char>(mediaBit);
        const bool wasCounted = (media.temporaryNum & bit) != 0;
        if (pressed && operateType != -1)
            media.temporaryNum |= bit;
        else if (!pressed)
            media.temporaryNum &= static_cast<unsigned char>(~bit);
        if (operateType != -1 || wasCounted)
            sendSixKey();
    }
}

void DDeviceKeyboardLink::pressSixKey(int keyCode, int pressed)
{
    // Usages 224..231 are the modifiers and only set or clear a bit of byte 0; for example, 226
    // sets 0x04.
    if (keyCode >= 224 && keyCode <= 231) {
        const unsigned char bit = static_cast<unsigned char>(1 << (keyCode - 224));
        if (pressed)
            m_sixKeyBuffer[0] |= bit;
        else
            m_sixKeyBuffer[0] &= static_cast<unsigned char>(~bit);
        return;
    }
    if (keyCode < 0 || keyCode > 255) {
        qCDebug(lcLink) << "---------- *** Key code out of range:" << keyCode;
        return;
    }
    // m_sixKeyCount is the next free slot, 2 when the buffer is empty. A press appends there;
    // usage 0 is dropped, and so is any press once slot 7 is filled.
    if (pressed) {
        std::lock_guard<std::mutex> lock(m_sixKeyMutex);
        if (m_sixKeyCount < 8 && keyCode != 0) {
            m_sixKeyBuffer[m_sixKeyCount] = static_cast<unsigned char>(keyCode);
            ++m_sixKeyCount;
        }
        return;
    }
    if (m_sixKeyCount <= 2)
        return;
    // A release removes the matching entry and shifts later slots left, so keys stay packed. For
    // example, [4,5,6] with count 5 becomes [4,6,0] with count 4 when 5 is released.
    for (int slot = 2; slot < m_sixKeyCount; ++slot) {
        if (m_sixKeyBuffer[slot] == static_cast<unsigned char>(keyCode)) {
            for (int i = slot; i < 7; ++i)
                m_sixKeyBuffer[i] = m_sixKeyBuffer[i + 1];
            m_sixKeyBuffer[7] = 0;
            --m_sixKeyCount;
        }
    }
}

void DDeviceKeyboardLink::sendSixKey()
{
    // The whole 8-byte buffer goes out, modifiers included.
    if (m_hidCmdSend)
        m_hidCmdSend->writeSixKey(m_sixKeyBuffer);
}

QByteArray DDeviceKeyboardLink::profileKey() const
{
    // The xml addresses the profile by its index as decimal text, so index 3 gives "3".
    return QByteArray::number(m_profileIndex);
}

CustomKeyInfo DDeviceKeyboardLink::readAssignment(int keyCode) const
{
    // Every field starts as "-1", so a key the profile does not list reads as NoAssignment;
    // without an xml object or a path, nothing is looked up.
    CustomKeyInfo info;
    setRecordText(info.keyCode, "-1");
    setRecordText(info.keyChar, "-1");
    setRecordText(info.operateType, "-1");
    setRecordText(info.repeatNum, "-1");
    setRecordText(info.mode, "-1");
    setRecordText(info.Value, "-1");
    if (m_xml && !m_profileXmlPath.isEmpty())
        m_xml->getKeyMapItems(m_profileXmlPath.constData(), profileKey().constData(),
                              QByteArray::number(keyCode).constData(), &info);
    return info;
}

// ---- Actions ----

void DDeviceKeyboardLink::startMacro(int mode, int repeatNum, int macroIndex, int keyCode, int pressed)
{
    // Every press of a key in mode 1 or 2 starts a play of its own, up to a bound.
    const auto newThread = [this, keyCode]() -> playMacroThread * {
        // Only running plays count towards kMaxMacroPlays; finished ones waiting for deletion do
        // not. Each play is a child of the link, which is how findChildren, stopMacros and the
        // destructor find it.
        const QList<playMacroThread *> threads = findChildren<playMacroThread *>(QString(), Qt::FindDirectChildrenOnly);
        const auto playing =
            std::count_if(threads.cbegin(), threads.cend(), [](const playMacroThread *t) { return t->isRunning(); });
        if (playing >= kMaxMacroPlays) {
            qCWarning(lcMacro) << "key" << keyCode << "would start a macro play beyond" << kMaxMacroPlays
                               << "at once; the press is dropped";
            return nullptr;
        }
        auto *thread = new playMacroThread(this);
        connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this, &DDeviceKeyboardLink::onPlayMacroKeyDecSend);
        connect(thread, &playMacroThread::sigClearnSixkeySendBuf, this, &DDeviceKeyboardLink::onClearnSixkeySendBuf);
        connect(thread, &QThread::finished, this, &DDeviceKeyboardLink::onThreadFinished);
        thread->setProfileXml(m_xml, m_profileXmlPath.constData(), m_profileIndex);
        return thread;
    };

    if (pressed) {
        switch (mode) {
        // Plays in these modes are not kept in m_runningMacros, so their key cannot end them; they
        // stop by themselves or through stopMacros.
        case kMacroOnce:
        case kMacroRepeat:
            if (playMacroThread *thread = newThread())
                thread->playMacro(mode, repeatNum, macroIndex, 1);
            break;
        // A first press starts the play and records it under the key's source; the next press ends
        // it.
        case kMacroToggle:
            // The play is ended whatever mode it was started in, so a key whose mode changed
            // meanwhile cannot leave it running for good.
            if (playMacroThread *running = m_runningMacros.take(keyCode)) {
                running->endPlay();
            } else if (playMacroThread *thread = newThread()) {
                m_runningMacros.insert(keyCode, thread);
                thread->playMacro(mode, repeatNum, macroIndex, 1);
            }
            break;
        case kMacroHeld: {
            // A second press without a release (two keys with one code) ends the first play.
            if (playMacroThread *running = m_runningMacros.take(keyCode))
                running->endPlay();
            if (playMacroThread *thread = newThread()) {
                m_runningMacros.insert(keyCode, thread);
                thread->playMacro(mode, repeatNum, macroIndex, 1);
            }
            break;
        }
        default:
            break;
        }
    } else {
        // A release ends the key's play only when that play is a held one.
        endHeldMacro(keyCode);
    }
}

void DDeviceKeyboardLink::endHeldMacro(int source)
{
    // Toggle plays keep running through the key's release; only held-mode plays end here.
    playMacroThread *running = m_runningMacros.value(source, nullptr);
    if (running && running->playMode() == kMacroHeld) {
        m_runningMacros.remove(source);
        running->endPlay();
    }
}

void DDeviceKeyboardLink::sendKeyCombination(const char *value, int pressed)
{
    // "modifier bits,usage"; a missing part adds nothing.
    const QList<QByteArray> parts = QByteArray(value).split(',');
    const int modifiers = recordNumber(parts.value(0).constData());
    const int usage = recordNumber(parts.value(1).constData());
    // For example, "5,4" sets bits 0 and 2, giving usages 224 and 226, then adds usage 4.
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            pressSixKey(224 + bit, pressed);
    }
    if (usage != 0)
        pressSixKey(usage, pressed);
}

void DDeviceKeyboardLink::sendMultimedia(int function, int pressed)
{
    const keyactions::MediaBit media = keyactions::mediaFunction(function);
    // A release zeroes the function's whole byte in the send buffer, not only its bit.
    m_mediaSendBuf[media.byte] = pressed ? media.bit : 0;
    if (m_hidCmdSend)
        m_hidCmdSend->writeMultimedia(m_mediaSendBuf);
}

void DDeviceKeyboardLink::sendMouseFunction(int source, int function, int pressed)
{
    // Used for keyboard keys. A sniper function or a release stores an empty hold, which removes
    // the key's entry; the merged buttons then go out with the summed wheel.
    keyactions::MouseChange change = keyactions::mouseFunction(function);
    MouseHold hold;
    if (pressed && !change.sniper) {
        hold.buttons = change.buttons;
        hold.wheel = change.wheel;
    }
    setMouseHold(source, hold);
    sendMouseKey(m_mouseWheel);
}

void DDeviceKeyboardLink::pasteText(const char *value, int pressed)
{
    // A profile made elsewhere may hold control characters the text page would not have stored.
    if (pressed)
        pcActions()->setClipboardText(NameText::typedText(QString::fromUtf8(value)));
    // Ctrl+V is pressed and released through the key buffer; the clipboard has already been filled
    // on the press.
    pressSixKey(keyactions::kUsageLeftCtrl, pressed);
    pressSixKey(keyactions::kUsageV, pressed);
}

void DDeviceKeyboardLink::switchProfile(int profileIndex, int pressed)
{
    if (pressed)
        emit sigCustomEventChangProfile(profileIndex);
}

void DDeviceKeyboardLink::launchProgram(const char *value, int pressed)
{
    // Only a press with a non-empty command starts a program.
    if (pressed && value[0] != '\0')
        pcActions()->launchProgram(QString::fromUtf8(value));
}

void DDeviceKeyboardLink::sendWindowsShortcut(int shortcut, int pressed)
{
    qCDebug(lcLinkReports)
        << "------------------------------------------ ***Start*** ------------------------------------------ flag:"
        << pressed;
    const keyactions::ShortcutKeys keys = keyactions::windowsShortcut(shortcut);
    // A shortcut number without keys has modifier 0 and does nothing.
    if (keys.modifier == 0)
        return;
    if (shortcut == keyactions::kCloseWindowShortcut) {
        const bool ownWindow = pcActions()->isOwnWindowActive();
        qCDebug(lcLinkReports) << "---------------------------------- *** GetActiveWindow:" << ownWindow;
        // The program closes its own window itself rather than being sent Alt+F4.
        if (ownWindow && pressed) {
            // Both keys are released from the buffer before sigCloseWindowForThis, so neither is
            // left held.
            pressSixKey(keys.modifier, 0);
            pressSixKey(keys.key, 0);
            emit sigCloseWindowForThis();
            return;
        }
    }
    pressSixKey(keys.modifier, pressed);
    pressSixKey(keys.key, pressed);
}

// ---- Macro output ----

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    // Type 0 is a key for the key buffer and is sent at once. Other types are mouse buttons, whose
    // bits are kept per play (the sender) and merged by updateMouseReport.
    if (sendType == 0) {
        pressSixKey(keyDec, keyFlags);
        sendSixKey();
        return;
    }
    // Each macro sets and clears its own buttons, so a release without a press changes nothing.
    const QObject *thread = sender();
    unsigned char held = m_macroMouseButtons.value(thread, 0);
    const unsigned char bit = static_cast<unsigned char>(keyDec);
    if (keyFlags == 1)
        held |= bit;
    else
        held &= static_cast<unsigned char>(~bit);
    if (held)
        m_macroMouseButtons.insert(thread, held);
    else
        m_macroMouseButtons.remove(thread);
    updateMouseReport();
    sendMouseKey(0);
}

void DDeviceKeyboardLink::onClearnSixkeySendBuf()
{
    // Clears the modifiers and all six slots, and resets the next free slot to 2.
    std::memset(m_sixKeyBuffer, 0, sizeof m_sixKeyBuffer);
    m_sixKeyCount = 2;
    sendSixKey();
}

void DDeviceKeyboardLink::onThreadFinished()
{
    QObject *thread = sender();
    // A finished play empties the whole key buffer and drops its mouse buttons. It also removes
    // every map entry that pointed to it and is deleted later, outside this slot.
    onClearnSixkeySendBuf();
    if (m_macroMouseButtons.remove(thread) > 0) {
        updateMouseReport();
        sendMouseKey(0);
    }
    if (auto *finished = qobject_cast<playMacroThread *>(thread)) {
        for (auto it = m_runningMacros.begin(); it != m_runningMacros.end();) {
            if (it.value() == finished)
                it = m_runningMacros.erase(it);
            else
                ++it;
        }
        finished->deleteLater();
    }
}

// ---- The mouse ----

void DDeviceKeyboardLink::parseMouseButtons(const QByteArray &report)
{
    // The device's report is sent back on every call, edited. Assigned buttons are masked out, so
    // buttons 0x03 with m_temporaryNum 0x02 go back as 0x01; while a mouse function is held, the
    // buttons and wheel are replaced by the merged holds.
    QByteArray answer = report;
    // The answer goes out under the interface's own report id, whatever byte 0 of a garbled report held.
    if (m_hidInterface)
        answer[0] = static_cast<char>(m_hidInterface->reportId());
    const unsigned char buttons = byteAt(report, kMouseButtonByte);
    const unsigned char wheel = byteAt(report, kMouseWheelByte);
    const unsigned char previous = m_lastKeyReport[0];

    if (buttons != 0) {
        if (buttons != previous) {
            for (int n = 0; n < kMouseButtonBits; ++n) {
                const int bit = 1 << n;
                if ((buttons & bit) && !(previous & bit)) {
                    qCDebug(lcLinkReports) << "-------- 1 Key Press:" << bit;
                    dispatchMouseButton(bit, 1);
                }
            }
            for (int n = 0; n < kMouseButtonBits; ++n) {
                const int bit = 1 << n;
                if (!(buttons & bit) && (previous & bit)) {
                    qCDebug(lcLinkReports) << "-------- 3 Key Release:" << bit;
                    dispatchMouseButton(bit, 0);
                }
            }
        }
        m_lastKeyReport[0] = buttons;
        qCDebug(lcLinkReports) << "------------------------- *** [MouseKey] m_temporaryNum:" << m_temporaryNum;
        answer[kMouseButtonByte] = static_cast<char>(buttons & ~m_temporaryNum);
        if (m_mouseOverride) {
            answer[kMouseButtonByte] = static_cast<char>(m_mouseButtons);
            answer[kMouseWheelByte] = static_cast<char>(m_mouseWheel);
        }
    } else if (wheel != 0) {
        // A wheel-only report is passed back unchanged.
        if (wheel == 0x01)
            qCDebug(lcLinkReports) << "-------------- MouseKey_Scroll Up 0x01 ------------";
        else
            qCDebug(lcLinkReports) << "-------------- MouseKey_Scroll Down 0xff ------------";
    } else if (previous != 0) {
        qCDebug(lcLinkReports) << "-------- End Key release:" << previous << "  data[6]:" << buttons;
        // With all buttons up, every button still recorded as held gets its release.
        for (int n = 0; n < kMouseButtonBits; ++n) {
            if (previous & (1 << n))
                dispatchMouseButton(1 << n, 0);
        }
        m_lastKeyReport[0] = 0;
    }
    if (m_hidInterface)
        m_hidInterface->writeCommand(reinterpret_cast<unsigned char *>(answer.data()), answer.size());
}

// Called once per changed button bit from parseMouseButtons.
void DDeviceKeyboardLink::dispatchMouseButton(int buttonCode, int pressed)
{
    // Lighting reacts before any assignment is read, so unassigned buttons light too.
    if (m_mouseLightDealMain) {
        if (m_mouseAroundLightType == 8)
            m_mouseLightDealMain->keyPressLight();
        if ((m_mouseAroundLightType == 7 || m_mouseScrollLightType == 3 || m_mouseLogoLightType == 3)
            && buttonCode == keyactions::kDpiButton && pressed)
            m_mouseLightDealMain->nextDpiColor();
    }

    const CustomKeyInfo info = readAssignment(buttonCode);
    const int operateType = recordNumber(info.operateType);
    const int source = kMouseButtonSource | buttonCode;
    const unsigned char bit = static_cast<unsigned char>(buttonCode);

    if (!pressed) {
        // A button is taken out of the mouse's report from its press to its release, and a
        // mouse function or macro play it holds ends with it, whatever the assignment is by then.
        m_temporaryNum &= static_cast<unsigned char>(~bit);
        if (operateType != MouseFunction && m_mouseHolds.contains(source))
            setMouseFunction(source, -1, 0);
        if (operateType != PlayMacro)
            endHeldMacro(source);
    }
    // An unassigned button stays in the mouse's own report; a press of the DPI button also sends
    // sigMouseTriggeredDPIkey.
    if (operateType == NoAssignment) {
        if (buttonCode == keyactions::kDpiButton && pressed) {
            qCDebug(lcLinkReports) << "----------------------- *** [DPI is pressed] *** -----------------------";
            emit sigMouseTriggeredDPIkey();
        }
        return;
    }
    // From its press, an assigned button is masked out of the echoed report through
    // m_temporaryNum.
    if (pressed)
        m_temporaryNum |= bit;
    runAssignment(info, operateType, source, pressed, true);  // Disabled: only taken out of the mouse's report
}

// Runs one assignment for a key or a mouse button. Each action gets the press and the release, so
// actions that hold something end on release.
void DDeviceKeyboardLink::runAssignment(const CustomKeyInfo &info, int operateType, int source, int pressed,
                                        bool fromMouseButton)
{
    bool keyReport = false;  // the action changed the key report
    switch (operateType) {
    case RemapKey:
        pressSixKey(recordNumber(info.Value), pressed);
        keyReport = true;
        break;
    case PlayMacro:
        startMacro(recordNumber(info.mode), recordNumber(info.repeatNum), recordNumber(info.Value), source, pressed);
        break;
    case KeyCombination:
        sendKeyCombination(info.Value, pressed);
        keyReport = true;
        break;
    case Multimedia:
        sendMultimedia(recordNumber(info.Value), pressed);
        break;
    case MouseFunction:
        // A mouse button's function overrides the echoed report, while a key's function is sent as
        // a mouse report of its own.
        if (fromMouseButton)
            setMouseFunction(source, recordNumber(info.Value), pressed);
        else
            sendMouseFunction(source, recordNumber(info.Value), pressed);
        break;
    case PasteText:
        pasteText(info.Value, pressed);
        keyReport = true;
        break;
    case SwitchProfile:
        switchProfile(recordNumber(info.Value), pressed);
        break;
    case LaunchProgram:
        launchProgram(info.Value, pressed);
        break;
    case SystemShortcut:
        sendWindowsShortcut(recordNumber(info.Value), pressed);
        keyReport = true;
        break;
    case Disabled:
    default:
        break;
    }
    // A keyboard's own report sends the key report when its keys are compared; a mouse button's
    // key actions send it at once.
    if (fromMouseButton && keyReport)
        sendSixKey();
}

void DDeviceKeyboardLink::setMouseFunction(int source, int function, int pressed)
{
    // The override starts on any press and ends on a release that leaves no buttons and no wheel
    // held. A sniper function only reports its state and changes no hold.
    if (pressed)
        m_mouseOverride = true;
    const keyactions::MouseChange change = keyactions::mouseFunction(function);
    if (change.sniper) {
        emit sigMouseActivatesSniperKey(pressed != 0);
    } else {
        MouseHold hold;
        if (pressed) {
            hold.buttons = change.buttons;
            hold.wheel = change.wheel;
        }
        setMouseHold(source, hold);
    }
    if (!pressed && m_mouseButtons == 0 && m_mouseWheel == 0)
        m_mouseOverride = false;
}

void DDeviceKeyboardLink::setMouseHold(int source, const MouseHold &hold)
{
    // An empty hold removes the source's entry, so m_mouseHolds lists only sources that add
    // something.
    if (hold.buttons == 0 && hold.wheel == 0)
        m_mouseHolds.remove(source);
    else
        m_mouseHolds.insert(source, hold);
    updateMouseReport();
}

void DDeviceKeyboardLink::updateMouseReport()
{
    unsigned char buttons = 0;
    int wheel = 0;
    for (const MouseHold &hold : qAsConst(m_mouseHolds)) {
        buttons |= hold.buttons;
        // Buttons are ORed and wheels summed, then clamped to a signed byte; for example, holds of
        // 100 and 60 give 127.
        wheel += hold.wheel;
    }
    for (unsigned char held : qAsConst(m_macroMouseButtons))
        buttons |= held;
    m_mouseButtons = buttons;
    m_mouseWheel = static_cast<qint8>(std::clamp(wheel, -128, 127));
}

void DDeviceKeyboardLink::sendMouseKey(int wheel)
{
    // The wheel goes out as a signed byte, so -1 is sent as 0xFF.
    const unsigned char mouse[2] = {m_mouseButtons, static_cast<unsigned char>(static_cast<qint8>(wheel))};
    if (m_hidCmdSend)
        m_hidCmdSend->writeMouseKey(mouse);
}
