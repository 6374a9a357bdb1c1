// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of one effect's steps: when its next step is due, kept to the nanosecond, so the
// effect makes one step an interval whoever steps it, and a change of stepper neither drops nor
// delays a step. The preview's tick makes the steps due by its time; an effect ticker's tick
// makes those due by half an interval after its deadline (the ticker's grid and the pace may lie
// apart by up to half an interval: one step a tick). After a thread was held up the steps it
// missed are made up, as far back as a catch-up limit.

#include "LightTime.h"

class LightStepPace
{
public:
    using Clock = LightTime::Clock;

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

private:
    Clock::time_point m_due{};
    bool m_set = false;
};
