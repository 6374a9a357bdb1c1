// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the current device once its serial number is known: the tool pages and effect buttons
// of its kind, its profile file (made, or set aside and replaced when unreadable), the current
// profile's lighting state for the link, the engines and the pages, and the work-mode row. And
// the page of a current device that is not loaded, because its serial number has not come.

#include <QString>

class DDevicePage;
class DDeviceKeyboardLink;

class DevicePageLoad
{
public:
    explicit DevicePageLoad(DDevicePage *page);

    void loadDevice(DDeviceKeyboardLink *link, const QString &hidName);
    void loadKeyboardEffectList();
    void loadSideEffectList();
    void loadMouseEffectList();

    // The current device is shown but not loaded: its serial number has not come yet, or did not
    // come at all (serialMissing). The page keeps the device's name, its picture and its kind's
    // tool tabs, says in its note why nothing else is there, and offers nothing that would act
    // on a loaded device: no profile, panel, mode, lighting or tool page, and no key or button
    // of the picture to click.
    void showUnloaded(int deviceType, bool serialMissing);
    // A device is loaded, or none is current: the note goes and the controls are there again
    // (the load shows the rest as the device's kind has it).
    void endUnloaded();
    static QString unloadedText(int deviceType, bool serialMissing);

private:
    // The tool tabs of the device's kind, and only those.
    void showToolTabs(int deviceType);

    DDevicePage *p;
};
