// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thread for the whole process that runs registered periodic callbacks at absolute
// millisecond deadlines. It sleeps until the earliest deadline among the registered
// callbacks and, while nothing is registered, until something is: it never wakes without work.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

class MillisecondTicker
{
public:
    using Callback = std::function<void()>;
    using Clock = std::chrono::steady_clock;

    static MillisecondTicker &instance();

    // Registers a callback run every intervalMs milliseconds on the ticker thread, the first time
    // one interval after add(). Returns its id, or 0 (nothing registered) when the interval is
    // below 1 ms.
    unsigned int add(int intervalMs, Callback callback);

    // Unregisters a callback. Once this returns the callback is not running and never runs
    // again; called from inside the callback itself it only marks it for removal.
    void remove(unsigned int id);

    // The deadline of the callback's next run (from within a run: of the run after it); the
    // clock's zero for an id that is not registered.
    Clock::time_point dueOf(unsigned int id);

    ~MillisecondTicker();
    MillisecondTicker(const MillisecondTicker &) = delete;
    MillisecondTicker &operator=(const MillisecondTicker &) = delete;

private:
    MillisecondTicker() = default;
    void run();

    struct Entry {
        Clock::duration interval;
        Clock::time_point due;
        bool removed = false;
        Callback callback;
    };

    std::mutex m_mutex;
    std::condition_variable m_wake;      // an entry was added, or the thread must quit
    std::condition_variable m_finished;  // the callback that was running has returned
    std::map<unsigned int, Entry> m_entries;
    unsigned int m_nextId = 1;
    unsigned int m_runningId = 0;
    bool m_quit = false;
    std::thread m_thread;
    std::thread::id m_threadId;
};
