// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window shown over an emulated ZK87A, with the keyboard's device page opened from its
// card on the home page, as a user reaches it.

#include "DDevicePage.h"
#include "DHomePage.h"
#include "DMainWidget.h"
#include "Emulator.h"
#include "SmallestMainWindow.h"

#include <QString>
#include <QTest>

#include <memory>

struct KeyboardInMainWindow {
    emu::DeviceId keyboard = -1;
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;
    QString path;

    // Empty when the page is open with the keyboard's profile loaded; otherwise what failed.
    QString open(char serial, int timeoutMs)
    {
        emu::DeviceSpec spec = emu::keyboardSpec(QStringLiteral("ZK87A"));
        spec.serial = QByteArray(32, serial);
        keyboard = emu::plug(spec);
        path = emu::configurationPath(keyboard);

        if (const QString failed = showSmallestMainWindow(window, timeoutMs); !failed.isEmpty())
            return failed;
        page = window->findChild<DDevicePage *>();
        if (!page || !QTest::qWaitFor([this] { return page->linkedHidPaths().contains(path); }, timeoutMs))
            return QStringLiteral("the keyboard was not linked");
        emit window->findChild<DHomePage *>()->sigHomePage(path);
        if (!QTest::qWaitFor([this] { return page->currentHidPath() == path && !page->profileXmlPath().isEmpty(); },
                             timeoutMs))
            return QStringLiteral("the keyboard's page was not loaded");
        return {};
    }
};
