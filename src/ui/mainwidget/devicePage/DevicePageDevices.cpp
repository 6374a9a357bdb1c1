// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePageDevices.h"

#include "ColorWheelTool.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DevicePageKeys.h"
#include "DevicePageLoad.h"
#include "DmouseConfigView.h"
#include "DMouseLightPage.h"
#include "DMousePage.h"
#include "DMousePerformanceView.h"
#include "DOnboardPage.h"
#include "keyboardButCustom.h"
#include "keyboardImagePage.h"
#include "keyboardPage.h"
#include "KeyPreviewWatch.h"
#include "lightDealMain.h"
#include "LogCategories.h"
#include "MainHidInterFace.h"
#include "mouseLightDealMain.h"
#include "OnScreenWatch.h"
#include "ProfileFiles.h"
#include "ui_DDevicePage.h"
#include "xmlInterface.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// Longest time, in milliseconds, that waitForInquiry keeps the event loop turning for one link;
// after that the caller goes on with what the link has, which may be no serial number yet.
constexpr int kInquiryWaitMs = 1500;
// Period of m_lateTimer, which checks every 100 ms for links whose serial number had not come when
// they opened, and runs until none is waiting.
constexpr int kLateSerialPollMs = 100;

// The HID path, read as Latin-1, is the key of every per-device map of the page: rows, links,
// linked info and the enumeration result.
QString pathOf(const hidStructInfo &info)
{
    return QString::fromLatin1(info.hidPath);
}

// The engine's preview ticks only while its view is on screen.
template <class Engine>
void watchPreview(QWidget *view, Engine *engine, void (Engine::*setShown)(bool))
{
    // The watch is a child of the view and goes with it; the engine is set once from the current
    // state, so it does not wait for the first change.
    auto *watch = new OnScreenWatch(view);
    QObject::connect(watch, &OnScreenWatch::shownChanged, engine, setShown);
    (engine->*setShown)(watch->isShown());
}

}  // namespace

// Counts nested waits and loads. While the count is above zero, reconciles and switches are only
// recorded, because the event processing inside a wait can deliver new results halfway through a
// load.
DevicePageDevices::BusyScope::BusyScope(DevicePageDevices *d)
    : devices(d)
{
    // Scopes nest: for example, reconcile holds one, and the inquiry wait of a link it opens holds
    // a second.
    ++devices->m_busy;
}

DevicePageDevices::BusyScope::~BusyScope()
{
    // Only the outermost scope's end schedules runPending. The zero-delay timer runs it from the
    // event loop after this call stack has unwound, so pending work never runs inside the code
    // that held the scope.
    if (--devices->m_busy == 0)
        QTimer::singleShot(0, devices, &DevicePageDevices::runPending);
}

// The page is both the parent and the state this object works on; the late-serial timer is owned
// here and started only when a link or load waits for a serial number.
DevicePageDevices::DevicePageDevices(DDevicePage *page)
    : QObject(page)
    , p(page)
    , m_lateTimer(new QTimer(this))
{
    // Only the interval is set here; bindLinkProfile and onInitLoadHid start the timer, and
    // checkLateLinks stops it.
    m_lateTimer->setInterval(kLateSerialPollMs);
    connect(m_lateTimer, &QTimer::timeout, this, &DevicePageDevices::checkLateLinks);
}

// A function-local static: one list shared by every caller, made on first use and returned by
// reference, so what one caller adds the others read.
QStringList &DevicePageDevices::factoryRestoreOnlyModels()
{
    static QStringList models;
    return models;
}

// Compares identity fields rather than paths, so reconcile can tell when a path it linked is now
// held by a different device; strncmp is bounded by the name array's size, so an unterminated
// full-length name is still compared within it.
bool DevicePageDevices::sameDevice(const hidStructInfo &a, const hidStructInfo &b)
{
    return a.vid == b.vid && a.pid == b.pid && a.deviceType == b.deviceType
           && std::strncmp(a.hidName, b.hidName, sizeof a.hidName) == 0;
}

// ---- Rows

DDeviceListItem *DevicePageDevices::addRow(const hidStructInfo &info)
{
    // The path keys the new row in m_mapDeviceItem.
    const QString path = pathOf(info);
    // Rows are children of the scroll area's contents.
    auto *row = new DDeviceListItem(p->ui->scrollAreaWidgetContents);
    row->setDeviceInfo(info.vid, info.pid, path, QString::fromUtf8(info.manufacturer), QString::fromUtf8(info.product),
                       QString::fromLatin1(info.hidName), info.deviceType, QString::fromLatin1(info.firmwareId));
    p->m_deviceListLayout = p->ui->horizontalLayout_24;
    // Inserted before the layout's last item; on an empty layout count() - 1 is -1, and std::max
    // makes it 0.
    p->m_deviceListLayout->insertWidget(std::max(0, p->m_deviceListLayout->count() - 1), row);
    connect(row, &DDeviceListItem::sigDeviceItemPressed, p, &DDevicePage::onDeviceItemPressed);
    row->applyTheme();
    // The row goes into both the ordered list and the path map; removeRow takes it out of both.
    p->m_listDeviceItem.append(row);
    p->m_mapDeviceItem.insert(path, row);
    // m_seenModels keeps each model once, in the order first seen, and that order groups the rows
    // in arrangeRows.
    if (!m_seenModels.contains(row->getHidName()))
        m_seenModels.append(row->getHidName());
    // The new row is moved among the others at once, so the list never shows it out of place.
    arrangeRows();
    return row;
}

void DevicePageDevices::arrangeRows()
{
    // Only items whose widget is a DDeviceListItem are sorted; any other item of the layout ends
    // up after the rows once they are reinserted at the front.
    QBoxLayout *layout = p->ui->horizontalLayout_24;
    QList<DDeviceListItem *> rows;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<DDeviceListItem *>(layout->itemAt(i)->widget()))
            rows.append(row);
    }
    // Builds a sort key for each row from its device type, its model's first-seen order and its
    // unit's first-seen order.
    const auto place = [this](const DDeviceListItem *row) {
        // Type 0 sorts first, type 1 next, any other type last.
        const int kind = row->getDeviceType() == 0 ? 0 : row->getDeviceType() == 1 ? 1 : 2;
        const DDeviceKeyboardLink *link = p->m_mapDeviceLink.value(row->getHidPath(), nullptr);
        const QString serial = link ? link->getSerialNumber() : QString();
        // The unit key has the same model, newline, serial form that bindLinkProfile records; an
        // empty serial or an unrecorded unit gives -1.
        const int unit = serial.isEmpty() ? -1 : m_seenUnits.indexOf(row->getHidName() + QLatin1Char('\n') + serial);
        // A unit whose serial number has not come yet stands after the known units of its model.
        return std::make_tuple(kind, m_seenModels.indexOf(row->getHidName()),
                               unit < 0 ? std::numeric_limits<int>::max() : unit);
    };
    // Tuples compare element by element. For example, keyboard rows of a model seen first give (0,
    // 0, unit) and come before a mouse row (1, ...); equal keys, such as two units both still
    // without a serial, keep their layout order because the sort is stable.
    std::stable_sort(rows.begin(), rows.end(),
                     [&place](const DDeviceListItem *a, const DDeviceListItem *b) { return place(a) < place(b); });
    // Rows already in place are left alone; only the ones out of order are removed and inserted at
    // their new index.
    for (int i = 0; i < rows.size(); ++i) {
        if (layout->indexOf(rows.at(i)) != i) {
            layout->removeWidget(rows.at(i));
            layout->insertWidget(i, rows.at(i));
        }
    }
}

// Deletes the row of a path and every page reference to it; an unknown path does nothing.
void DevicePageDevices::removeRow(const QString &hidPath)
{
    // take() removes the map entry and returns null when there is none.
    DDeviceListItem *row = p->m_mapDeviceItem.take(hidPath);
    if (!row)
        return;
    p->m_listDeviceItem.removeAll(row);
    // The current row pointer is cleared so nothing points at the deleted row; switchTo reads this
    // to see that its device left during a load.
    if (p->m_curDeviceItem == row)
        p->m_curDeviceItem = nullptr;
    p->ui->horizontalLayout_24->removeWidget(row);
    // The row is taken out of the layout and its parent before it is deleted.
    row->setParent(nullptr);
    delete row;
}

// ---- The enumeration result

bool DevicePageDevices::setHidStructInfoList(const QList<hidStructInfo> &list)
{
    // The enumeration is stored every time, even when it is not acted on yet, so a later reconcile
    // reads the latest result.
    p->m_hidStructInfoList = list;
    p->m_mapHidStructInfo.clear();
    p->m_listHidPath.clear();
    // When the list repeats a path, the map keeps the last entry and m_listHidPath holds the path
    // twice.
    for (const hidStructInfo &info : list) {
        p->m_mapHidStructInfo.insert(pathOf(info), info);
        p->m_listHidPath.append(pathOf(info));
    }

    // Once the list has been built, results only refresh the stored maps and are passed on; the
    // rows change through onDeviceListChanged or a pending reconcile. False means the list was not
    // rebuilt.
    if (p->m_isDeviceListInit || m_busy > 0) {
        // A result that comes during a wait is reconciled once the wait is over.
        if (m_busy > 0)
            m_pendingReconcile = true;
        emit p->sigHidDeviceListUpdate(list);
        return false;
    }

    {
        // Held while the rows and links are made, so a row the user presses during the inquiry
        // waits becomes a pending switch instead of a load in the middle of the build.
        BusyScope busy(this);
        // Paths marked for reopening are dropped, because this build opens every link fresh.
        m_replugged.clear();  // every link is new
        p->clearDeviceList();
        p->m_listDeviceItem.clear();
        p->m_mapDeviceItem.clear();
        for (const hidStructInfo &info : list) {
            const QString path = pathOf(info);
            // A path listed twice gets only one row and one link.
            if (p->m_mapDeviceItem.contains(path))
                continue;
            addRow(info);
            // m_listOldHidPath is the set of linked paths that reconcile compares with the next
            // result.
            p->m_listOldHidPath.append(path);
            openDeviceLink(info);
        }
    }
    // m_pendingSwitchPath is set here when switchTo was deferred during the build.
    if (!p->m_listDeviceItem.isEmpty() && !p->m_isDeviceListInit && p->m_mapDeviceItem.contains(m_pendingSwitchPath)) {
        // The user asked for a device while the list was being built: that one is shown, with
        // no other shown on the way.
        p->m_isDeviceListInit = true;
        // std::exchange clears the pending path, so the runPending scheduled when the scope ended
        // finds nothing left to switch to.
        const QString path = std::exchange(m_pendingSwitchPath, {});
        m_pendingSwitchByArrival = false;
        switchTo(path, m_pendingSwitchFrom);
    } else if (!p->m_listDeviceItem.isEmpty() && !p->m_isDeviceListInit) {
        p->m_isDeviceListInit = true;
        // The first row becomes current and loadFirstDevice switches to it with connectFrom 0.
        p->m_curDeviceItem = p->m_listDeviceItem.first();
        loadFirstDevice();
        // A keyboard and a mouse together: the first device of the other kind becomes current.
        if (p->m_curDeviceItem && p->m_listDeviceItem.size() > 1) {
            // For example, with a keyboard first and a mouse second, the keyboard is loaded and
            // then the mouse becomes current; only the first row of another type is taken.
            const int type = p->m_curDeviceItem->getDeviceType();
            for (DDeviceListItem *row : qAsConst(p->m_listDeviceItem)) {
                if (row->getDeviceType() != type) {
                    onHomePageDeviceItemClicked(row->getHidPath());
                    break;
                }
            }
        }
    }
    // The result is passed on in every case; true means the rows and links were rebuilt.
    emit p->sigHidDeviceListUpdate(list);
    return true;
}

// The inserted flag only picks the log line; an insertion and a removal are both handled by one
// reconcile.
void DevicePageDevices::onDeviceListChanged(bool inserted)
{
    if (inserted)
        qCDebug(lcUi) << "------------------------------------------ ****************************** Keyboard [ "
                         "Insert ] ****************************** --------------------------------------------";
    else
        qCDebug(lcUi) << "------------------------------------------ ****************************** Keyboard [ "
                         "OutPut ] ****************************** --------------------------------------------";
    // During a wait or load the reconcile is deferred until the outermost BusyScope ends.
    if (m_busy > 0) {
        m_pendingReconcile = true;
        return;
    }
    reconcile();
}

void DevicePageDevices::reconcile()
{
    // Held over the whole reconcile, so the switches that removals and arrivals request run once,
    // after it.
    BusyScope busy(this);
    // Every device that left (or whose path another device, or the same one plugged in again, now
    // has), then every device that came.
    const QSet<QString> replugged = std::exchange(m_replugged, {});
    // A copy, because removeDevice takes paths out of m_listOldHidPath while this loop runs.
    const QStringList linked = p->m_listOldHidPath;
    for (const QString &path : linked) {
        // gone means the new enumeration no longer has the path.
        const bool gone = !p->m_mapHidStructInfo.contains(path);
        // reused means the path is still listed but was marked for reopening or now belongs to a
        // device with other identity fields than the one linked.
        const bool reused = !gone
                            && (replugged.contains(path)
                                || !sameDevice(p->m_mapLinkedInfo.value(path), p->m_mapHidStructInfo.value(path)));
        if (gone || reused) {
            qCDebug(lcUi) << "------------------------------------------OutPutHidPath FindHidPath:" << path;
            // The old link, row and current state go; a new link for the path is opened in the
            // arrivals loop below.
            removeDevice(path);
        }
    }
    // A copy, because the inquiry waits in openDeviceLink can deliver a new result that rewrites
    // m_listHidPath.
    const QStringList current = p->m_listHidPath;
    for (const QString &path : current) {
        // Skips paths already linked, and paths that a result delivered during an earlier wait has
        // dropped from the map.
        if (p->m_listOldHidPath.contains(path) || !p->m_mapHidStructInfo.contains(path))
            continue;
        qCDebug(lcUi) << "------------------------------------------ InsertHidPath FindHidPath:" << path;
        const hidStructInfo info = p->m_mapHidStructInfo.value(path);
        // Recorded as linked before the link opens, so a reconcile run later does not open it
        // twice.
        p->m_listOldHidPath.append(path);
        addRow(info);
        openDeviceLink(info);
        // The link can be gone after its inquiry wait if the device was removed meanwhile.
        if (!p->m_mapDeviceLink.contains(path))
            continue;
        // A new device becomes current when nothing is current or it is of another type than the
        // current one; a second device of the current type does not take the page.
        const bool noCurrent = !p->m_curDeviceItem;
        if (noCurrent || p->m_curDeviceItem->getDeviceType() != info.deviceType) {
            m_pendingSwitchPath = path;
            m_pendingSwitchFrom = 1;
            // byArrival is set only when a device was already shown, so runPending may keep that
            // device's unsaved lighting; with several arrivals the last one wins.
            m_pendingSwitchByArrival = !noCurrent;
        }
    }
    // The list counts as built as long as any row is left.
    p->m_isDeviceListInit = !p->m_mapDeviceItem.isEmpty();
}

// Marks paths whose links the next reconcile removes and opens again, even when the device's
// identity fields have not changed.
void DevicePageDevices::reopenOnNextResult(const QStringList &hidPaths)
{
    for (const QString &path : hidPaths)
        m_replugged.insert(path);
}

// Runs what was deferred while m_busy was above zero, either from the timer of the last BusyScope
// or directly from removeDevice.
void DevicePageDevices::runPending()
{
    // Another wait may have begun before the timer fired; its own scope's end schedules this
    // again.
    if (m_busy > 0)
        return;
    // A deferred reconcile goes first; any switch still recorded is kept and runs when the
    // reconcile's scope ends and schedules this again.
    if (m_pendingReconcile) {
        m_pendingReconcile = false;
        reconcile();
        return;  // the reconcile's own scope runs what it left pending
    }
    if (!m_pendingSwitchPath.isEmpty()) {
        const QString path = std::exchange(m_pendingSwitchPath, {});
        const bool byArrival = std::exchange(m_pendingSwitchByArrival, false);
        // Only switches caused by an arriving device give way to unsaved lighting; a switch after
        // a removal or a user's choice always runs.
        if (byArrival && p->m_curDeviceItem && p->isLightChanged()) {
            // A device of the other kind that came (a wireless mouse waking, a hub resetting) does
            // not take the page from a lighting change that is not saved: its row is there to be
            // chosen, and choosing it asks about the change first.
            qCInfo(lcUi) << "a device came while the lighting shown is not saved; the page stays:" << path;
            return;
        }
        // The connectFrom recorded with the switch is passed on.
        switchTo(path, m_pendingSwitchFrom);
    }
}

// ---- Links

bool DevicePageDevices::waitForInquiry(DDeviceKeyboardLink *link)
{
    // A QPointer, because the events processed during the wait may delete the link.
    QPointer<DDeviceKeyboardLink> guard(link);
    if (!guard)
        return false;
    // An inquiry already finished needs no wait and holds no BusyScope.
    if (guard->isInquiryFinished())
        return true;
    BusyScope busy(this);
    // The page's shared elapsed timer measures this wait.
    p->m_elapsedTimer.start();
    // The loop stops when the inquiry finishes, when the link reports its serial number missing,
    // when the link is deleted, or after 1500 ms; each processEvents call runs for at most 20 ms.
    while (guard && !guard->isInquiryFinished() && !guard->isSerialNumberMissing()
           && p->m_elapsedTimer.elapsed() < kInquiryWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // True whenever the link still exists, including after a timeout; callers check the serial
    // number themselves.
    return !guard.isNull();
}

void DevicePageDevices::bindLinkProfile(DDeviceKeyboardLink *link, const hidStructInfo &info)
{
    // A link without a serial number cannot be given a profile file yet; the timer makes
    // checkLateLinks try again.
    const QString serial = link->getSerialNumber();
    if (serial.isEmpty()) {
        m_lateTimer->start();
        return;
    }
    // Each link reads its own device's file; the page's path is set only when a device becomes current.
    const QString path = ProfileFiles::profilePath(DDataManager::getInstance()->getUserConfigDir(),
                                                   QString::fromLatin1(info.hidName), serial);
    // The byte array is held in a local so constData() stays valid through both calls below.
    const QByteArray localPath = path.toLocal8Bit();
    link->setProfileXml(p->m_xml, localPath.constData());
    // The profile index is read from the file only when it is readable; otherwise the link keeps
    // the index it had.
    if (p->m_xml && ProfileFiles::isReadable(path))
        link->setProfileIndex(p->m_xml->getProfileIndex(localPath.constData()));
    // This mark makes checkLateLinks skip the link from now on.
    link->setProperty("zelkaProfileBound", true);
    // Each unit is recorded once, in the order first bound, and that order places rows of one
    // model in arrangeRows.
    const QString unit = QString::fromLatin1(info.hidName) + QLatin1Char('\n') + serial;
    if (!m_seenUnits.contains(unit))
        m_seenUnits.append(unit);
    // A row that had no serial sorted last within its model; now that its unit is known it moves
    // into place.
    arrangeRows();
}

void DevicePageDevices::openDeviceLink(const hidStructInfo &info)
{
    // Opens a link for one enumerated device, waits for its inquiry and binds its profile file.
    const QString path = pathOf(info);
    if (p->m_mapDeviceLink.contains(path))
        removeDevice(path);  // never two links for one path
    // Each link gets the next thread index and no parent; removeDevice deletes it with
    // deleteLater.
    auto *link = new DDeviceKeyboardLink(++p->m_linkThreadIndex, nullptr);
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, p, &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigMouseTriggeredDPIkey, p, &DDevicePage::onMouseTriggeredDPIkey);
    connect(link, &DDeviceKeyboardLink::sigMouseActivatesSniperKey, p, &DDevicePage::onMouseActivatesSniperKey);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, p, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, p, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningMouse0x47Cmd, p, &DDevicePage::onRuningMouse0x47Cmd);
    connect(link, &DDeviceKeyboardLink::sigCloseWindowForThis, p, &DDevicePage::sigCloseWindowForThis_DevicePage);
    // The lambda carries this link, so onSerialNumberMissing can check whether it is still the
    // current one.
    connect(link, &DDeviceKeyboardLink::sigSerialNumberMissing, this, [this, link] { onSerialNumberMissing(link); });

    // A unit back from its bootloader may come under another path: the mark goes by model and
    // stays until the update ends; the link writes the serial only to a device without one.
    // Without a known model the mark goes by path, once.
    const bool byModel = !p->m_strUpgradeModel.isEmpty();
    // With a model, every device of that model matches until the mark is changed; with only a
    // path, the first device at that path matches and the mark is cleared at once.
    if (p->m_isUpgradePending
        && (byModel ? QString::fromLatin1(info.hidName) == p->m_strUpgradeModel : path == p->m_strUpgradeHidPath)) {
        qCInfo(lcUi) << "a device of the model being updated opens; it keeps the unit's serial number if it has none";
        link->setSerialNumberToWrite(p->m_strUpgradeSn);
        if (!byModel)
            p->m_isUpgradePending = false;
    }
    // The link and the info it was opened with are stored before the device is opened, so a
    // removal during the wait finds and closes it.
    p->m_mapDeviceLink.insert(path, link);
    p->m_mapLinkedInfo.insert(path, info);

    link->openHidDevice(info);
    // A reconcile during the wait may have removed the link or put another link on the path; then
    // this one is not bound.
    if (!waitForInquiry(link) || p->m_mapDeviceLink.value(path) != link)
        return;  // removed while waiting
    bindLinkProfile(link, info);
}

void DevicePageDevices::checkLateLinks()
{
    bool waiting = false;
    // Binds every link whose serial number has come since it opened, and loads the current device
    // if it was waiting for its serial.
    for (auto it = p->m_mapDeviceLink.cbegin(); it != p->m_mapDeviceLink.cend(); ++it) {
        DDeviceKeyboardLink *link = it.value();
        if (link->property("zelkaProfileBound").toBool())
            continue;
        if (link->getSerialNumber().isEmpty()) {
            // waiting stays true while an unbound link has neither a serial number nor a missing
            // flag; a link flagged missing is not waited for.
            waiting = waiting || !link->isSerialNumberMissing();
            continue;
        }
        // The info stored when the link opened is used, not the latest enumeration.
        bindLinkProfile(link, p->m_mapLinkedInfo.value(it.key()));
    }
    // The current device whose serial number came late is loaded now.
    if (!m_lateLoadPath.isEmpty() && m_busy == 0) {
        DDeviceKeyboardLink *link = p->m_mapDeviceLink.value(m_lateLoadPath, nullptr);
        // The awaited device is no longer current or was removed: its late load is dropped.
        if (!link || link != p->m_curDeviceLink) {
            m_lateLoadPath.clear();
        } else if (link->isInquiryFinished() && link->getHidInterface()
                   && !link->getHidInterface()->getSerialNumber().isEmpty()) {
            const QString path = m_lateLoadPath;
            m_lateLoadPath.clear();
            qCInfo(lcUi) << "the device's serial number came late; loading it now:" << path;
            p->m_curHidInterface = link->getHidInterface();
            // The load is run with connectFrom 3.
            onInitLoadHid(QString::fromLatin1(p->m_curHidStructInfo.hidName), 3);
            // The page ends as a load on time ends it (the key view was handed the file of no
            // device when the device became current).
            if (p->m_curDeviceLink == link && p->m_curDeviceItem)
                finishShowing(p->m_curDeviceItem);
        } else {
            // Still waiting: the timer keeps running.
            waiting = true;
        }
    }
    // The timer stops only when no unbound link waits and no late load is pending.
    if (!waiting && m_lateLoadPath.isEmpty())
        m_lateTimer->stop();
}

// Called when a link reports that its serial number is missing.
void DevicePageDevices::onSerialNumberMissing(DDeviceKeyboardLink *link)
{
    // Only the current device that waits for its serial number is named here; any other is
    // named when it becomes current.
    if (link != p->m_curDeviceLink || m_lateLoadPath.isEmpty() || p->m_mapDeviceLink.value(m_lateLoadPath) != link)
        return;
    // The late load ends for good; the page shows the device as not loaded because of the missing
    // serial.
    m_lateLoadPath.clear();
    setUnloaded(Unloaded::SerialMissing);
    tellSerialNumberMissing();
}

void DevicePageDevices::tellSerialNumberMissing()
{
    qCWarning(lcUi) << "the current device gave no serial number; nothing is loaded or kept for it:"
                    << p->m_curHidStructInfo.hidName;
    // Type 1 gets the mouse text; any other type gets the keyboard text.
    p->showNotice(p->m_curHidStructInfo.deviceType == 1
                      ? DDevicePage::tr("The mouse did not give its serial number. Please plug it in again.")
                      : DDevicePage::tr("The keyboard did not give its serial number. Please plug it in again."));
}

// The state and type are kept so retranslate can rebuild the text.
void DevicePageDevices::setUnloaded(Unloaded state, int deviceType)
{
    m_unloaded = state;
    // A negative type stands for the current device's type; showAwaited passes the row's type,
    // because the current info may still be another device's.
    m_unloadedType = deviceType < 0 ? p->m_curHidStructInfo.deviceType : deviceType;
    // Each call works through a temporary DevicePageLoad on the page.
    if (state == Unloaded::No)
        DevicePageLoad(p).endUnloaded();
    else
        DevicePageLoad(p).showUnloaded(m_unloadedType, state == Unloaded::SerialMissing);
}

void DevicePageDevices::retranslate()
{
    // After a language change the not-loaded text is rebuilt from the stored type and state.
    if (m_unloaded != Unloaded::No)
        p->ui->label_NotLoaded->setText(
            DevicePageLoad::unloadedText(m_unloadedType, m_unloaded == Unloaded::SerialMissing));
}

QMap<QString, DDeviceKeyboardLink *> DevicePageDevices::deviceLinkMap() const
{
    // Returned by value, so the caller's loops are not disturbed by links added or removed later.
    return p->m_mapDeviceLink;
}

void DevicePageDevices::setUpgradeMark(bool pending, const QString &hidPath, const QString &serialNumber,
                                       const QString &model)
{
    // Without a model given, the model of the device linked at that path is used.
    QString markedModel = model;
    if (pending && markedModel.isEmpty() && p->m_mapLinkedInfo.contains(hidPath))
        markedModel = QString::fromLatin1(p->m_mapLinkedInfo.value(hidPath).hidName);
    // The mark is set only with a serial number and either a model or a path. For example, pending
    // with an empty serial leaves the mark unset, though the strings are still stored.
    p->m_isUpgradePending = pending && !serialNumber.isEmpty() && (!markedModel.isEmpty() || !hidPath.isEmpty());
    // Clearing the mark also empties the path, serial and model.
    p->m_strUpgradeHidPath = pending ? hidPath : QString();
    p->m_strUpgradeSn = pending ? serialNumber : QString();
    p->m_strUpgradeModel = pending ? markedModel : QString();
}

void DevicePageDevices::closeAllDevices()
{
    // Only the transports are closed; links, rows and maps stay as they are.
    for (DDeviceKeyboardLink *link : qAsConst(p->m_mapDeviceLink)) {
        if (MainHidInterFace *transport = link->getHidInterface())
            transport->closeHidDevice();
    }
}

// ---- Removal

void DevicePageDevices::clearCurrentDevice()
{
    // Engines and pages drop the transport before the link that owns it can go.
    p->m_lightDealMain->setHidInterface(nullptr);
    // The engines let go of the transport before the current pointers are cleared.
    p->m_mouseLightDealMain->setHidInterface(nullptr);
    p->m_curHidInterface = nullptr;
    p->m_curDeviceLink = nullptr;
    // The current info is reset to a value-initialised struct.
    p->m_curHidStructInfo = hidStructInfo{};
}

void DevicePageDevices::stopDeviceLighting()
{
    // The sync box is unchecked first, then both engines' threads stop; lighting sync is turned
    // off only for the engine of the current device's type.
    p->ui->checkBox_LightSynchronize->setChecked(false);
    p->m_lightDealMain->stopAllLightThreads();
    p->m_lightDealMain->setAudioCaptureRunning(false);
    p->m_mouseLightDealMain->stopAllLightThreads();
    if (p->m_curHidStructInfo.deviceType == 0)
        p->m_lightDealMain->setLightSynchronize(false);
    else if (p->m_curHidStructInfo.deviceType == 1)
        p->m_mouseLightDealMain->setLightSynchronize(false);
}

void DevicePageDevices::showNoDevice()
{
    // Both views are destroyed, and the flags below are reset, so the next enumeration rebuilds
    // the list from the start.
    releaseViews(true, true);
    p->m_isDeviceListInit = false;
    p->m_isDeviceViewLoaded = false;
    p->m_isDeviceViewLoaded2 = false;
    p->m_curHidInterface = nullptr;
    p->m_hidStructInfoList.clear();
    p->m_isLightChanged = false;
    p->ui->label_currentProfileName->setText(QStringLiteral("Profile 1"));
    p->ui->stackedWidget_KeyboardArea->setCurrentWidget(p->ui->page_TipShow);
    m_lateLoadPath.clear();
    // The not-loaded notice ends along with the device.
    setUnloaded(Unloaded::No);
}

void DevicePageDevices::removeDevice(const QString &hidPath)
{
    // Removes one linked device: its link, row and, if it was current, the current state, then
    // picks what the page shows next.
    p->m_listOldHidPath.removeAll(hidPath);
    if (p->m_keyboardPage)
        p->m_keyboardPage->hideKeyToolTips();
    // The removed info is kept to know its type later; an unknown path gives a default struct.
    const hidStructInfo removed = p->m_mapLinkedInfo.take(hidPath);
    DDeviceKeyboardLink *link = p->m_mapDeviceLink.take(hidPath);
    // Compared before anything is cleared, since clearCurrentDevice resets m_curDeviceLink.
    const bool wasCurrent = link && link == p->m_curDeviceLink;

    if (wasCurrent) {
        // The selected key button belongs to the view that is about to go.
        if (p->m_curKeyButton) {
            p->m_curKeyButton->setSelected(false, true);
            p->m_curKeyButton = nullptr;
        }
        p->m_isCustomLightEditing = false;
        p->m_workMode = 0;
        p->on_pushButton_CloseKeyCustom_clicked();
        p->on_pushButton_CloseLedCustom_clicked();
        // Lighting stops while the engines still know the transport; clearCurrentDevice then takes
        // it from them.
        stopDeviceLighting();
        clearCurrentDevice();
        if (m_lateLoadPath == hidPath)
            m_lateLoadPath.clear();
    }
    if (link) {
        // The transport is closed at once; the link object is deleted later from the event loop.
        if (MainHidInterFace *transport = link->getHidInterface())
            transport->closeHidDevice();
        link->deleteLater();
    }
    // The row goes last, after the current state was cleared.
    removeRow(hidPath);

    // Without rows the page shows that no device is connected.
    if (p->m_mapDeviceItem.isEmpty()) {
        showNoDevice();
        return;
    }
    // A device that was not current changes nothing on screen; its engine stops only when no
    // linked device of its type is left.
    if (!wasCurrent) {
        bool typeLeft = false;
        for (const hidStructInfo &info : qAsConst(p->m_mapLinkedInfo))
            typeLeft = typeLeft || info.deviceType == removed.deviceType;
        // For example, with two keyboards linked and one removed, typeLeft is true and the
        // keyboard engine keeps running.
        if (!typeLeft && removed.deviceType == 0) {
            p->m_lightDealMain->stopAllLightThreads();
            p->m_lightDealMain->setAudioCaptureRunning(false);
            p->m_lightDealMain->setLightSynchronize(false);
        } else if (!typeLeft && removed.deviceType == 1) {
            p->m_mouseLightDealMain->stopAllLightThreads();
            p->m_mouseLightDealMain->setLightSynchronize(false);
        }
        return;
    }
    // Another device of the same kind takes over; without one, the first device left.
    QString next;
    // The first path, in enumeration order, that has a link and the removed device's type.
    for (const QString &path : qAsConst(p->m_listHidPath)) {
        if (p->m_mapDeviceLink.contains(path) && p->m_mapLinkedInfo.value(path).deviceType == removed.deviceType) {
            next = path;
            break;
        }
    }
    // Otherwise the first linked path in enumeration order.
    for (int i = 0; next.isEmpty() && i < p->m_listHidPath.size(); ++i) {
        if (p->m_mapDeviceLink.contains(p->m_listHidPath.at(i)))
            next = p->m_listHidPath.at(i);
    }
    // Otherwise the lowest path key of the link map.
    if (next.isEmpty())
        next = p->m_mapDeviceLink.firstKey();
    // Recorded as a switch not caused by an arrival, so unsaved lighting does not hold it back.
    m_pendingSwitchPath = next;
    m_pendingSwitchFrom = 1;
    m_pendingSwitchByArrival = false;
    // Runs at once when no wait is open; otherwise the outermost BusyScope runs it when it ends.
    if (m_busy == 0)
        runPending();
}

// ---- The current device

void DevicePageDevices::loadFirstDevice()
{
    // No enumeration result: the tip page is shown.
    if (p->m_hidStructInfoList.isEmpty()) {
        p->ui->stackedWidget_KeyboardArea->setCurrentWidget(p->ui->page_TipShow);
        return;
    }
    // A view already loaded, or no rows: nothing to load.
    if (p->m_isDeviceViewLoaded || p->m_listDeviceItem.isEmpty()) {
        // The page comes to the front over a device it could not load: it says why again.
        if (p->m_curDeviceLink && !p->m_curHidInterface && m_lateLoadPath.isEmpty()
            && p->m_curDeviceLink->isSerialNumberMissing())
            tellSerialNumberMissing();
        return;
    }
    // Both flags are set before the switch, which sets them too, so a call during the switch's
    // waits returns here.
    p->m_isDeviceViewLoaded = true;
    p->m_isDeviceViewLoaded2 = true;
    // The first row is loaded with connectFrom 0.
    switchTo(p->m_listDeviceItem.first()->getHidPath(), 0);
}

// Handles a press on a device row.
void DevicePageDevices::onDeviceItemPressed(DDeviceListItem *row)
{
    // A row no longer in the map is ignored.
    if (!row || p->m_mapDeviceItem.value(row->getHidPath()) != row)
        return;
    // A press on the current row only acts when that row has no transport, as a retry.
    const bool retry = row == p->m_curDeviceItem && !p->m_curHidInterface;
    if (row == p->m_curDeviceItem && !retry)
        return;
    // The user is asked before unsaved lighting is left; a refusal keeps the current device.
    if (!p->mayLeaveLighting())
        return;
    p->clearLightChanged();
    // The press loads with connectFrom 2.
    switchTo(row->getHidPath(), 2);
}

void DevicePageDevices::onHomePageDeviceItemClicked(const QString &hidPath)
{
    // Unknown paths are ignored; unlike a row press, this path does not ask about unsaved
    // lighting.
    DDeviceListItem *row = p->m_mapDeviceItem.value(hidPath, nullptr);
    if (!row)
        return;
    // A click on the current device retries the load when its serial number had not come.
    if (row == p->m_curDeviceItem && p->m_curHidInterface && p->m_isDeviceViewLoaded2)
        return;
    p->m_isCustomLightEditing = false;
    // Before the first load the current row is cleared and both flags set.
    if (!p->m_isDeviceViewLoaded2) {
        p->m_curDeviceItem = nullptr;
        p->m_isDeviceViewLoaded = true;
        p->m_isDeviceViewLoaded2 = true;
    }
    // The home page loads with connectFrom 1.
    switchTo(hidPath, 1);
}

// Makes a device current: its view is built, its file loaded and its page finished, unless a wait
// is open.
void DevicePageDevices::switchTo(const QString &hidPath, int connectFrom)
{
    // During a wait or load the switch is recorded instead; a later call overwrites an earlier
    // one.
    if (m_busy > 0) {
        m_pendingSwitchPath = hidPath;
        m_pendingSwitchFrom = connectFrom;
        m_pendingSwitchByArrival = false;
        // The page shows no device yet (its list is being built): meanwhile it shows the one
        // asked for, as not loaded yet.
        if (!p->m_curDeviceLink)
            showAwaited(hidPath);
        return;
    }
    DDeviceListItem *row = p->m_mapDeviceItem.value(hidPath, nullptr);
    // A row without a link is not switched to.
    if (!row || !p->m_mapDeviceLink.contains(hidPath))
        return;
    // Held over the load, so switches requested while its waits run become pending.
    BusyScope busy(this);
    // Preview is off for the new device's type while it loads; finishShowing turns it back on.
    const int type = row->getDeviceType();
    if (type == 0)
        p->m_lightDealMain->setPreviewEnabled(false);
    else
        p->m_mouseLightDealMain->setPreviewEnabled(false);
    p->m_isCustomLightEditing = false;
    // Only the new row is shown selected.
    for (DDeviceListItem *item : qAsConst(p->m_listDeviceItem))
        item->setSelected(item == row);
    if (p->m_curKeyButton) {
        p->m_curKeyButton->setSelected(false, true);
        p->m_curKeyButton = nullptr;
    }
    // The device's own name from the start: its load may wait for it.
    showHeader(row);
    p->ui->stackedWidget_KeyboardArea->setCurrentWidget(p->ui->page_KeyboardShow);
    // The view is built from the info the link was opened with.
    openDeviceView(p->m_mapLinkedInfo.value(hidPath));
    p->m_curDeviceItem = row;
    p->m_isDeviceViewLoaded = true;
    p->m_isDeviceViewLoaded2 = true;
    // The load may wait for the inquiry and process events.
    onInitLoadHid(row->getHidName(), connectFrom);
    // removeRow clears m_curDeviceItem if the device was removed during the load.
    if (p->m_curDeviceItem != row)
        return;  // the device left while its file was loaded
    finishShowing(row);
}

void DevicePageDevices::finishShowing(DDeviceListItem *row)
{
    // Finishes the page after a load: hands the key view its file, resets the key panel and turns
    // the preview back on.
    handKeyViewProfile();
    // The key panel was opened for a key of the device before: it closes and forgets that key.
    p->m_keys->resetKeyPanel();
    p->on_pushButton_CloseKeyCustom_clicked();
    // The custom tab is selected after each load.
    p->ui->pushButton_Custom->setChecked(true);
    showHeader(row);
    // Type 0 uses the keyboard engine; any other type the mouse engine.
    if (row->getDeviceType() == 0)
        p->m_lightDealMain->setPreviewEnabled(true);
    else
        p->m_mouseLightDealMain->setPreviewEnabled(true);
}

// Header labels from the row; an empty product name hides its label.
void DevicePageDevices::showHeader(const DDeviceListItem *row)
{
    p->ui->label_ProductName->setText(row->getProductName());
    p->ui->label_ProductName->setVisible(!row->getProductName().isEmpty());
    p->ui->label_DeviceName->setText(row->getLikeName());
}

// Shows a requested device as selected and waiting for its serial, before it can load.
void DevicePageDevices::showAwaited(const QString &hidPath)
{
    const DDeviceListItem *row = p->m_mapDeviceItem.value(hidPath, nullptr);
    if (!row)
        return;
    for (DDeviceListItem *item : qAsConst(p->m_listDeviceItem))
        item->setSelected(item == row);
    showHeader(row);
    p->ui->stackedWidget_KeyboardArea->setCurrentWidget(p->ui->page_KeyboardShow);
    // The row's type is passed, because the current info may still be another device's.
    setUnloaded(Unloaded::WaitingForSerial, row->getDeviceType());
}

// Only a keyboard with a key view gets the profile and macro paths, the profile index and the key
// names.
void DevicePageDevices::handKeyViewProfile()
{
    if (p->m_curHidStructInfo.deviceType != 0 || !p->m_keyboardPage)
        return;
    p->m_keyboardPage->setProfileXml(QString::fromLocal8Bit(p->m_profileXmlPath),
                                     QString::fromLocal8Bit(p->m_macroXmlPath), p->m_xml);
    p->m_keyboardPage->setProfileIndex(p->m_curProfileIndex);
    p->m_keyboardPage->setKeyNameMap(p->m_keyNameMap);
}

// Destroys the keyboard views, the mouse views, or both.
void DevicePageDevices::releaseViews(bool keyboardViews, bool mouseViews)
{
    // The engines and links drop their pointers to the key buttons before the views are deleted.
    if (keyboardViews && (p->m_keyboardPage || p->m_keyboardArea)) {
        // The engines and links hold pointers to the key view's buttons: they let go first.
        p->m_lightDealMain->setPreviewShown(false);
        p->m_lightDealMain->setSideLightButtons({});
        p->m_lightDealMain->setCustomLightKeys({});
        for (DDeviceKeyboardLink *link : qAsConst(p->m_mapDeviceLink))
            link->setKeyButtonMap({});
        p->m_curKeyButton = nullptr;
        // Deleting a null pointer does nothing, so each view is deleted and nulled whether or not
        // it exists.
        delete p->m_keyboardPage;
        p->m_keyboardPage = nullptr;
        delete p->m_keyboardImagePage;
        p->m_keyboardImagePage = nullptr;
        delete p->m_keyboardArea;
        p->m_keyboardArea = nullptr;
    }
    if (mouseViews && (p->m_mousePage || p->m_mouseLightPage)) {
        // The mouse engine drops its preview and button pointers before the mouse pages go.
        p->m_mouseLightDealMain->setPreviewShown(false);
        p->m_mouseLightDealMain->setMouseLightButtons({});
        delete p->m_mousePage;
        p->m_mousePage = nullptr;
        delete p->m_mouseLightPage;
        p->m_mouseLightPage = nullptr;
    }
}

// The key view previews the lighting only in its lighting look and while it is on screen, and
// takes each preview frame whole.
void DevicePageDevices::watchKeyPreview()
{
    // The watch is given both the key view and its area.
    lightDealMain *engine = p->m_lightDealMain.get();
    auto *watch = new KeyPreviewWatch(p->m_keyboardPage, p->m_keyboardArea);
    connect(watch, &KeyPreviewWatch::shownChanged, engine, &lightDealMain::setPreviewShown);
    engine->setPreviewShown(watch->isShown());
    // Each preview frame of the engine goes whole to the key view.
    connect(engine, &lightDealMain::sigKeyLightFrame, p->m_keyboardPage, &keyboardPage::setKeyLightFrame);
}

// Rebuilds the views for a device and makes it current.
void DevicePageDevices::openDeviceView(const hidStructInfo &info)
{
    const QString model = QString::fromLatin1(info.hidName);
    // The custom light rows belong to the device shown before and are deleted.
    for (DCustomLightListItem *item : qAsConst(p->m_listCustomLightItem))
        delete item;
    p->m_listCustomLightItem.clear();
    p->m_curCustomLightItem = nullptr;

    // Lighting sync is turned off for the type of the device leaving.
    if (p->m_curDeviceItem) {
        if (p->m_curDeviceItem->getDeviceType() == 0)
            p->m_lightDealMain->setLightSynchronize(false);
        else
            p->m_mouseLightDealMain->setLightSynchronize(false);
    }
    // Both kinds of view are released, whatever type comes next.
    releaseViews(true, true);
    // Only the engine of the new device's type previews.
    p->m_lightDealMain->setPreviewEnabled(info.deviceType == 0);
    p->m_mouseLightDealMain->setPreviewEnabled(info.deviceType == 1);

    if (info.deviceType == 0) {
        // The model's entry gives the key view's size; with no entry, or a size of zero, no fixed
        // size is set.
        const HidListInfo entry = DDataManager::getInstance()->getHidListInfoMap().value(model);
        p->m_keyboardArea = new QWidget(p->ui->hidDeviceShowFrame);
        if (entry.SizeWidth > 0 && entry.SizeHeight > 0)
            p->m_keyboardArea->setFixedSize(entry.SizeWidth + 20, entry.SizeHeight + 20);
        p->m_keyboardImagePage = new keyboardImagePage(p->m_keyboardArea);
        p->m_keyboardPage = new keyboardPage(104, p->m_keyboardArea);
        connect(p->m_keyboardPage, &keyboardPage::sigKeyboardAlreadyLoad, p, &DDevicePage::onKeyboardAlreadyLoad_Over);
        connect(p->m_keyboardPage, &keyboardPage::sigUpdateCustomLight, p, &DDevicePage::onUpdateCustomLight);
        connect(p->m_keyboardPage, &keyboardPage::sigKeyboardClicked, p, &DDevicePage::onKeyboardClicked);
        // Picture under the key view, both in one place; stacking order by raise() and lower().
        auto *stack = new QStackedLayout(p->m_keyboardArea);
        stack->setStackingMode(QStackedLayout::StackAll);
        stack->addWidget(p->m_keyboardImagePage);
        stack->addWidget(p->m_keyboardPage);
        p->ui->hidDeviceShowFrame->layout()->addWidget(p->m_keyboardArea);
        // The key view is raised above the picture.
        p->m_keyboardPage->raise();
        p->m_keyboardImagePage->lower();
        p->m_keyboardImagePage->setKeyboardModel(model);
        p->m_keyboardPage->setKeyboardModel(model);
        // The key preview is watched each time a new key view is built.
        watchKeyPreview();
    } else if (info.deviceType == 1) {
        p->m_mousePage = new DMousePage(model, p->ui->hidDeviceShowFrame);
        connect(p->m_mousePage, &DMousePage::sigMouseButtonClicked, p, &DDevicePage::onMouseButtonClicked);
        connect(p->m_mousePage, &DMousePage::sigMouseInfoAlreadyLoad, p, &DDevicePage::onMouseInfoAlreadyLoad);
        // The mouse page is added to the frame's layout.
        p->ui->hidDeviceShowFrame->layout()->addWidget(p->m_mousePage);
        p->m_mousePage->setKeyNameMap(p->m_keyNameMap);
        p->m_mousePage->setXmlInterface(p->m_xml);
        p->m_mousePage->loadMouseInfo(model);
        p->m_mouseLightPage = new DMouseLightPage(model, p->ui->mouseLightFrame);
        connect(p->m_mouseLightPage, &DMouseLightPage::sigScrollLinkStatus, p, &DDevicePage::onScrollLinkStatus);
        connect(p->m_mouseLightPage, &DMouseLightPage::sigLogoLinkStatus, p, &DDevicePage::onLogoLinkStatus);
        connect(p->m_mouseLightPage, &DMouseLightPage::sigSelectMouseLightType, p,
                &DDevicePage::onSelectMouseLightType);
        connect(p->m_mouseLightPage, &DMouseLightPage::sigLinkNotStored, p, &DDevicePage::showNotStored);
        p->ui->mouseLightFrame->layout()->addWidget(p->m_mouseLightPage);
        p->m_mouseLightPage->loadMouseInfo(model);
        // The mouse engine gets the LED buttons of the new light page.
        p->m_mouseLightDealMain->setMouseLightButtons(p->m_mouseLightPage->ledButtons());
        // The mouse preview runs only while the light page is shown.
        watchPreview(p->m_mouseLightPage, p->m_mouseLightDealMain.get(), &mouseLightDealMain::setPreviewShown);
    }

    const QString path = pathOf(info);
    // The current info, link and transport are set from the path.
    p->m_curHidStructInfo = info;
    p->m_curDeviceLink = p->m_mapDeviceLink.value(path, nullptr);
    p->m_curHidInterface = p->m_curDeviceLink ? p->m_curDeviceLink->getHidInterface() : nullptr;
    // The current link's light data mode is set from the device type.
    if (p->m_curDeviceLink)
        p->m_curDeviceLink->setLightDataMode(info.deviceType);
    // Every link, not only the current one, is set to onboard mode 0 and shake-hands mode.
    for (DDeviceKeyboardLink *link : qAsConst(p->m_mapDeviceLink)) {
        link->setOnboardMode(0);
        link->setShakeHandsMode(true);
    }
}

// ---- Loading the current device

void DevicePageDevices::onInitLoadHid(const QString &hidName, int connectFrom)
{
    // Loads the current device's file once its inquiry is done and its serial number known.
    qCDebug(lcUi) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                     "--------------------------------- 001 connectFrom:"
                  << connectFrom;
    // A QPointer, since the wait may delete the link.
    QPointer<DDeviceKeyboardLink> link = p->m_curDeviceLink;
    if (!link)
        return;
    // The current device's path, kept for a load once the serial arrives.
    const QString linkPath = pathOf(p->m_curHidStructInfo);
    // While the serial number is awaited the page already shows that the device is not loaded:
    // nothing of the device shown before may seem to be this one's.
    MainHidInterFace *opened = link->getHidInterface();
    // Before waiting, the page already shows the device as waiting or as missing its serial.
    if (!opened || opened->getSerialNumber().isEmpty())
        setUnloaded(link->isSerialNumberMissing() ? Unloaded::SerialMissing : Unloaded::WaitingForSerial);
    // After the wait the link must still exist and still be current.
    if (!waitForInquiry(link) || link != p->m_curDeviceLink)
        return;
    qCDebug(lcUi) << "-------------------------------- *** DDevicePage::onInitLoadHid *** "
                     "--------------------------------- 002";
    MainHidInterFace *transport = link->getHidInterface();
    // The serial number comes from the transport; without a transport it is empty.
    p->m_currentDeviceSnInfo = transport ? transport->getSerialNumber() : QString();
    // Without a serial number there is no file for this device.
    if (p->m_currentDeviceSnInfo.isEmpty()) {
        // No file is this device's yet: the one of the device shown before is not read or written for it.
        p->m_curHidInterface = nullptr;
        p->m_profileXmlPath.clear();
        // A missing serial ends the wait; the user is told to plug the device in again.
        if (link->isSerialNumberMissing()) {
            m_lateLoadPath.clear();
            setUnloaded(Unloaded::SerialMissing);
            tellSerialNumberMissing();
            return;
        }
        // Loaded as soon as the serial number comes, if the device is still current.
        setUnloaded(Unloaded::WaitingForSerial);
        m_lateLoadPath = linkPath;
        m_lateTimer->start();
        return;
    }
    // The serial is known: any late load ends and the not-loaded notice goes.
    m_lateLoadPath.clear();
    setUnloaded(Unloaded::No);
    p->m_curHidInterface = transport;
    qCDebug(lcUi) << "------------------------- onInitLoadHid m_currentDeviceSnInfo:" << p->m_currentDeviceSnInfo;
    // The load works through a temporary DevicePageLoad with the link and model name.
    DevicePageLoad(p).loadDevice(link, hidName);
}
