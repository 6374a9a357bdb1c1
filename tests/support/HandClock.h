// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A part's time (a SettableClock) in the test's hand for as long as this lives: it stands where it
// was when made until the test moves it on, so what the part times comes at the instants the test
// makes, however late a loaded machine delivers it by the wall clock.

#include <chrono>

template <typename Time>
class HandClock
{
public:
    HandClock()
    {
        s_time = Time::Clock::now();
        Time::setSource([] { return s_time; });
    }
    ~HandClock() { Time::setSource(nullptr); }
    HandClock(const HandClock &) = delete;
    HandClock &operator=(const HandClock &) = delete;

    void setTo(typename Time::Clock::time_point time) { s_time = time; }
    void advance(std::chrono::milliseconds span) { s_time += span; }

private:
    static inline typename Time::Clock::time_point s_time{};
};
