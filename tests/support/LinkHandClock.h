// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device links' time, in the test's hand for as long as this lives: a link opened meanwhile
// takes an answer at the instant of its time the test has set.

#include "HandClock.h"
#include "LinkTime.h"

using LinkHandClock = HandClock<LinkTime>;
