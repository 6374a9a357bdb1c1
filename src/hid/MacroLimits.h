// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a macro may hold and how often a key may play it: the most the macro and key pages let a
// user set, and so the most a play takes from a profile file, wherever the file came from.

namespace macrolimits {

constexpr int kMaxRepeat = 255;     // plays of a key in repeat mode
constexpr int kMaxDelayMs = 65535;  // the wait before one step
constexpr int kMaxSteps = 41;       // the events of one macro

}  // namespace macrolimits
