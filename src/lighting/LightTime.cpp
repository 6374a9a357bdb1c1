// SPDX-License-Identifier: GPL-3.0-or-later
#include "LightTime.h"

#include <atomic>

namespace {

// Null until setSource installs a function; the release store and acquire load let other threads
// see a source set in one thread.
std::atomic<LightTime::Source> g_source{nullptr};

}  // namespace

LightTime::Clock::time_point LightTime::now()
{
    const Source source = g_source.load(std::memory_order_acquire);
    return source ? source() : Clock::now();
}

void LightTime::setSource(Source source)
{
    g_source.store(source, std::memory_order_release);
}
