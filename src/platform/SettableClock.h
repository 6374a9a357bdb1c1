// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A time a part of the program keeps: the steady clock's, unless a test puts a source of its own
// in its place, which it holds or moves on by hand so that what the part times comes at instants
// the test knows exactly, however long the machine takes. Each Tag is a clock of its own, so a
// test that holds one part's time leaves every other part on the steady clock.

#include <atomic>
#include <chrono>

template <typename Tag>
class SettableClock
{
public:
    using Clock = std::chrono::steady_clock;
    using Source = Clock::time_point (*)();

    static Clock::time_point now()
    {
        const Source source = s_source.load(std::memory_order_acquire);
        return source ? source() : Clock::now();
    }
    // A source in place of the steady clock; nullptr gives the steady clock back. Any thread may
    // read the time meanwhile.
    static void setSource(Source source) { s_source.store(source, std::memory_order_release); }

private:
    static inline std::atomic<Source> s_source{nullptr};
};
