// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkTime.h"

#include <atomic>

namespace {

// While null, now() falls back to Clock::now().
std::atomic<LinkTime::Source> g_source{nullptr};

}  // namespace

LinkTime::Clock::time_point LinkTime::now()
{
    // Acquire pairs with setSource's release store, so whatever the source relies on is visible
    // before it runs.
    const Source source = g_source.load(std::memory_order_acquire);
    return source ? source() : Clock::now();
}

void LinkTime::setSource(Source source)
{
    g_source.store(source, std::memory_order_release);
}
