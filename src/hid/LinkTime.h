// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time the device links keep: how long ago a device was opened, which decides whether its
// answer to the serial-number inquiry still comes in time. It is the steady clock's, unless a
// test puts a time of its own in its place, which it holds or moves on by hand so that an answer
// comes at an instant of the link's time it knows exactly, however long the machine takes.

#include <chrono>

namespace LinkTime {

using Clock = std::chrono::steady_clock;
using Source = Clock::time_point (*)();

Clock::time_point now();
// A source in place of the steady clock; nullptr gives the steady clock back.
void setSource(Source source);

}  // namespace LinkTime
