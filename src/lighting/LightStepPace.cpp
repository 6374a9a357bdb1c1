// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightStepPace.h"

int LightStepPace::takeDueBy(Clock::time_point time, Clock::duration interval, Clock::time_point now,
                             Clock::duration catchUp)
{
    if (!m_set || interval <= Clock::duration::zero())
        return 0;
    // Whole intervals are dropped, so the steps stay on their phase.
    const Clock::time_point oldest = now - catchUp;
    if (m_due < oldest)
        m_due += ((oldest - m_due + interval - Clock::duration(1)) / interval) * interval;
    int steps = 0;
    for (; m_due <= time; m_due += interval)
        ++steps;
    return steps;
}
