// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock of the lighting tickers of one thread (the application's, for every engine): one
// precise timer of that thread's event loop, armed for the earliest deadline among the running
// tickers. A tick wakes the thread that does the work itself, with no other thread in between.
// Deadlines lie on one grid per interval, counted from one epoch of the process: tickers of one
// interval, or of multiples of one interval, come due at the same instant and are ticked in one
// wake-up, in the order they came due. A thread held up past deadlines gets one tick per ticker,
// not a burst; while no ticker runs the timer is off. The time is read from LightTime.

#include "LightTicker.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <map>

class LightTickClock : public QObject
{
    Q_OBJECT
public:
    using Clock = LightTicker::Clock;

    // The clock of the calling thread, made on first use and ended with the thread (the
    // application's thread's with the application object).
    static LightTickClock *forThisThread();

    // Ticks the ticker every intervalMs milliseconds from the first grid point at least one
    // interval from now, or with atNextGridPoint from the first one after now. Returns its id, or 0
    // for an interval below 1 ms.
    unsigned int add(LightTicker *ticker, int intervalMs, bool atNextGridPoint = false);
    // Once this returns the ticker is not ticked again, also from within a tick.
    void remove(unsigned int id);
    // The next tick comes at the new interval's next grid point. False for an unknown id or an
    // interval below 1 ms.
    bool setInterval(unsigned int id, int intervalMs);
    // The deadline of the ticker's next tick; the clock's zero for an unknown id.
    Clock::time_point dueOf(unsigned int id) const;

    // Wake-ups of this clock: its timer's timeouts.
    unsigned long long wakeUpCount() const { return m_wakeUps; }

    // The grid of one interval: the first point epoch + k * interval (k a whole number) at or
    // after the given time.
    static Clock::time_point gridPointAtOrAfter(Clock::time_point epoch, Clock::duration interval,
                                                Clock::time_point time);

private:
    LightTickClock();
    void arm();
    void tick();

    struct Entry {
        QPointer<LightTicker> ticker;
        Clock::duration interval;
        Clock::time_point due;
    };

    QTimer m_timer;
    std::map<unsigned int, Entry> m_entries;
    unsigned int m_nextId = 1;
    unsigned long long m_wakeUps = 0;
};
