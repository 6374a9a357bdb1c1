// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device links' time, in the test's hand for as long as this lives: it stands where it was
// when made until the test moves it on. A link opened meanwhile takes an answer at the instant of
// its time the test has set, however late a loaded machine delivers it by the wall clock.

#include "LinkTime.h"

#include <chrono>

class LinkHandClock
{
public:
    LinkHandClock()
    {
        s_time = LinkTime::Clock::now();
        LinkTime::setSource([] { return s_time; });
    }
    ~LinkHandClock() { LinkTime::setSource(nullptr); }
    LinkHandClock(const LinkHandClock &) = delete;
    LinkHandClock &operator=(const LinkHandClock &) = delete;

    void advance(std::chrono::milliseconds span) { s_time += span; }

private:
    static inline LinkTime::Clock::time_point s_time{};
};
