// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include "MillisecondTicker.h"

#include <QMetaMethod>

Timer::Timer(QObject *parent)
    : QObject(parent)
{
}

Timer::~Timer()
{
    // The ticker's callback captures this, so it must be removed before the object goes.
    stop();
}

void Timer::start(int timeInterval)
{
    // Restarting: stop removes any scheduled tick, outside the lock, before the new interval is
    // stored.
    stop();
    // Asked here, in the timer's own thread; later connections are seen by connectNotify.
    const bool connected = isSignalConnected(QMetaMethod::fromSignal(&Timer::sigTimeout));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_interval = timeInterval;
    m_isCreateFlag = true;
    // Nothing shown ever clears m_hasReceiver; a start only adds what is connected now to what
    // connectNotify saw before.
    m_hasReceiver = m_hasReceiver || connected;
    arm();
}

void Timer::arm()
{
    // Does nothing when the timer is already scheduled, stopped, or has no receiver. A started
    // timer without a receiver is therefore scheduled only once, by the first connectNotify.
    if (m_timerId != 0 || !m_isCreateFlag || !m_hasReceiver)
        return;
    m_timerId = MillisecondTicker::instance().add(m_interval, [this] { onTimerTick(); });
}

void Timer::stop()
{
    unsigned int id = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_timerId;
        m_timerId = 0;
        m_isCreateFlag = false;
    }
    // Outside the lock: a tick that is running may itself stop or start this timer.
    if (id != 0)
        MillisecondTicker::instance().remove(id);
}

bool Timer::GetIsCreateFlag()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_isCreateFlag;
}

bool Timer::isTicking() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timerId != 0;
}

std::chrono::steady_clock::time_point Timer::nextTickDue() const
{
    unsigned int id = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_timerId;
    }
    // The id is copied under the lock, but the ticker is asked after the lock is released.
    return id == 0 ? std::chrono::steady_clock::time_point{} : MillisecondTicker::instance().dueOf(id);
}

void Timer::connectNotify(const QMetaMethod &signal)
{
    // Only connections to sigTimeout count as a receiver.
    if (signal != QMetaMethod::fromSignal(&Timer::sigTimeout))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasReceiver = true;
    arm();
}

void Timer::onTimerTick()
{
    emit sigTimeout();
}
