// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo's main window: the program's window over the simulated devices (their arrival notices
// and report descriptors), never registering auto start, and with what is typed in the program's
// windows pressed on the simulated keyboard (DemoKeyTyping).

#include "DMainWidget.h"

namespace demo {

// The start options over the simulated devices; the caller adds what it needs besides.
DMainWidget::StartOptions startOptions();
// The window, built with those options, its typing watched for as long as it lives.
DMainWidget *makeWindow(const DMainWidget::StartOptions &options);

}  // namespace demo
