// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageMouse.h"

#include "ColorWheelTool.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DevicePageKeys.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "LightingCommands.h"
#include "LogCategories.h"
#include "MouseCommands.h"
#include "MouseDpiCommand.h"
#include "mouseLightDealMain.h"
#include "ProfileFiles.h"
#include "RecordText.h"
#include "SaveFailureText.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace {

// An operate type of 1 is a macro. It is sent as a paced series of reports instead of a single
// report.
constexpr int kMacroType = 1;
// While the sniper key is held, sendDpiOf sends this level instead of the stored level in use.
constexpr int kSniperLevel = 6;
constexpr int kSteppedLevels = 5;  // the DPI key never reaches the sniper level

// Reads a fixed-width text field of a record as an integer. Blank or non-numeric text gives
// fallback. Example: "  3 " gives 3, and "-1" gives -1.
int recordNumber(const char *field, std::size_t width, int fallback)
{
    bool ok = false;
    const int value = recordText(field, width).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Copies the report's bytes into a QByteArray for sendToCurrentDevice.
QByteArray toBytes(const MainHidInterFace::Report &report)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()), int(report.size()));
}

}  // namespace

// The single-shot timer bounds each wait for a paced report's acknowledgement. When it times out,
// the wait counts as over, and the queue goes on with the next report anyway.
DevicePageMouse::DevicePageMouse(DDevicePage *page)
    : QObject(page)
    , p(page)
    , m_ackTimer(new QTimer(this))
{
    m_ackTimer->setSingleShot(true);
    m_ackTimer->setInterval(kAckWaitMs);
    connect(m_ackTimer, &QTimer::timeout, this, [this] {
        qCDebug(lcUi) << "the mouse did not acknowledge within" << kAckWaitMs << "ms; going on";
        m_waiting = false;
        m_waitOver = true;
        sendNext();
    });
}

// ---- A button's function

void DevicePageMouse::onCustomKeyInfoSaveSuccessful()
{
    // A function the mouse keeps itself is a success once the mouse has taken it; everything
    // else is done with the save.
    const auto saved = [this] { p->showNotice(DDevicePage::tr("Operate successful")); };
    // Only a mouse (type 1) with a chosen key in PC mode has anything sent to it. In every other
    // case the save alone is the success.
    if (p->m_curHidStructInfo.deviceType != 1 || p->m_curKeyDec == -1 || p->m_workMode == 1)
        return saved();
    xmlInterface *xml = p->m_xml;
    if (!xml || !QFileInfo::exists(QString::fromLocal8Bit(p->m_profileXmlPath)))
        return saved();
    // Every field starts as "-1". A key with no stored mapping therefore reads operate type -1 and
    // ends with the save notice alone.
    CustomKeyInfo info;
    setRecordText(info.keyCode, "-1");
    setRecordText(info.operateType, "-1");
    setRecordText(info.repeatNum, "-1");
    setRecordText(info.mode, "-1");
    setRecordText(info.Value, "-1");
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    xml->getKeyMapItems(p->m_profileXmlPath.constData(), key.constData(),
                        QByteArray::number(p->m_curKeyDec).constData(), &info);
    const int operateType = recordNumber(info.operateType, sizeof info.operateType, -1);
    // Only operate types 0 to 5 are sent to the mouse.
    if (operateType < 0 || operateType > 5)
        return saved();

    Job job;
    job.id = ++m_lastJob;
    job.link = p->m_curDeviceLink;
    // A non-macro function is one unpaced report. If buttonFunction gives no report, the mouse has
    // nothing to take, and the save counts as the whole success.
    if (operateType != kMacroType) {
        const std::optional<MainHidInterFace::Report> report =
            MouseCommands::buttonFunction(p->m_curMouseButtonIndex, info);
        if (!report)
            return saved();
        job.reports.append(*report);
    } else {
        QList<MacroEventInfo> events;
        const QByteArray macroIndex = recordText(info.Value).trimmed();
        // Without a macro file the event list stays empty, and macroReports builds from no events.
        if (!p->m_macroXmlPath.isEmpty())
            xml->getMacroItems(p->m_macroXmlPath.constData(), macroIndex.constData(), &events);
        const MouseCommands::MacroReports built =
            MouseCommands::macroReports(p->m_curMouseButtonIndex, recordNumber(info.mode, sizeof info.mode, 0),
                                        recordNumber(info.repeatNum, sizeof info.repeatNum, 0), events);
        if (built.skippedEvents)
            qCWarning(lcUi) << built.skippedEvents << "events of macro" << macroIndex
                            << "are not key or button events and are left out for the mouse";
        if (built.cutDelays)
            qCWarning(lcUi) << built.cutDelays << "delays of macro" << macroIndex << "are sent as 65535 ms";
        // A refused macro sends nothing. It returns before any outcome entry or job is made, so no
        // later notice follows.
        if (!built.refusal.isEmpty()) {
            qCWarning(lcUi) << "macro" << macroIndex << "is not sent to the mouse:" << built.refusal;
            p->showNotice(DDevicePage::tr("The mouse cannot take this macro: at most 50 key or button events."));
            return;
        }
        job.reports = built.reports;
        job.paced = true;
    }
    // UniqueConnection keeps repeated jobs on the same link from connecting twice. Each written
    // ticket is therefore counted once.
    if (job.link)
        connect(job.link.data(), &DDeviceKeyboardLink::sigCommandWritten, this, &DevicePageMouse::onCommandWritten,
                Qt::UniqueConnection);
    // The outcome entry exists before the job is queued, so failJob and finishJob find it even
    // when the first send fails at once.
    m_outcomes.insert(job.id, Outcome());
    // A series that is still going out ends before this one starts.
    m_jobs.append(job);
    // Sending starts here only if this job is the only one and no acknowledgement is awaited.
    // Otherwise, the running sendNext loop, onAcknowledged or the timer reaches it.
    if (m_jobs.size() == 1 && !m_waiting)
        sendNext();
}

void DevicePageMouse::sendNow(Job &job, const MainHidInterFace::Report &report)
{
    // A ticket of 0, or no link at all, means the report was not queued, and the job fails at
    // once. Any other ticket is confirmed later through sigCommandWritten.
    const quint64 ticket = job.link ? job.link->sendFollowedCommand(report.data()) : 0;
    if (!ticket) {
        qCDebug(lcUi) << "USB serial port [Mouse 0x47] Failed ...";
        failJob(job.id);
        return;
    }
    qCDebug(lcUi) << "USB serial port [Mouse 0x47] Successful ...";
    // The ticket maps back to its job. pending counts reports handed over but not yet confirmed,
    // and finishJob waits until it reaches 0.
    m_tickets.insert(ticket, job.id);
    ++m_outcomes[job.id].pending;
}

void DevicePageMouse::onCommandWritten(quint64 ticket, bool written)
{
    const auto it = m_tickets.find(ticket);
    // A ticket not in the map, such as one from a command sent elsewhere, is ignored.
    if (it == m_tickets.end())
        return;
    const int jobId = it.value();
    m_tickets.erase(it);
    const auto outcome = m_outcomes.find(jobId);
    if (outcome == m_outcomes.end())
        return;
    --outcome->pending;
    if (written)
        finishJob(jobId);
    else
        failJob(jobId);
}

// The mouse did not take a report of the job: the rest of its series is not sent, and the
// user learns that the mouse keeps its old function although the profile holds the new one.
void DevicePageMouse::failJob(int jobId)
{
    const auto outcome = m_outcomes.find(jobId);
    if (outcome == m_outcomes.end())
        return;
    // The warning is logged once per job, however many of its reports fail.
    if (!outcome->failed)
        qCWarning(lcUi) << "the mouse did not take the button function; the profile keeps it";
    outcome->failed = true;
    // Clearing the job's remaining reports stops sendNext from sending them. sendNext then removes
    // the emptied job.
    for (Job &job : m_jobs) {
        if (job.id == jobId)
            job.reports.clear();
    }
    finishJob(jobId);
}

void DevicePageMouse::finishJob(int jobId)
{
    const auto outcome = m_outcomes.find(jobId);
    // A job finishes only when none of its reports is unconfirmed and none is left to send.
    if (outcome == m_outcomes.end() || outcome->pending > 0)
        return;
    for (const Job &job : qAsConst(m_jobs)) {
        if (job.id == jobId && !job.reports.isEmpty())
            return;  // more of the series to go
    }
    const bool failed = outcome->failed;
    // The outcome is erased before the notice. The second finishJob call for the same job, from
    // sendNext removing it or from its last confirmation, finds nothing and shows no second
    // notice.
    m_outcomes.erase(outcome);
    if (failed)
        p->showNotStoredText(DDevicePage::tr("Operate failed: the mouse did not take the new function"));
    else
        p->showNotice(DDevicePage::tr("Operate successful"));
}

void DevicePageMouse::sendNext()
{
    while (!m_jobs.isEmpty() && !m_waiting) {
        Job &job = m_jobs.first();
        // A job that has sent everything, or was emptied by failJob, is removed and offered to
        // finishJob.
        if (job.reports.isEmpty()) {
            const int jobId = job.id;
            m_jobs.removeFirst();
            finishJob(jobId);
            continue;
        }
        if (job.paced) {
            // A paced report, the first one included, goes out only after the page has flagged an
            // acknowledgement or the previous wait has ended. Both flags are cleared before the
            // send, so the next paced report waits again.
            if (!p->m_is0x47Acked && !m_waitOver) {
                // Wait for the last report's acknowledgement, at most kAckWaitMs.
                m_waiting = true;
                m_ackTimer->start();
                return;
            }
            m_waitOver = false;
            p->m_is0x47Acked = false;
        }
        // Unpaced reports of a job all go out in this loop without waiting.
        const MainHidInterFace::Report report = job.reports.takeFirst();
        sendNow(job, report);
        if (job.paced && !job.reports.isEmpty())
            continue;
    }
}

void DevicePageMouse::onAcknowledged()
{
    // Only a wait that sendNext started is ended here. Otherwise the call does nothing.
    if (!m_waiting)
        return;
    m_ackTimer->stop();
    m_waiting = false;
    m_waitOver = true;
    sendNext();
}

// ---- Lighting

void DevicePageMouse::setMouseLightConfig(int zone)
{
    setMouseLightConfigLinkChanged(zone, p->m_colorWheelTool->getColorInfoData());
}

void DevicePageMouse::setMouseLightConfigLinkChanged(int zone, const colorInfoData &record)
{
    // Zones 0 to 2 are around, scroll and logo. Zone 0 always counts as linked; zones 1 and 2 use
    // their link flags.
    if (zone < 0 || zone > 2)
        return;
    const bool linked = zone == 1 ? p->m_isScrollLink : (zone == 2 ? p->m_isLogoLink : true);
    if (p->sendToCurrentDevice(toBytes(LightingCommands::mouseZoneLight(zone, record, linked)), false))
        qCDebug(lcUi) << "USB serial port [Write Mouse Light] Successful ... ledType:" << record.ledType;
    else
        qCDebug(lcUi) << "USB serial port [Write Mouse Light] Failed ...";
}

void DevicePageMouse::onScrollLinkStatus(int status)
{
    linkStatusChanged(1, status);
}

void DevicePageMouse::onLogoLinkStatus(int status)
{
    linkStatusChanged(2, status);
}

void DevicePageMouse::linkStatusChanged(int zone, int status)
{
    // A status of 1 means linked. Any other value unlinks the zone.
    const bool linked = status == 1;
    if (zone == 1) {
        p->m_isScrollLink = linked;
        p->m_mouseLightDealMain->setScrollLinked(linked);
    } else {
        p->m_isLogoLink = linked;
        p->m_mouseLightDealMain->setLogoLinked(linked);
    }
    // Only a link brings the keyboard LED page to the front. Unlinking leaves the current page as
    // it is.
    if (linked)
        p->ui->stackedWidget->setCurrentWidget(p->ui->page_KeyboardLed);
    // The link flag and the preview change in any case. The zone's stored effect is re-sent only
    // after the mouse lights were loaded and with a profile.
    if (!p->m_isMouseLightLoaded || !p->m_xml || p->m_profileXmlPath.isEmpty())
        return;
    const char *file = p->m_profileXmlPath.constData();
    const QByteArray key = QByteArray::number(p->m_curProfileIndex);
    // A reference to the page's own field, so the type read from the profile replaces the page's
    // scroll or logo type.
    int &ledType = zone == 1 ? p->m_mouseScrollLedType : p->m_mouseLogoLedType;
    ledType = p->m_xml->getLightUsingIndex(file, key.constData(), zone);
    colorInfoData record;
    // The zone is sent only when its light item exists for that type in the profile.
    if (p->m_xml->getLightItem(file, key.constData(), zone, ledType, &record))
        setMouseLightConfigLinkChanged(zone, record);
}

// ---- Report rate and reset

void DevicePageMouse::onRateIndexChanged(int position)
{
    if (p->m_xml && !p->m_profileXmlPath.isEmpty()) {
        const QByteArray key = QByteArray::number(p->m_curProfileIndex);
        const char *file = p->m_profileXmlPath.constData();
        const SaveFailure::Watch watch;
        // The rate is written to the profile first, and only if it differs from the stored one. A
        // failed write restores the slider with its signals blocked, so this slot does not run
        // again, and sends nothing.
        if (p->m_xml->getFeature(file, key.constData(), 0) != position
            && !p->m_xml->setFeature(file, key.constData(), 0, position)) {
            // The mouse keeps the rate the profile holds, and the slider shows it again.
            qCWarning(lcUi) << "the report rate could not be stored in" << file;
            if (p->m_mousePerformanceView) {
                QSlider *slider = p->m_mousePerformanceView->rateSlider();
                const QSignalBlocker block(slider);
                slider->setValue(p->m_xml->getFeature(file, key.constData(), 0));
            }
            p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), watch.reason()));
            return;
        }
    }
    // Reached when the rate was stored, was already stored, or there is no profile.
    if (p->sendToCurrentDevice(toBytes(MouseCommands::reportRate(position)), false))
        qCDebug(lcUi) << "USB serial port [Mouse RateReturn] Successful ...";
    else
        qCDebug(lcUi) << "USB serial port [Mouse RateReturn] Failed ...";
}

void DevicePageMouse::onResetCurrentProfile()
{
    if (!p->hasOpenDevice()) {
        p->showNotice(DDevicePage::tr("Please open hid first!"));
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Question, DDevicePage::tr("Tip"),
                                DDevicePage::tr("Whether to reset the current profile?"), QMessageBox::NoButton, p);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("mouseResetQuestion"));
    QPushButton *yes = box->addButton(DDevicePage::tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(DDevicePage::tr("No"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    // Any clicked button other than No, which here means Yes, runs the reset. open() returns at
    // once, and the box deletes itself when closed.
    connect(box, &QMessageBox::buttonClicked, this, [this, no](QAbstractButton *button) {
        if (button != no)
            resetConfirmed();
    });
    box->open();
}

void DevicePageMouse::resetConfirmed()
{
    xmlInterface *xml = p->m_xml;
    const int index = p->m_curProfileIndex;
    // Without an xml interface or an existing profile file, the file is left alone. The key page,
    // the key texts and the device reset still follow.
    if (xml && QFileInfo::exists(QString::fromLocal8Bit(p->m_profileXmlPath))) {
        // Replaced whole or not at all: a failed write keeps the user's profile and the device's.
        const SaveFailure::Watch failure;
        if (!ProfileFiles::resetProfile(xml, p->m_profileXmlPath, index, 1, QString(), 0)) {
            qCWarning(lcUi) << "the current profile could not be reset:" << index;
            p->showNotStoredText(SaveFailureText::withReason(DDevicePage::tr("Operate failed"), failure.reason()));
            return;
        }
        if (p->m_curDeviceLink)
            p->m_curDeviceLink->stopMacros();
        p->applyMouseProfile(index);
        // The reset profile's zones are unlinked: the link buttons, the preview and the mouse follow.
        if (p->m_mouseLightPage)
            p->m_mouseLightPage->loadLinkStatus();
    }
    p->onCurIndexChanged_Key(0);
    if (p->m_mousePage)
        p->m_mousePage->resetAllKeyText();
    if (p->sendToCurrentDevice(toBytes(MouseCommands::resetProfile()), false))
        qCDebug(lcUi) << "---------- *** [Reset] Successful *** ---------- ";
    else
        qCDebug(lcUi) << "---------- *** [Reset] Failed *** ----------";
    // Shown whatever the result of the device send, which is only logged.
    p->showNotice(DDevicePage::tr("Reset the current profile successful"));
}

// ---- DPI and sniper keys of a mouse that is not shown

bool DevicePageMouse::profileOf(DDeviceKeyboardLink *link, QByteArray *file, QByteArray *key) const
{
    // Finds the profile of any connected mouse, not only the shown one. Its path comes from the
    // link's device path, HID name and serial number, and its key from the profile index stored in
    // that file. Any missing piece returns false and leaves the outputs unset.
    if (!link || !p->m_xml)
        return false;
    const QString path = p->m_mapDeviceLink.key(link);
    if (path.isEmpty() || !p->m_mapLinkedInfo.contains(path))
        return false;
    const QString serial = link->getSerialNumber();
    if (serial.isEmpty())
        return false;
    const QString profile =
        ProfileFiles::profilePath(DDataManager::getInstance()->getUserConfigDir(),
                                  QString::fromLatin1(p->m_mapLinkedInfo.value(path).hidName), serial);
    if (!QFileInfo::exists(profile))
        return false;
    *file = profile.toLocal8Bit();
    *key = QByteArray::number(p->m_xml->getProfileIndex(file->constData()));
    return true;
}

void DevicePageMouse::sendDpiOf(DDeviceKeyboardLink *link, bool sniper)
{
    QByteArray file;
    QByteArray key;
    if (!profileOf(link, &file, &key))
        return;
    QList<DpiItemInfo> items;
    p->m_xml->getDpiItems(file.constData(), key.constData(), &items);
    // Example: with the sniper key held, level 6 is sent, whatever level the profile has in use.
    const int level = sniper ? kSniperLevel : p->m_xml->getDpiUsingIndex(file.constData(), key.constData());
    const QByteArray report = MouseDpiCommand::buildReport(items, level, p->m_mapDpiCode);
    if (report.isEmpty()) {
        qCWarning(lcUi) << "mouse DPI: the level in use" << level << "is not one of 1 to 6; nothing sent";
        return;
    }
    // Only a return of 0 from sendCommand is logged.
    if (link->sendCommand(reinterpret_cast<const unsigned char *>(report.constData())) == 0)
        qCDebug(lcUi) << "USB serial port [Write DPI] Successful ...";
}

void DevicePageMouse::onDpiKeyOf(DDeviceKeyboardLink *link, int presses)
{
    QByteArray file;
    QByteArray key;
    // Fewer than one press, or no profile, changes nothing.
    if (!profileOf(link, &file, &key) || presses < 1)
        return;
    QList<DpiItemInfo> items;
    p->m_xml->getDpiItems(file.constData(), key.constData(), &items);
    const QList<DpiItemInfo> levels = MouseDpiCommand::firstItemPerLevel(items);
    const int current = p->m_xml->getDpiUsingIndex(file.constData(), key.constData());
    // A stored level outside 1 to kLevels starts the walk at 0, so the first step lands on level
    // 1.
    int level = current >= 1 && current <= MouseDpiCommand::kLevels ? current : 0;
    // Presses go round the selected levels; 60 is a whole number of rounds for any count of them (1 to 5).
    constexpr int kRounds = 60;
    // Example: 1 press gives walk 1, 60 gives 60 and 61 gives 1 again, because 60 presses make
    // whole rounds of 1, 2, 3, 4 or 5 selected levels.
    const int walk = (presses - 1) % kRounds + 1;
    int reached = 0;
    int moves = 0;
    // Each step moves to the next level and wraps from 5 to 1. Levels with no item or not selected
    // are passed over, and the step cap ends the loop when none is selected. Example: level 2 in
    // use, levels 1 and 4 selected, 3 presses: 4, then 1, then 4, so 4 is reached.
    for (int step = 0; step < walk * kSteppedLevels && moves < walk; ++step) {
        level = level >= kSteppedLevels ? 1 : level + 1;
        const auto found = std::find_if(levels.cbegin(), levels.cend(),
                                        [level](const DpiItemInfo &item) { return item.index == level; });
        if (found == levels.cend() || found->selectStatus != 1)
            continue;
        reached = level;
        ++moves;
    }
    // No selected level was found, so nothing is stored or sent.
    if (reached == 0)
        return;
    // The mouse's own button: nothing on the page to tell. The level not stored stays the one in use.
    if (!p->m_xml->setDpiUsingIndex(file.constData(), key.constData(), reached))
        qCWarning(lcUi) << "mouse DPI: level" << reached << "could not be stored as the one in use in" << file;
    // While the sniper key is held, the sniper level is still what is sent. The new stepped level
    // is stored, and releasing the key sends it.
    sendDpiOf(link, m_sniperHeld.value(link, false));
}

void DevicePageMouse::onSniperKeyOf(DDeviceKeyboardLink *link, bool held)
{
    // The held state is kept per link, so a later DPI press on that mouse knows whether the sniper
    // level applies.
    m_sniperHeld.insert(link, held);
    sendDpiOf(link, held);
}
