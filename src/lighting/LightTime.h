// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time the lighting keeps: the tickers' deadlines and the effects' paces are read from it.
// A test moves it on by hand so that ticks and steps come at instants it knows exactly.

#include "SettableClock.h"

using LightTime = SettableClock<struct LightTimeTag>;
