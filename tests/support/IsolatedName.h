// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's name as the program's notices name it: set apart as left-to-right text of its own,
// between U+2066 and U+2069.

#include <QChar>
#include <QString>

inline QString isolated(const QString &name)
{
    return QChar(0x2066) + name + QChar(0x2069);
}
