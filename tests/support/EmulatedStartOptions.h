// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's start options over the emulated devices: the emulator's arrival notices and
// report descriptors, and no autostart entry written. A test adds what it needs besides.

#include "DMainWidget.h"
#include "EmulatorDeviceNotifier.h"
#include "EmulatorReportDescriptorReader.h"

#include <memory>

inline DMainWidget::StartOptions emulatedStartOptions()
{
    DMainWidget::StartOptions options;
    options.createNotifier = [](QObject *parent) { return new EmulatorDeviceNotifier(parent); };
    options.descriptorReader = std::make_shared<EmulatorReportDescriptorReader>();
    options.registerAutoStart = false;
    return options;
}
