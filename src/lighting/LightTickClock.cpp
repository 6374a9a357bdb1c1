// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightTickClock.h"

#include "LightTicker.h"
#include "LightTime.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadStorage>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One grid for every clock of the process.
LightTickClock::Clock::time_point gridEpoch()
{
    static const LightTickClock::Clock::time_point epoch = LightTime::now();
    return epoch;
}

LightTickClock::Clock::time_point nextGridPoint(LightTickClock::Clock::duration interval,
                                                LightTickClock::Clock::time_point after)
{
    return LightTickClock::gridPointAtOrAfter(gridEpoch(), interval, after + LightTickClock::Clock::duration(1));
}

}  // namespace

LightTickClock *LightTickClock::forThisThread()
{
    static QThreadStorage<QPointer<LightTickClock>> clocks;
    QPointer<LightTickClock> &clock = clocks.localData();
    if (!clock) {
        clock = new LightTickClock;
        // It ends with its thread: the application's with the application object, another one
        // when that thread finishes.
        QThread *thread = QThread::currentThread();
        QCoreApplication *application = QCoreApplication::instance();
        if (application && application->thread() == thread)
            clock->setParent(application);
        else
            connect(thread, &QThread::finished, clock, &QObject::deleteLater);
    }
    return clock;
}

LightTickClock::Clock::time_point LightTickClock::gridPointAtOrAfter(Clock::time_point epoch, Clock::duration interval,
                                                                     Clock::time_point time)
{
    if (time <= epoch)
        return epoch;
    const auto steps = (time - epoch + interval - Clock::duration(1)) / interval;
    return epoch + steps * interval;
}

LightTickClock::LightTickClock()
{
    gridEpoch();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LightTickClock::tick);
}

unsigned int LightTickClock::add(LightTicker *ticker, int intervalMs, bool atNextGridPoint)
{
    if (intervalMs < 1 || !ticker)
        return 0;
    const unsigned int id = m_nextId++;
    if (m_nextId == 0)
        m_nextId = 1;
    Entry entry;
    entry.ticker = ticker;
    entry.interval = std::chrono::milliseconds(intervalMs);
    // At least one interval from now, on the interval's grid: less than two intervals away; or
    // the grid's next point, at most an interval away.
    const Clock::time_point now = LightTime::now();
    entry.due = atNextGridPoint ? nextGridPoint(entry.interval, now)
                                : gridPointAtOrAfter(gridEpoch(), entry.interval, now + entry.interval);
    m_entries.emplace(id, entry);
    arm();
    return id;
}

void LightTickClock::remove(unsigned int id)
{
    if (m_entries.erase(id) != 0)
        arm();
}

bool LightTickClock::setInterval(unsigned int id, int intervalMs)
{
    auto it = m_entries.find(id);
    if (intervalMs < 1 || it == m_entries.end())
        return false;
    it->second.interval = std::chrono::milliseconds(intervalMs);
    it->second.due = nextGridPoint(it->second.interval, LightTime::now());
    arm();
    return true;
}

LightTickClock::Clock::time_point LightTickClock::dueOf(unsigned int id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? Clock::time_point{} : it->second.due;
}

void LightTickClock::arm()
{
    if (m_entries.empty()) {
        m_timer.stop();
        return;
    }
    Clock::time_point next = Clock::time_point::max();
    for (const auto &[id, entry] : m_entries)
        next = std::min(next, entry.due);
    // Whole milliseconds, rounded up: the timer never fires before the deadline, so a wake-up
    // never finds nothing due.
    const auto wait = std::max(Clock::duration::zero(), next - LightTime::now());
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait);
    m_timer.start(int(ms.count()));
}

void LightTickClock::tick()
{
    ++m_wakeUps;
    const Clock::time_point now = LightTime::now();
    std::vector<std::pair<Clock::time_point, unsigned int>> due;
    for (auto &[id, entry] : m_entries) {
        if (entry.due > now)
            continue;
        due.emplace_back(entry.due, id);
        entry.due += entry.interval;
        // Held up past the next deadline too: one tick now, the next on the grid ahead.
        if (entry.due <= now)
            entry.due = nextGridPoint(entry.interval, now);
    }
    std::sort(due.begin(), due.end());
    // A tick's slot may stop, start or destroy any ticker: each is looked up again.
    for (const auto &[when, id] : due) {
        auto it = m_entries.find(id);
        if (it == m_entries.end())
            continue;
        if (LightTicker *ticker = it->second.ticker.data())
            ticker->deliverTick(when);
        else
            m_entries.erase(it);
    }
    arm();
}
