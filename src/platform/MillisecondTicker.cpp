// SPDX-License-Identifier: GPL-3.0-or-later
#include "MillisecondTicker.h"

#include <pthread.h>

#include <algorithm>
#include <vector>

MillisecondTicker &MillisecondTicker::instance()
{
    // A function-local static, so the ticker is built on the first call and destroyed at process
    // exit, when its destructor stops and joins the thread.
    static MillisecondTicker ticker;
    return ticker;
}

MillisecondTicker::~MillisecondTicker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the mutex so that run() cannot check its wait condition between
        // the store and the notify and then sleep through it.
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

unsigned int MillisecondTicker::add(int intervalMs, Callback callback)
{
    // Zero is never handed out as an id, because m_nextId skips it on wrapping, so a return of 0
    // always means nothing was registered; an empty callback is refused as well.
    if (intervalMs < 1 || !callback)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    unsigned int id = m_nextId++;
    if (m_nextId == 0)
        m_nextId = 1;
    Entry entry;
    entry.interval = std::chrono::milliseconds(intervalMs);
    entry.due = Clock::now() + entry.interval;
    entry.callback = std::move(callback);
    m_entries.emplace(id, std::move(entry));
    // The thread starts only with the first registration; its id is kept so that remove() can tell
    // a call made from inside a callback.
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
        m_threadId = m_thread.get_id();
    }
    m_wake.notify_all();
    return id;
}

void MillisecondTicker::remove(unsigned int id)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    // Called from the callback being run, waiting for m_runningId to change would never end, since
    // it changes only after this call returns, so the entry is only marked.
    if (std::this_thread::get_id() == m_threadId && m_runningId == id) {
        it->second.removed = true;  // erased by run() once the callback returns
        return;
    }
    // Waits until the ticker thread has returned from this callback; run() notifies m_finished
    // after each callback.
    m_finished.wait(lock, [&] { return m_runningId != id; });
    m_entries.erase(id);
}

MillisecondTicker::Clock::time_point MillisecondTicker::dueOf(unsigned int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(id);
    return it == m_entries.end() || it->second.removed ? Clock::time_point{} : it->second.due;
}

void MillisecondTicker::run()
{
    pthread_setname_np(pthread_self(), "zelka-tick");
    std::unique_lock<std::mutex> lock(m_mutex);
    std::vector<unsigned int> due;
    while (!m_quit) {
        if (m_entries.empty()) {
            m_wake.wait(lock, [&] { return m_quit || !m_entries.empty(); });
            continue;
        }
        // The earliest deadline among the entries not marked removed; when every entry is marked,
        // nothing is due and the thread waits for a notify.
        Clock::time_point next = Clock::time_point::max();
        for (const auto &[id, entry] : m_entries) {
            if (!entry.removed)
                next = std::min(next, entry.due);
        }
        // Woken early by add() (an earlier deadline may have come) or by quitting: look again.
        if (next == Clock::time_point::max()) {
            m_wake.wait(lock);
            continue;
        }
        // A notify, from add() or the destructor, or a spurious wakeup returns no_timeout and the
        // deadlines are looked at again; only a timeout goes on to run callbacks.
        if (Clock::now() < next && m_wake.wait_until(lock, next) == std::cv_status::no_timeout)
            continue;

        const Clock::time_point now = Clock::now();
        due.clear();
        for (auto &[id, entry] : m_entries) {
            if (entry.removed || entry.due > now)
                continue;
            // With interval 10 ms, due 100 and now 103, the next due is 110; if now is 135, 110 is
            // already past, so due becomes 145 and one run happens instead of four.
            entry.due += entry.interval;
            // After a long stall, skip the missed ticks rather than firing them in a burst.
            if (entry.due <= now)
                entry.due = now + entry.interval;
            // The due ids are collected first, because the lock is dropped around each callback
            // and the map may change meanwhile.
            due.push_back(id);
        }
        for (unsigned int id : due) {
            auto it = m_entries.find(id);
            // An entry may have been erased or marked while an earlier callback in this round ran
            // unlocked.
            if (it == m_entries.end() || it->second.removed)
                continue;
            m_runningId = id;
            Callback *callback = &it->second.callback;  // stays valid: remove() waits for us
            lock.unlock();
            (*callback)();
            lock.lock();
            m_runningId = 0;
            // A callback that called remove() on itself only marked its entry, so it is erased
            // here, after it has returned.
            it = m_entries.find(id);
            if (it != m_entries.end() && it->second.removed)
                m_entries.erase(it);
            // Wakes any remove() waiting for this callback to finish.
            m_finished.notify_all();
        }
    }
}
