// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window over the emulated devices plugged in so far, without a tray, its first
// enumeration applied and shown at its smallest size (1280 x 715) in the screen's corner: the
// window a user first meets.

#include "DMainWidget.h"
#include "EmulatedStartOptions.h"
#include "FirstEnumeration.h"

#include <QString>
#include <QTest>

#include <memory>

// Empty when the window is on the screen; otherwise what failed.
inline QString showSmallestMainWindow(std::unique_ptr<DMainWidget> &window,
                                      int timeoutMs = firstEnumeration::kTimeoutMs)
{
    DMainWidget::StartOptions options = emulatedStartOptions();
    options.trayAvailable = [] { return false; };
    window = std::make_unique<DMainWidget>(options);
    if (!firstEnumeration::applied(*window, timeoutMs))
        return QStringLiteral("the first enumeration was not applied");
    window->move(0, 0);
    window->resize(1280, 715);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), timeoutMs))
        return QStringLiteral("the window was not shown");
    return {};
}
