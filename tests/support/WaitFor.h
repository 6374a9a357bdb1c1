// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for what a test checks, never for a fixed time: on a loaded machine, or under a
// sanitizer, the event loop, the X server and the device threads fall behind by seconds. Each
// look follows a turn of the event loop; the limit only ends a test that would never pass.

#include <QDeadlineTimer>
#include <QTest>

#include <utility>

namespace waitFor {

// At least one turn of the event loop, then a short rest.
inline void turn()
{
    QTest::qWait(20);
}

// Reads `probe` after each turn until `done` holds for what it read or `timeoutMs` has passed;
// returns the last value read, for the test's own checks and messages.
template <typename Probe, typename Done>
auto until(Probe probe, Done done, int timeoutMs) -> decltype(probe())
{
    const QDeadlineTimer deadline(timeoutMs);
    auto value = probe();
    while (!done(value) && !deadline.hasExpired()) {
        turn();
        value = probe();
    }
    return value;
}

// Reads `probe` after each turn until it read the same value `times` times in a row: whatever
// the event loop still had to do for it (a layout, a paint, a flush to the X server) is done.
// False when it still moved after `timeoutMs`; the steady value goes to `settled`.
template <typename Probe, typename Value>
bool steady(Probe probe, int timeoutMs, Value *settled, int times = 3)
{
    const QDeadlineTimer deadline(timeoutMs);
    Value value = probe();
    for (int same = 1; same < times;) {
        if (deadline.hasExpired())
            return false;
        turn();
        Value next = probe();
        same = next == value ? same + 1 : 1;
        value = std::move(next);
    }
    *settled = std::move(value);
    return true;
}

}  // namespace waitFor
