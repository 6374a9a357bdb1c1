// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time the device links keep: how long ago a device was opened, which decides whether its
// answer to the serial-number inquiry still comes in time. A test holds it or moves it on by hand
// so that an answer comes at an instant of the link's time it knows exactly.

#include "SettableClock.h"

using LinkTime = SettableClock<struct LinkTimeTag>;
