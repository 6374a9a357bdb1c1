// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's reader on any content, and its writer on what was read: nothing the reader
// takes may end the program, and what the writer writes reads back.

#include "FuzzSupport.h"
#include "IniSettingsText.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    QSettings::SettingsMap map;
    QString reason;
    if (!IniSettingsText::parse(text, &map, &reason))
        return 0;
    QByteArray written;
    if (!IniSettingsText::render(map, &written, &reason))
        return 0;
    QSettings::SettingsMap again;
    if (!IniSettingsText::parse(written, &again, &reason)) {
        std::fprintf(stderr, "written settings do not read back: %s\n", qPrintable(reason));
        std::abort();
    }
    return 0;
}
