// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoWindow.h"

#include "DemoKeyTyping.h"
#include "EmulatorDeviceNotifier.h"
#include "EmulatorReportDescriptorReader.h"

namespace demo {

DMainWidget::StartOptions startOptions()
{
    DMainWidget::StartOptions options;
    options.createNotifier = [](QObject *parent) { return new EmulatorDeviceNotifier(parent); };
    options.descriptorReader = std::make_shared<EmulatorReportDescriptorReader>();
    options.registerAutoStart = false;
    return options;
}

DMainWidget *makeWindow(const DMainWidget::StartOptions &options)
{
    auto *window = new DMainWidget(options);
    // What the user types in the program's windows, the simulated keyboard types too: its key
    // reports drive the press effects as a real keyboard's do.
    new DemoKeyTyping(window);
    return window;
}

}  // namespace demo
