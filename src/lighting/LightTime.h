// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time the lighting keeps: the tickers' deadlines and the effects' paces are read from it.
// It is the steady clock's, unless a test puts a time of its own in its place, which it moves on
// by hand so that ticks and steps come at instants it knows exactly.

#include <chrono>

namespace LightTime {

using Clock = std::chrono::steady_clock;
using Source = Clock::time_point (*)();

Clock::time_point now();
// A source in place of the steady clock; nullptr gives the steady clock back. Any thread may
// read the time meanwhile.
void setSource(Source source);

}  // namespace LightTime
