// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pacing of one lighting activity: while it runs, the ticker emits its signal every interval,
// in its own thread, from that thread's lighting clock (LightTickClock), so a tick wakes only the
// thread that does the work. A thread that was busy for a while gets one tick, not a burst. Once
// setRunning(false) returns no further tick is emitted, and a start that follows at once is never
// lost. Tickers of one interval share their ticks' instants (the first tick comes one to two
// intervals after the start, or at the next of those instants when asked), so the keyboard's and
// the mouse's tickers wake the process together, in the order they came due.

#include "LightTime.h"

#include <QObject>
#include <QPointer>

class LightTickClock;

class LightTicker : public QObject
{
    Q_OBJECT
public:
    using Clock = LightTime::Clock;
    // Where the first tick of a start lies on the interval's grid: at least one interval on,
    // or the next grid point (for a ticker that takes over a pace already under way).
    enum class Start { AfterAnInterval, AtNextGridPoint };

    ~LightTicker() override;

    void setRunning(bool running, Start start = Start::AfterAnInterval);
    bool isRunning() const { return m_running; }
    int intervalMs() const { return m_intervalMs; }
    // The deadline of the tick being emitted (for a slot connected directly), which a held-up
    // thread gets late.
    Clock::time_point tickDue() const { return m_tickDue; }
    // The deadline of the next tick while running, else the clock's zero.
    Clock::time_point nextTickDue() const;

protected:
    LightTicker(int intervalMs, QObject *parent);
    // Changes the period, in place while running.
    void setTickInterval(int intervalMs);
    // Emits the subclass's own signal.
    virtual void emitTick() = 0;

private:
    friend class LightTickClock;
    void deliverTick(Clock::time_point due);

    bool m_running = false;
    int m_intervalMs = 0;
    unsigned int m_registration = 0;
    Clock::time_point m_tickDue{};
    QPointer<LightTickClock> m_clock;  // the clock the running ticker is registered with
};
