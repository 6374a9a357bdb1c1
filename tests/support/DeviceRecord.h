// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enumeration's record of an emulated device, as the window hands it to the device page.

#include "Emulator.h"
#include "HidRecords.h"

#include <QString>

#include <cstring>

inline hidStructInfo deviceRecord(emu::DeviceId id, const QString &model, int deviceType = 0)
{
    hidStructInfo info;
    info.vid = emu::spec(id).vendorId;
    info.pid = emu::spec(id).productId;
    std::strncpy(info.hidPath, emu::configurationPath(id).toLatin1().constData(), sizeof info.hidPath - 1);
    std::strncpy(info.hidName, model.toUtf8().constData(), sizeof info.hidName - 1);
    info.deviceType = deviceType;
    return info;
}
