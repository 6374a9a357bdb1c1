// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of one effect's steps: when its next step is due, kept to the nanosecond, so the
// effect makes one step an interval whoever steps it, and a change of stepper neither drops nor
// delays a step. The preview's tick makes the steps due by its time; an effect ticker's tick
// makes the step due nearest to its deadline (the ticker's grid and the pace may lie apart by
// up to half an interval); a thread held up drops the steps it missed, as the tickers do.

#include <chrono>

class LightStepPace
{
public:
    using Clock = std::chrono::steady_clock;

    bool isSet() const { return m_set; }
    Clock::time_point due() const { return m_due; }
    void setDue(Clock::time_point due)
    {
        m_due = due;
        m_set = true;
    }
    // Nobody steps the effect: whoever does next sets the pace anew.
    void clear() { m_set = false; }

    // The steps due by `time`, each moving the due time on by an interval. Those due more than
    // `catchUp` before `now` are dropped. None while the pace is not set.
    int takeDueBy(Clock::time_point time, Clock::duration interval, Clock::time_point now, Clock::duration catchUp);
    // The steps for a tick whose deadline was `tick`: 1 for the step due within half an
    // interval of it, 0 for one due later. A step due earlier (the tick before was nearer: a
    // held-up thread, a new interval) is dropped and the pace goes on from this tick, as it
    // starts when it was not set.
    int takeForTick(Clock::time_point tick, Clock::duration interval);

private:
    Clock::time_point m_due{};
    bool m_set = false;
};
