// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightTicker.h"

#include "LightTickClock.h"

LightTicker::LightTicker(int intervalMs, QObject *parent)
    : QObject(parent)
    , m_intervalMs(intervalMs)
{
}

// Stopping here takes the registration off the clock before the object goes, and once remove
// returns the clock does not tick this ticker again.
LightTicker::~LightTicker()
{
    setRunning(false);
}

void LightTicker::setRunning(bool running, Start start)
{
    // A repeated call with the same state does nothing, so a second start keeps its registration
    // and grid and ignores a different Start.
    if (running == m_running)
        return;
    m_running = running;
    if (!running) {
        // m_clock is a QPointer, so if the thread's clock has already ended it reads null and no
        // remove is made.
        if (m_clock)
            m_clock->remove(m_registration);
        m_clock = nullptr;
        m_registration = 0;
        return;
    }
    m_clock = LightTickClock::forThisThread();
    // add returns 0 for an interval below 1 ms; nextTickDue then gives the clock's zero.
    m_registration = m_clock->add(this, m_intervalMs, start == Start::AtNextGridPoint);
}

LightTicker::Clock::time_point LightTicker::nextTickDue() const
{
    return m_clock && m_registration != 0 ? m_clock->dueOf(m_registration) : Clock::time_point{};
}

void LightTicker::setTickInterval(int intervalMs)
{
    if (intervalMs == m_intervalMs)
        return;
    m_intervalMs = intervalMs;
    // A stopped ticker only keeps the new interval, which its next add uses.
    if (m_clock && m_registration != 0)
        m_clock->setInterval(m_registration, intervalMs);
}

void LightTicker::deliverTick(Clock::time_point due)
{
    if (!m_running)
        return;
    // Stored before the signal so that directly connected slots can read the deadline through
    // tickDue().
    m_tickDue = due;
    emitTick();
}
