// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmulatorState.h"

#include "HidHandle.h"

#include <hidapi.h>
#include <sys/prctl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <QDebug>
#include <QLoggingCategory>

namespace {
// Defines the lcEmulator category, used for the warning plugLocked gives when a second device
// claims a path that is already registered.
Q_LOGGING_CATEGORY(lcEmulator, "zelka.emulator")
}  // namespace

namespace emu {

namespace {

// The error of calls made without a handle, one per thread: each thread reads back what its own
// last call set, and globalError hands out a pointer into it that stays valid until that thread
// sets it again.
thread_local std::wstring t_globalError;

// Key of a unit's flash and firmware memory, the ids in decimal: vendor 0x0416, product 0xB23C,
// unit 0 give "1046:45628:0". Specs with equal ids and unit map to the same memory, which is how a
// replugged unit finds its stored serial again.
QString flashKey(const DeviceSpec &spec, int unit)
{
    return QStringLiteral("%1:%2:%3").arg(spec.vendorId).arg(spec.productId).arg(unit);
}

// The buffer comes from calloc and is zero-filled, so the terminating nul is already in place; the
// caller owns it, and a failed allocation returns null.
wchar_t *copyWide(const QString &text)
{
    const std::wstring w = text.toStdWString();
    auto *out = static_cast<wchar_t *>(std::calloc(w.size() + 1, sizeof(wchar_t)));
    if (out)
        std::wmemcpy(out, w.c_str(), w.size());
    return out;
}

// One enumeration entry, copied out while the lock is held so the calloc'ed list can be built
// after the lock is released.
struct EntryData {
    QByteArray path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    QString manufacturer;
    QString product;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    int interfaceNumber = 0;
};

// Must be called with the lock held. Several endpoints may point to one interface; each still
// gives its own entry, carrying that interface's number and the endpoint's own usage page and
// usage.
EntryData entryOf(const SimulatedDevice &device, int endpointIndex)
{
    const SimulatedDevice::Endpoint &e = device.endpoints()[endpointIndex];
    EntryData d;
    d.path = e.path.toLatin1();
    d.vendorId = device.spec().vendorId;
    d.productId = device.spec().productId;
    d.manufacturer = device.spec().manufacturer;
    d.product = device.spec().product;
    d.usagePage = e.usagePage;
    d.usage = e.usage;
    d.interfaceNumber = device.interfaces()[e.interfaceIndex].spec.interfaceNumber;
    return d;
}

// Appends through a pointer to the last next field, so the list keeps entry order in one pass. If
// a node cannot be allocated the list ends there and the nodes built so far are returned; a failed
// path allocation leaves path null.
hid_device_info *makeInfoList(const QVector<EntryData> &entries)
{
    hid_device_info *head = nullptr;
    hid_device_info **tail = &head;
    for (const EntryData &d : entries) {
        auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
        if (!info)
            break;
        info->path = static_cast<char *>(std::calloc(size_t(d.path.size()) + 1, 1));
        if (info->path)
            std::memcpy(info->path, d.path.constData(), size_t(d.path.size()));
        info->vendor_id = d.vendorId;
        info->product_id = d.productId;
        info->serial_number = copyWide(QString());  // these devices have no USB serial string
        info->release_number = 0x0100;
        info->manufacturer_string = copyWide(d.manufacturer);
        info->product_string = copyWide(d.product);
        info->usage_page = d.usagePage;
        info->usage = d.usage;
        info->interface_number = d.interfaceNumber;
        info->bus_type = HID_API_BUS_USB;
        *tail = info;
        tail = &info->next;
    }
    return head;
}

}  // namespace

EmulatorState &EmulatorState::instance()
{
    // Never destroyed: a transport closed by another static's destructor at exit still finds
    // the emulator, and the delivery thread never outlives what it reads.
    static EmulatorState *state = new EmulatorState;
    return *state;
}

// ---------------------------------------------------------------------------------------
// hidapi side

void EmulatorState::setGlobalError(const std::wstring &text)
{
    t_globalError = text;
}

const wchar_t *EmulatorState::globalError()
{
    // An empty text reads as "Success", so a thread whose last call succeeded still gets a
    // readable message.
    return t_globalError.empty() ? L"Success" : t_globalError.c_str();
}

// Stores the text on the handle and returns -1, so a failing call can report and return in one
// statement.
int EmulatorState::setError(hid_device_ *handle, const QString &text)
{
    handle->lastError = text.toStdWString();
    return -1;
}

int EmulatorState::init()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // While the fault switch is on, every hid_init fails; only a successful call clears the
    // thread's error.
    if (m_failInit) {
        setGlobalError(L"hid_init failed (simulated fault)");
        return -1;
    }
    m_initialised = true;
    setGlobalError(std::wstring());
    return 0;
}

int EmulatorState::exit()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the flag drops; plugged devices and open handles are untouched.
    m_initialised = false;
    return 0;
}

bool EmulatorState::initialised()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_initialised;
}

hid_device_info *EmulatorState::enumerate(uint16_t vendorId, uint16_t productId)
{
    QVector<EntryData> entries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Enumeration initialises on its own; with the init fault on it fails only if no earlier
        // call succeeded in initialising.
        if (m_failInit && !m_initialised) {
            setGlobalError(L"hid_init failed (simulated fault)");
            return nullptr;
        }
        m_initialised = true;
        for (const auto &pair : m_devices) {
            const SimulatedDevice &d = *pair.second;
            // Unplugged devices stay in m_devices until unplugAll, so they are skipped here.
            if (d.removed)
                continue;
            // A zero vendor or product id matches any: enumerate(0, 0) lists every endpoint of
            // every plugged device.
            if ((vendorId && vendorId != d.spec().vendorId) || (productId && productId != d.spec().productId))
                continue;
            for (int e = 0; e < d.endpoints().size(); ++e)
                entries.append(entryOf(d, e));
        }
    }
    if (entries.isEmpty()) {
        setGlobalError(L"No HID devices found in the system.");
        return nullptr;
    }
    setGlobalError(std::wstring());
    // Built after the lock is released, since only allocation and copying remain.
    return makeInfoList(entries);
}

hid_device_ *EmulatorState::open(const char *path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_failInit && !m_initialised) {
        setGlobalError(L"hid_init failed (simulated fault)");
        return nullptr;
    }
    m_initialised = true;
    // Checked before the path: a pending failNextOpens count is used up even while failAllOpens is
    // on, so failNextOpens(2) with failAllOpens on counts down twice and opens then keep failing
    // until the switch goes off.
    if (m_failAllOpens || m_failNextOpens > 0) {
        if (m_failNextOpens > 0)
            --m_failNextOpens;
        setGlobalError(L"Failed to open a device with path (simulated fault)");
        return nullptr;
    }
    // A null path is looked up as an empty key.
    const QString key = path ? QString::fromLatin1(path) : QString();
    auto it = m_paths.constFind(key);
    if (it == m_paths.constEnd()) {
        setGlobalError(L"Failed to open a device with path: no such device");
        return nullptr;
    }
    // The handle keeps its own shared pointer to the device, so it stays usable after unplug or
    // unplugAll forget the device; reads and writes then see removed and fail.
    const std::shared_ptr<SimulatedDevice> &device = it.value().first;
    auto *handle = new hid_device_;
    handle->device = device;
    handle->endpointIndex = it.value().second;
    handle->interfaceIndex = device->endpoints()[handle->endpointIndex].interfaceIndex;
    // Registering the handle on its interface is what lets deliverLocked queue input for it and
    // unplugLocked wake its readers.
    device->interfaces()[handle->interfaceIndex].handles.append(handle);
    setGlobalError(std::wstring());
    return handle;
}

hid_device_ *EmulatorState::open(uint16_t vendorId, uint16_t productId, const wchar_t *serial)
{
    QByteArray path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &pair : m_devices) {
            const SimulatedDevice &d = *pair.second;
            if (d.removed || d.spec().vendorId != vendorId || d.spec().productId != productId
                || d.endpoints().isEmpty())
                continue;
            // Any non-empty serial fails, since every entry's serial string is empty.
            if (serial && *serial)
                continue;  // no simulated device has a USB serial string
            path = d.endpoints().first().path.toLatin1();
            break;
        }
    }
    if (path.isEmpty()) {
        setGlobalError(L"Device with requested VID/PID/(SerialNumber) not found");
        return nullptr;
    }
    // The path is copied and the lock released first because open(path) takes the lock itself; a
    // device unplugged in between ends as "no such device".
    return open(path.constData());
}

void EmulatorState::close(hid_device_ *handle)
{
    if (!handle)
        return;
    {
        // Unregistered under the lock so no delivery or wake-up reaches the handle once it is
        // deleted; the info list deviceInfo may have built goes with it.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto &handles = handle->device->interfaces()[handle->interfaceIndex].handles;
        handles.removeAll(handle);
    }
    hid_free_enumeration(handle->info);
    delete handle;
}

int EmulatorState::read(hid_device_ *handle, unsigned char *data, size_t length, int timeoutMs)
{
    if (!handle) {
        setGlobalError(L"hid_read: no device");
        return -1;
    }
    handle->lastError.clear();
    if (!data)
        return setError(handle, QStringLiteral("hid_read: no buffer"));
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counted before any wait, so a loop that keeps calling shows in readCallCount even when each
    // call returns 0.
    ++handle->readCalls;
    ++handle->device->readCalls;
    // INT_MIN takes the limit from the handle's non-blocking switch: 0 when on, -1 (wait without
    // limit) when off.
    if (timeoutMs == INT_MIN)
        timeoutMs = handle->nonBlocking ? 0 : -1;
    // A negative limit gives a deadline of now, but only the timed branch ever uses the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        // Like hidapi over hidraw, whose poll reports the hang-up before any queued report.
        if (handle->device->removed)
            return setError(handle, QStringLiteral("hid_read: the device has been disconnected"));
        if (!handle->queue.empty()) {
            const QByteArray report = handle->queue.front();
            handle->queue.pop_front();
            // A report longer than the buffer is cut to length and its rest is lost; the return is
            // the number of bytes copied.
            const size_t n = std::min(length, size_t(report.size()));
            std::memcpy(data, report.constData(), n);
            return int(n);
        }
        // A zero limit polls: nothing queued returns 0 at once.
        if (timeoutMs == 0)
            return 0;
        // With holdReads on, even a timed read drops its deadline and waits until the handle is
        // notified.
        if (timeoutMs < 0 || handle->device->holdReads) {
            handle->arrived.wait(lock);
        } else if (handle->arrived.wait_until(lock, deadline) == std::cv_status::timeout) {
            deliverDueLocked(*handle->device, deadline);
            if (handle->queue.empty() && !handle->device->removed)
                return 0;
        }
    }
}

namespace {

// The endpoint's pace is the latency asked for: the kernel may end a sleep up to the thread's
// timer slack late (50 us by default, a twentieth of a 1 ms report), so the writer's thread
// sleeps with the least slack and gets its own back afterwards.
void sleepUntilPrecisely(std::chrono::steady_clock::time_point until)
{
    // The slack is in nanoseconds; it is lowered to 1 only when higher and put back after the
    // sleep, so the thread's setting is unchanged on return.
    const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    if (slack > 1)
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::this_thread::sleep_until(until);
    if (slack > 1)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
}

}  // namespace

int EmulatorState::write(hid_device_ *handle, const unsigned char *data, size_t length)
{
    if (!handle) {
        setGlobalError(L"hid_write: no device");
        return -1;
    }
    handle->lastError.clear();
    std::unique_lock<std::mutex> lock(m_mutex);
    SimulatedDevice &device = *handle->device;
    // Checks run in order: removed, empty, longer than reportSize, wrong report id, then command
    // and firmware write faults; each failure returns -1 with the handle's error and leaves
    // nothing in the log.
    if (device.removed)
        return setError(handle, QStringLiteral("hid_write: the device has been disconnected"));
    if (!data || length == 0)
        return setError(handle, QStringLiteral("hid_write: empty report"));
    if (length > size_t(SimulatedDevice::reportSize))
        return setError(handle, QStringLiteral("hid_write: %1 bytes is longer than the interface's report of %2")
                                    .arg(length)
                                    .arg(SimulatedDevice::reportSize));
    const SimulatedDevice::Interface &itf = device.interfaces()[handle->interfaceIndex];
    // Byte 0 must be this interface's report id: on a col06 configuration interface that is 6, so
    // a report with id 1 is refused there.
    if (data[0] != itf.spec.reportId)
        return setError(handle, QStringLiteral("hid_write: report id %1 is not an output report of this interface (%2)")
                                    .arg(data[0])
                                    .arg(itf.spec.reportId));
    const QByteArray report(reinterpret_cast<const char *>(data), int(length));
    // A one-byte report is treated as command 0.
    const uint8_t command = length > 1 ? data[1] : 0;
    // Only writes to the configuration interface are answered and can hit command faults; writes
    // to other interfaces are only logged.
    const bool configuration = handle->interfaceIndex == device.configurationIndex();

    if (configuration && device.failingWrites.contains(command))
        return setError(handle, QStringLiteral("hid_write: write of command 0x%1 failed (simulated fault)")
                                    .arg(command, 2, 16, QLatin1Char('0')));

    // Only a bootloader that belongs to a device checks WriteFailsAt; a negative packet index
    // means the report is no numbered packet and skips the check.
    if (configuration && device.spec().kind == Kind::Bootloader && device.spec().owner && device.firmware) {
        const int packet = SimulatedDevice::packetIndex(report);
        if (packet >= 0 && device.firmware->fires(BootloaderFault::WriteFailsAt, packet))
            return setError(
                handle, QStringLiteral("hid_write: write of firmware packet %1 failed (simulated fault)").arg(packet));
    }

    // With a write latency each report occupies the endpoint for that long, whoever writes:
    // the report is taken in endpoint order now, its answers come when the endpoint is done
    // with it, and the writer returns then.
    const auto now = std::chrono::steady_clock::now();
    auto done = now;
    if (device.writeLatency.count() > 0) {
        // Reports queue behind each other on the endpoint: with 1 ms latency, two writes at the
        // same moment finish 1 ms and 2 ms later, the second writer sleeping twice as long.
        device.busyUntil = std::max(now, device.busyUntil) + device.writeLatency;
        done = device.busyUntil;
    }
    WrittenReport written;
    written.data = report;
    written.interfaceNumber = itf.spec.interfaceNumber;
    // The log records when the endpoint is done with the report, not when write was called.
    written.when = done;
    device.log.append(written);

    QVector<QByteArray> answersWhenDone;
    SimulatedDevice::Transition transition = SimulatedDevice::Transition::None;
    if (configuration) {
        QByteArray padded = report;
        // respond sees the report padded with zeros to reportSize, so a short write reads as if
        // its missing bytes were zero.
        padded.append(QByteArray(SimulatedDevice::reportSize - padded.size(), '\0'));
        const QVector<SimulatedDevice::Reply> replies = device.respond(padded);
        // Delayed replies go to the scheduler at done plus their delay; immediate ones wait for
        // the endpoint to be done, or are delivered at once when there is no latency.
        for (const SimulatedDevice::Reply &r : replies) {
            if (r.delay.count() > 0)
                scheduleLocked(handle->device, handle->interfaceIndex, r.report, done + r.delay);
            else if (done != now)
                answersWhenDone.append(r.report);
            else
                deliverLocked(device, handle->interfaceIndex, r.report);
        }
        // Taken now but carried out only after the writer's sleep, so this report's answers are
        // delivered before the device leaves.
        transition = device.takeTransition();
    }
    // Wakes waitForCommand, which recounts the log.
    m_writtenChanged.notify_all();
    if (done != now) {
        // Unlocked while sleeping so other writers, readers and the scheduler go on; any later
        // writer already reserved its slot after this one.
        lock.unlock();
        sleepUntilPrecisely(done);
        lock.lock();
        for (const QByteArray &a : answersWhenDone)
            deliverLocked(device, handle->interfaceIndex, a);
    }
    const bool pulledOut = transition == SimulatedDevice::Transition::PulledOut;
    // Unplugging and scheduling the bootloader or the returning device happen under the lock;
    // listeners are called after it is released, since they may call back into the emulator.
    const bool left = transitionLocked(device, transition);
    lock.unlock();
    if (left)
        notifyListeners(device.id(), false);
    // A packet that pulls the bootloader out is logged and answered, yet the writer gets -1 with
    // the disconnect error.
    if (pulledOut)
        return setError(handle, QStringLiteral("hid_write: the device has been disconnected"));
    return int(length);
}

int EmulatorState::setNonBlocking(hid_device_ *handle, bool on)
{
    if (!handle)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    handle->nonBlocking = on;
    return 0;
}

int EmulatorState::deviceString(hid_device_ *handle, int which, wchar_t *out, size_t maxlen)
{
    if (!handle)
        return -1;
    if (!out || maxlen == 0)
        return setError(handle, QStringLiteral("no buffer"));
    QString text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (handle->device->removed)
            return setError(handle, QStringLiteral("the device has been disconnected"));
        // 0 asks for the manufacturer, 1 for the product; any other value gives an empty string
        // with success.
        if (which == 0)
            text = handle->device->spec().manufacturer;
        else if (which == 1)
            text = handle->device->spec().product;
    }
    const std::wstring w = text.toStdWString();
    // Cut to maxlen - 1 characters so the nul always fits.
    const size_t n = std::min(w.size(), maxlen - 1);
    std::wmemcpy(out, w.c_str(), n);
    out[n] = L'\0';
    return 0;
}

hid_device_info *EmulatorState::deviceInfo(hid_device_ *handle)
{
    if (!handle)
        return nullptr;
    // Built on the first call and cached on the handle: later calls return the same list,
    // describing the device as it was then, and close frees it.
    if (!handle->info) {
        EntryData d;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            d = entryOf(*handle->device, handle->endpointIndex);
        }
        handle->info = makeInfoList({d});
    }
    return handle->info;
}

// ---------------------------------------------------------------------------------------
// control side

int EmulatorState::unitFor(const DeviceSpec &spec) const
{
    // Caller holds the lock. Without a fixed unit, the lowest unit unused by plugged devices with
    // the same ids: with 0 and 2 in use the next gets 1. Unplugged devices do not count, so a
    // replugged device takes back its number and with it its flash.
    if (spec.unit >= 0)
        return spec.unit;
    std::set<int> used;
    for (const auto &pair : m_devices) {
        const SimulatedDevice &d = *pair.second;
        if (!d.removed && d.spec().vendorId == spec.vendorId && d.spec().productId == spec.productId)
            used.insert(d.unit());
    }
    int unit = 0;
    while (used.count(unit))
        ++unit;
    return unit;
}

DeviceId EmulatorState::plug(const DeviceSpec &spec)
{
    DeviceId id;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = plugLocked(spec);
    }
    // Listeners learn of the device after the lock is released and the device is listed.
    notifyListeners(id, true);
    return id;
}

DeviceId EmulatorState::plugLocked(const DeviceSpec &requested)
{
    DeviceSpec spec = requested;
    int unit = unitFor(spec);
    if (spec.kind != Kind::Bootloader) {
        // A unit whose update was cut off starts in its bootloader.
        const std::shared_ptr<FirmwareMemory> memory = m_firmware.value(flashKey(spec, unit));
        // The bootloader gets its own unit among devices with the bootloader's ids, while
        // owner.unit keeps pointing at the firmware memory of the unit it belongs to.
        if (memory && memory->inBootloader) {
            DeviceSpec owner = spec;
            owner.unit = unit;
            spec = bootloaderSpecFor(owner);
            unit = unitFor(spec);
        }
    }
    const QString key = flashKey(spec, unit);
    // The flash, holding the stored serial, is created from spec.serial only on the first plug of
    // this key; later plugs keep what was written and ignore spec.serial.
    std::shared_ptr<QByteArray> flash = m_flash.value(key);
    if (!flash) {
        flash = std::make_shared<QByteArray>(spec.serial);
        m_flash.insert(key, flash);
    }
    // A bootloader shares its owner's firmware memory, so switches set on the device before 0x0B
    // hold for its bootloader, and inBootloader set during an update is seen when the owner is
    // plugged again.
    const QString firmwareKey = spec.owner ? flashKey(*spec.owner, spec.owner->unit) : key;
    std::shared_ptr<FirmwareMemory> firmware = m_firmware.value(firmwareKey);
    if (!firmware) {
        firmware = std::make_shared<FirmwareMemory>();
        m_firmware.insert(firmwareKey, firmware);
    }
    const int interfaceCount = spec.interfaces.isEmpty()
                                   ? SimulatedDevice::defaultInterfaces(spec.kind, spec.pathStyle).size()
                                   : spec.interfaces.size();
    QVector<int> numbers;
    // Hidraw-style paths take the lowest free numbers, one per interface, freed again on unplug:
    // with 0 and 2 taken, a two-interface device gets 1 and 3.
    if (SimulatedDevice::linuxPaths(spec.pathStyle)) {
        int n = 0;
        for (int i = 0; i < interfaceCount; ++i) {
            while (m_hidrawNumbers.count(n))
                ++n;
            m_hidrawNumbers.insert(n);
            numbers.append(n);
        }
    }
    // Ids only grow; neither unplugAll nor reset restarts them.
    const DeviceId id = m_nextId++;
    auto device = std::make_shared<SimulatedDevice>(id, spec, unit, flash, numbers);
    device->firmware = firmware;
    for (int e = 0; e < device->endpoints().size(); ++e) {
        const QString &path = device->endpoints()[e].path;
        auto existing = m_paths.constFind(path);
        // The first device to register a path keeps it; a second device with that path only gets a
        // warning and cannot be opened through it.
        if (existing == m_paths.constEnd())
            m_paths.insert(path, {device, e});
        else if (existing.value().first != device)  // collections of one hidraw node share it
            qCWarning(lcEmulator) << "emulator: path" << path << "is already in use; give twin devices their own unit";
    }
    m_devices[id] = device;
    return id;
}

void EmulatorState::schedulePlugLocked(const DeviceSpec &spec, std::chrono::steady_clock::time_point at)
{
    Pending p;
    p.plug = true;
    p.spec = spec;
    // The generation stamp lets the scheduler skip a plug that was scheduled before an unplugAll.
    p.generation = m_generation;
    m_pending.emplace(at, std::move(p));
    // The scheduler thread is started on first need and is never stopped.
    if (!m_scheduler.joinable())
        m_scheduler = std::thread([this] { schedulerLoop(); });
    m_pendingChanged.notify_all();
}

bool EmulatorState::transitionLocked(SimulatedDevice &device, SimulatedDevice::Transition transition)
{
    FirmwareMemory &memory = *device.firmware;
    // The unit's delay counts from now, when the transition is carried out.
    const auto later = std::chrono::steady_clock::now() + memory.delay;
    switch (transition) {
    case SimulatedDevice::Transition::None:
        return false;
    case SimulatedDevice::Transition::EnterBootloader:
        unplugLocked(device);
        // With NoBootloader firing, the device leaves and no bootloader is scheduled.
        if (!memory.fires(BootloaderFault::NoBootloader))
            schedulePlugLocked(bootloaderSpecFor(device.spec()), later);
        return true;
    case SimulatedDevice::Transition::PulledOut:
        unplugLocked(device);
        return true;
    case SimulatedDevice::Transition::Reset: {
        unplugLocked(device);
        const DeviceSpec back = device.returningSpec();
        // The returning spec names the unit; its flash is cleared before it is plugged again, so
        // it comes back without a serial.
        if (memory.eraseSerial) {
            if (const std::shared_ptr<QByteArray> serial = m_flash.value(flashKey(back, back.unit)))
                serial->clear();
        }
        if (!memory.fires(BootloaderFault::NoReturn))
            schedulePlugLocked(back, later);
        return true;
    }
    }
    return false;
}

void EmulatorState::unplugLocked(SimulatedDevice &device)
{
    // A second call does nothing. The device stays in m_devices with its log, so written() still
    // works; readers are woken to see removed, and hidraw numbers and paths become free for reuse.
    if (device.removed)
        return;
    device.removed = true;
    for (SimulatedDevice::Interface &itf : device.interfaces()) {
        for (hid_device_ *h : itf.handles)
            h->arrived.notify_all();
        if (itf.hidrawNumber >= 0)
            m_hidrawNumbers.erase(itf.hidrawNumber);
    }
    for (auto it = m_paths.begin(); it != m_paths.end();) {
        if (it.value().first.get() == &device)
            it = m_paths.erase(it);
        else
            ++it;
    }
    // Waiters of waitForCommand recheck; the device is still found, so they wait on until their
    // timeout.
    m_writtenChanged.notify_all();
}

void EmulatorState::unplug(DeviceId id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_devices.find(id);
        if (it == m_devices.end() || it->second->removed)
            return;
        unplugLocked(*it->second);
    }
    notifyListeners(id, false);
}

void EmulatorState::unplugAll()
{
    QVector<DeviceId> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto &pair : m_devices) {
            if (!pair.second->removed) {
                unplugLocked(*pair.second);
                gone.append(pair.first);
            }
        }
        // Forgets devices, flash, firmware memory and everything pending; open handles still hold
        // their devices and keep failing reads and writes.
        m_devices.clear();
        m_flash.clear();
        m_firmware.clear();
        m_pending.clear();
        // Raised so that no plug scheduled before this call is carried out.
        ++m_generation;
    }
    for (DeviceId id : gone)
        notifyListeners(id, false);
}

void EmulatorState::reset()
{
    unplugAll();
    // Only the init and open faults are global; per-device switches go with the forgotten devices.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failInit = false;
    m_failNextOpens = 0;
    m_failAllOpens = false;
}

QVector<DeviceId> EmulatorState::pluggedDevices()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<DeviceId> out;
    for (const auto &pair : m_devices) {
        if (!pair.second->removed)
            out.append(pair.first);
    }
    return out;
}

QByteArray EmulatorState::descriptorForPath(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_paths.constFind(path);
    if (it == m_paths.constEnd())
        return QByteArray();
    const SimulatedDevice &d = *it.value().first;
    // Resolves the endpoint's interface, so every collection path of one interface gives that
    // interface's descriptor.
    return d.interfaces()[d.endpoints()[it.value().second].interfaceIndex].spec.reportDescriptor;
}

void EmulatorState::deliverLocked(SimulatedDevice &device, int interfaceIndex, const QByteArray &report)
{
    // Caller holds the lock. Reports for a removed device or an index outside the interfaces are
    // dropped without a count.
    if (device.removed || interfaceIndex < 0 || interfaceIndex >= device.interfaces().size())
        return;
    for (hid_device_ *h : device.interfaces()[interfaceIndex].handles) {
        // Each handle has its own limit: a full handle loses the report and raises droppedInput
        // while the others still queue it; with two handles, one full, one report is queued and
        // one drop counted.
        if (int(h->queue.size()) >= SimulatedDevice::handleQueueLimit) {
            ++device.droppedInput;
            continue;
        }
        h->queue.push_back(report);
        h->arrived.notify_all();
    }
}

void EmulatorState::inject(DeviceId id, int interfaceIndex, const QByteArray &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(id);
    // A removed but still listed device is found here, and deliverLocked then drops the report.
    if (it != m_devices.end())
        deliverLocked(*it->second, interfaceIndex, report);
}

void EmulatorState::scheduleLocked(const std::shared_ptr<SimulatedDevice> &device, int interfaceIndex,
                                   const QByteArray &report, std::chrono::steady_clock::time_point at)
{
    Pending p;
    // Held weakly, as the scheduler's lock() shows, so a pending answer does not keep a forgotten
    // device alive.
    p.device = device;
    p.interfaceIndex = interfaceIndex;
    p.report = report;
    m_pending.emplace(at, std::move(p));
    if (!m_scheduler.joinable())
        m_scheduler = std::thread([this] { schedulerLoop(); });
    m_pendingChanged.notify_all();
}

void EmulatorState::deliverDueLocked(SimulatedDevice &device, std::chrono::steady_clock::time_point by)
{
    // Delivers this device's answers due by then in due order, leaving plugs and other devices'
    // entries in place; with time_point::max every pending answer of the device arrives.
    for (auto it = m_pending.begin(); it != m_pending.end() && it->first <= by;) {
        const std::shared_ptr<SimulatedDevice> target = it->second.plug ? nullptr : it->second.device.lock();
        if (target.get() != &device) {
            ++it;
            continue;
        }
        Pending p = std::move(it->second);
        it = m_pending.erase(it);
        deliverLocked(device, p.interfaceIndex, p.report);
    }
}

void EmulatorState::deliverLateAnswers(DeviceId id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(id);
    if (it != m_devices.end())
        deliverDueLocked(*it->second, std::chrono::steady_clock::time_point::max());
}

void EmulatorState::schedulerLoop()
{
    // The lock is held except while waiting or calling listeners; each pass takes at most one due
    // entry and starts again from the front, since anything may change while unlocked.
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_pending.empty()) {
            m_pendingChanged.wait(lock);
            continue;
        }
        auto first = m_pending.begin();
        if (first->first <= std::chrono::steady_clock::now()) {
            Pending p = std::move(first->second);
            m_pending.erase(first);
            if (p.plug) {
                // A plug from before the last unplugAll is dropped.
                if (p.generation != m_generation)
                    continue;
                const DeviceId id = plugLocked(p.spec);
                lock.unlock();
                notifyListeners(id, true);
                lock.lock();
                continue;
            }
            // An answer whose device has been freed is dropped; deliverLocked also drops it for a
            // removed device.
            if (std::shared_ptr<SimulatedDevice> device = p.device.lock())
                deliverLocked(*device, p.interfaceIndex, p.report);
            continue;
        }
        const auto due = first->first;  // a copy: reset() may empty the map while we wait
        m_pendingChanged.wait_until(lock, due);
    }
}

bool EmulatorState::waitForCommand(DeviceId id, uint8_t command, std::chrono::milliseconds timeout, int count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Recounts the whole log on each wake, so count 2 with one matching report logged waits for a
    // second; a forgotten device counts as not reached, and the result is false at the timeout.
    auto reached = [&] {
        auto it = m_devices.find(id);
        if (it == m_devices.end())
            return false;
        int n = 0;
        for (const WrittenReport &w : it->second->log) {
            if (it->second->isConfigurationReport(w) && uint8_t(w.data[1]) == command)
                ++n;
        }
        return n >= count;
    };
    return m_writtenChanged.wait_for(lock, timeout, reached);
}

void EmulatorState::setFailInit(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failInit = on;
}

void EmulatorState::setFailNextOpens(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Negative counts become 0.
    m_failNextOpens = std::max(count, 0);
}

void EmulatorState::setFailAllOpens(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failAllOpens = on;
}

int EmulatorState::addListener(HotplugListener listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tokens are never reused, so a stale token removes nothing.
    const int token = m_nextListener++;
    m_listeners.insert(token, std::move(listener));
    return token;
}

void EmulatorState::removeListener(int token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.remove(token);
}

void EmulatorState::notifyListeners(DeviceId id, bool arrived)
{
    QList<HotplugListener> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied under the lock and called without it, so a listener may add or remove listeners
        // or call the emulator; one removed meanwhile may still be called this once.
        listeners = m_listeners.values();
    }
    for (const HotplugListener &l : listeners) {
        if (l)
            l(id, arrived);
    }
}

}  // namespace emu
